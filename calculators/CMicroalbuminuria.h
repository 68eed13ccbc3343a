// Urinary albumin to creatinine ratio, in mg of albumin per g of creatinine.
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>

// Pure computation

struct AlbuminCreatinineInput {
    QString albumin;    // in albuminUnit of the albumin record
    QString creatinine; // in creatinineUnit of the creatinine record
    int albuminUnit = 0;
    int creatinineUnit = 0;
};

// The ratio text ("%0.1f").
QString AlbuminCreatinineRatio(const AlbuminCreatinineInput& input);

// The form

class CMicroalbuminuria : public CalculatorForm {
public:
    explicit CMicroalbuminuria(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCMicroalbuminuria;

    PlasmaAlbuminResult albumin;
    PlasmaCreatinineResult creatinine;

protected:
    const platform::MessageMap* GetMessageMap() const override;

private:
    void OnCalculate();
    void OnReset();
};
