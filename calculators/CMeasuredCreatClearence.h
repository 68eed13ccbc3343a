// Creatinine clearance measured from a timed urine collection, in ml/min or normalised to 1.72 m2.
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>

// Pure computation

struct MeasuredClearanceInput {
    QString time;              // collection time, hours
    QString urineVolume;       // ml
    QString urinaryCreatinine; // in urinaryCreatinineUnit of a creatinine record
    QString plasmaCreatinine;  // in plasmaCreatinineUnit of a creatinine record
    QString bodySurfaceArea;   // m2
    int urinaryCreatinineUnit = 0;
    int plasmaCreatinineUnit = 0;
    int clearanceUnit = 0; // 0 "ml/min", 1 "ml/min/1.72m2"
};

// The clearance text ("%0.1f ", trailing blank included) in clearanceUnit.
QString MeasuredClearance(const MeasuredClearanceInput& input);

// The form

class CMeasuredCreatClearence : public CalculatorForm {
public:
    explicit CMeasuredCreatClearence(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCMeasuredCreatClearence;

    PlasmaCreatinineResult plasmaCreatinine;
    PlasmaCreatinineResult urinaryCreatinine;
    GfrResult clearance;

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate();
    void OnReset();
};
