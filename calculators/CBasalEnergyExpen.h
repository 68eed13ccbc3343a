// Basal energy expenditure form (dialog 208).
#pragma once

#include "calculators/EquationForm.h"
#include "formulas/BasalEnergyExpenditure.h"

#include <QString>

class CBasalEnergyExpen : public EquationForm {
public:
    explicit CBasalEnergyExpen(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCBasalEnergyExpen;

    WeightResult weight;
    HeightResult height;
    EnergyResult energy;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
