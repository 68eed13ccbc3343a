// Winter's formula: the PaCO2 expected from the respiratory compensation of a metabolic acidosis
// (Albert, Dell and Winters, Ann Intern Med 1967), and what a measured PaCO2 says against it.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct WinterFormulaInput {
    QString bicarbonate; // mmol/l
    QString paco2;       // optional measured PaCO2, in paco2Unit of a pressure record
    int paco2Unit = 0;
    int resultUnit = 0; // a pressure unit
};

// The results, in the form's order:
enum class WinterFormulaResult {
    // 1.5 x HCO3 + 8 in the result unit, "%0.1f" (an odd HCO3 gives a half mmHg); says why when the
    // formula does not apply (HCO3 not low)
    Expected,
    Range,    // "24.0 to 28.0", the same unit and format
    Measured, // what the measured PaCO2 says; not computed without one
    Count
};

// Expected PaCO2 = 1.5 x HCO3 + 8 +/- 2 mmHg, in double. A measured PaCO2 above the range is an
// added respiratory acidosis, below it an added respiratory alkalosis; the edges are in the range.
// For a metabolic acidosis only: HCO3 22 mmol/l or more gives "N/A" and a range "Not applicable".
// None computed without HCO3.
FormulaResult WinterFormula(const WinterFormulaInput& input, Working* working = nullptr);
