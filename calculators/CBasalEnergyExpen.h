// Basal energy expenditure form (dialog 208).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>

// Pure computation

struct BasalEnergyInput {
    QString age; // years
    QString weight;
    int weightUnit = 0; // selectedUnit of the weight record: 0 "kg", 1 "lb"
    QString height;
    int heightUnit = 0; // 0 "cm", 1 "inchs", 2 "feet"
    int gender = 0;     // gender list position: 1 "Female"; anything else, no selection too, is male
    QString correction; // factor applied to the B.E.E.
    int energyUnit = 0; // 0 "KiloJoules", 1 "KiloCalorie"
};

// Harris-Benedict (rounded coefficients) times the correction factor, shown with "%0.0f" in the
// energy unit.
QString BasalEnergyExpenditure(const BasalEnergyInput& input);

// The form

class CBasalEnergyExpen : public CalculatorForm {
public:
    explicit CBasalEnergyExpen(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCBasalEnergyExpen;

    WeightResult weight;
    HeightResult height;
    EnergyResult energy;

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate();
    void OnReset();
};
