// Creatinine clearance measured from a timed urine collection, in ml/min or normalised to 1.72 m2.
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/MeasuredCreatinineClearance.h"

#include <QString>

class CMeasuredCreatClearence : public CalculatorForm {
public:
    explicit CMeasuredCreatClearence(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCMeasuredCreatClearence;

    PlasmaCreatinineResult plasmaCreatinine;
    PlasmaCreatinineResult urinaryCreatinine;
    GfrResult clearance;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
