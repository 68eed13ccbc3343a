// Mean arterial pressure from the systolic and diastolic pressures (dialog 251).
#pragma once

#include "calculators/EquationForm.h"

class CMeanArterialPressure : public EquationForm {
public:
    explicit CMeanArterialPressure(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCMeanArterialPressure;

    PressureResult systolic;
    PressureResult diastolic;
    PressureResult map;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
