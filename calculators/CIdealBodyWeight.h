// Ideal body weight form (dialog 216).
#pragma once

#include "calculators/EquationForm.h"
#include "formulas/IdealBodyWeight.h"

#include <QString>

class CIdealBodyWeight : public EquationForm {
public:
    explicit CIdealBodyWeight(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCIdealBodyWeight;

    HeightResult height;
    WeightResult resultWeight;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
