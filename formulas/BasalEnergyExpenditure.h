// Basal energy expenditure (dialog 208).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Sex.h"
#include "formulas/Working.h"

#include <QString>

struct BasalEnergyInput {
    QString age; // years
    QString weight;
    int weightUnit = 0; // selectedUnit of the weight record: 0 "kg", 1 "lb"
    QString height;
    int heightUnit = 0;  // 0 "cm", 1 "inchs", 2 "feet"
    Sex sex = Sex::None; // only Female counts as female: no pick reads as male
    QString correction;  // factor applied to the B.E.E.
    int energyUnit = 0;  // 0 "KiloJoules", 1 "KiloCalorie"
};

// Harris-Benedict (rounded coefficients) times the correction factor, shown with "%0.0f" in the
// energy unit.
FormulaResult BasalEnergyExpenditure(const BasalEnergyInput& input, Working* working = nullptr);
