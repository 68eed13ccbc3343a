// Predicted body weight, lung-protective tidal volumes and the adjusted body weight (dialog 244).
#pragma once

#include "calculators/EquationForm.h"

class CPredictedBodyWeight : public EquationForm {
public:
    explicit CPredictedBodyWeight(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCPredictedBodyWeight;

    HeightResult height;
    WeightResult actualWeight;
    WeightResult resultWeight;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
