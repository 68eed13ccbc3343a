// The serum anion gap, corrected for albumin (Figge 1998), and the delta ratio.
#pragma once

#include "formulas/Category.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <optional>

struct AnionGapAlbuminInput {
    QString sodium;      // mmol/l
    QString chloride;    // mmol/l
    QString bicarbonate; // mmol/l
    QString albumin;
    int albuminUnit = 0; // an albumin unit
};

// The results, in the form's order:
enum class AnionGapAlbuminResult {
    Gap,       // Na - (Cl + HCO3), mmol/l, "%0.1f"
    Corrected, // gap + 0.25 x (40 - albumin g/l), "%0.1f"; not computed without albumin
    // (corrected gap - 12) / (24 - HCO3), "%0.2f". It reads a raised gap against a low bicarbonate,
    // so it is given only when the corrected gap as shown is above 12 and HCO3 below 22; otherwise
    // it shows "Not applicable" and says why.
    Ratio,
    Count
};

// Not computed, what a missing input leaves undefined: the gap needs Na, Cl and HCO3; the
// corrected gap and the ratio also the albumin. The ratio uses the corrected gap, so that a low
// albumin does not hide a raised gap.
FormulaResult AnionGapAlbumin(const AnionGapAlbuminInput& input, Working* working = nullptr);

// The gap and the corrected gap are read against the serum anion gap's range (Category.h), the
// same as the serum anion gap form's.

// The delta ratio's reading (Brandis' bands): below 0.4 normal-gap acidosis; 0.4 to below 0.8
// mixed high- and normal-gap acidosis; 0.8 to 2 high-gap acidosis alone; above 2 high-gap acidosis
// with a metabolic alkalosis or a raised starting bicarbonate.
std::optional<Category> DeltaRatioCategory(double ratio);
