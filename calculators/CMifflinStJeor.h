// Resting energy expenditure by Mifflin-St Jeor (dialog 243).
#pragma once

#include "calculators/EquationForm.h"

class CMifflinStJeor : public EquationForm {
public:
    explicit CMifflinStJeor(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCMifflinStJeor;

    WeightResult weight;
    HeightResult height;
    EnergyResult energy;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
