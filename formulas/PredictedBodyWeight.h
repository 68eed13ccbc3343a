// Predicted body weight (ARDS Network, the Devine equation), lung-protective tidal volumes and the
// adjusted body weight.
#pragma once

#include "formulas/EquationSupport.h"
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

struct PredictedBodyWeightOutput {
    QString predicted; // "%0.1f" in the result unit
    QString tidal6;    // 6 ml/kg PBW, ml, "%0.0f"
    QString tidal8;    // 8 ml/kg PBW
    QString adjusted;  // "%0.1f" in the result unit; empty unless the actual weight is above 120 % of PBW
    bool actualNotAbove = false; // an actual weight was given and is not above 120 % of the PBW
    // Why something is not shown or needs care, in words for the hint line; empty when nothing is.
    QString shortHeight; // the height is under 152.4 cm (60 in), where the equation was not made
    QString noWeight;    // why the PBW is "N/A"
    QString noAdjusted;  // why an actual weight gives no adjusted weight
    friend bool operator==(const PredictedBodyWeightOutput&, const PredictedBodyWeightOutput&) = default;
};

// PBW = 50 (men) or 45.5 (women) + 0.91 x (height cm - 152.4) kg; adjusted = PBW + 0.4 x (actual -
// PBW), given only when the actual weight is above 120 % of the PBW (the usual threshold for
// obesity in dosing). All empty when the height or the sex is missing; "N/A" when the height gives
// no positive weight.
PredictedBodyWeightOutput PredictedBodyWeight(const PredictedBodyWeightInput& input,
                                              Working* working = nullptr);
