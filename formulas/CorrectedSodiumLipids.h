// Corrected sodium (lipid) (dialog 214).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// Sodium (mmol/L) corrected for triglycerides, 0.2 mmol/L per mmol/l, shown in mmol/l with
// "%0.0f ". `triglycerideUnit` is the triglyceride record's selectedUnit. Always shown.
FormulaResult CorrectedSodiumLipid(QStringView sodium, QStringView triglyceride, int triglycerideUnit,
                                   Working* working = nullptr);
