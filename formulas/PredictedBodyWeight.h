// Predicted body weight (ARDS Network, the Devine equation), lung-protective tidal volumes and the
// adjusted body weight.
#pragma once

#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct PredictedBodyWeightInput {
    QString height;
    int heightUnit = 0; // a height unit
    Sex sex = Sex::None;
    QString weight;     // optional actual weight
    int weightUnit = 0; // a weight unit
    int resultUnit = 0; // a weight unit for the predicted and the adjusted weight
};

// The results, in the form's order:
enum class PredictedBodyWeightResult {
    Predicted, // "%0.1f" in the result unit; "N/A", saying why, when the height gives no weight
    Tidal6,    // 6 ml/kg PBW, ml, "%0.0f"
    Tidal8,    // 8 ml/kg PBW
    // "%0.1f" in the result unit; not computed unless the actual weight is above 120 % of PBW, saying
    // why when an actual weight was given
    Adjusted,
    Count
};
// What the computation met besides its results.
enum class PredictedBodyWeightCondition {
    // The height is under 152.4 cm (60 in), where the equation was not made; with its words.
    ShortHeight,
    ActualNotAbove, // an actual weight was given and is not above 120 % of the PBW
};

// PBW = 50 (men) or 45.5 (women) + 0.91 x (height cm - 152.4) kg; adjusted = PBW + 0.4 x (actual -
// PBW), given only when the actual weight is above 120 % of the PBW (the usual threshold for
// obesity in dosing). None computed when the height or the sex is missing; "N/A" when the height gives
// no positive weight.
FormulaResult PredictedBodyWeight(const PredictedBodyWeightInput& input, Working* working = nullptr);
