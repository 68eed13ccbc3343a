// The serum anion gap, corrected for albumin (Figge 1998), and the delta ratio.
#pragma once

#include "formulas/Category.h"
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

struct AnionGapAlbuminOutput {
    QString gap;       // Na - (Cl + HCO3), mmol/l, "%0.1f"
    QString corrected; // gap + 0.25 x (40 - albumin g/l), "%0.1f"; empty without albumin
    QString ratio;     // (corrected gap - 12) / (24 - HCO3), "%0.2f"; empty when HCO3 is not below 24
    bool noFallInBicarbonate = false; // a ratio was possible but HCO3 is 24 or more
    friend bool operator==(const AnionGapAlbuminOutput&, const AnionGapAlbuminOutput&) = default;
};

// Empty texts for what a missing input leaves undefined: the gap needs Na, Cl and HCO3; the
// corrected gap and the ratio also the albumin. The ratio uses the corrected gap, so that a low
// albumin does not hide a raised gap.
AnionGapAlbuminOutput AnionGapAlbumin(const AnionGapAlbuminInput& input, Working* working = nullptr);

// The albumin-corrected gap against the normal upper limit 12 mmol/l that the ratio also uses.
std::optional<Category> CorrectedAnionGapCategory(double mmolPerL);

// The delta ratio's reading (Brandis' bands): below 0.4 normal-gap acidosis; 0.4 to below 0.8
// mixed high- and normal-gap acidosis; 0.8 to 2 high-gap acidosis alone; above 2 high-gap acidosis
// with a metabolic alkalosis or a raised starting bicarbonate.
std::optional<Category> DeltaRatioCategory(double ratio);
