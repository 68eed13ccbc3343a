// Urinary albumin to creatinine ratio, in mg of albumin per g of creatinine.
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/AlbuminCreatinineRatio.h"

#include <QString>

class CMicroalbuminuria : public CalculatorForm {
public:
    explicit CMicroalbuminuria(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCMicroalbuminuria;

    UrineAlbuminResult albumin;
    PlasmaCreatinineResult creatinine;
    AlbuminCreatinineRatioResult ratio; // the unit the result is shown in

private:
    void OnCalculate() override;
    void OnReset() override;
};
