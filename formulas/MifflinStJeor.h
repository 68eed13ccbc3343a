// Resting energy expenditure by the Mifflin-St Jeor equation (Mifflin, Am J Clin Nutr 1990).
#pragma once

#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct MifflinInput {
    QString weight;
    int weightUnit = 0; // a weight unit
    QString height;
    int heightUnit = 0; // a height unit
    QString age;        // years
    Sex sex = Sex::None;
    int resultUnit = 0; // an energy unit: 0 "KiloJoules", 1 "KiloCalorie"
};

// 10 x weight (kg) + 6.25 x height (cm) - 5 x age + 5 (men) or - 161 (women), in kcal/day, shown in
// the result unit per day with "%0.0f". Not computed when an input is missing.
FormulaResult MifflinStJeor(const MifflinInput& input, Working* working = nullptr);
