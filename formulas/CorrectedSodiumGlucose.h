// Corrected sodium (glucose) (dialog 213).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// Sodium (mmol/L) corrected for a glucose above 5 mmol/l, 2/7 mmol/L per mmol/l, shown in mmol/l
// with "%0.0f ". `glucoseUnit` is the glucose record's selectedUnit. Always shown.
FormulaResult CorrectedSodiumGlucose(QStringView sodium, QStringView glucose, int glucoseUnit,
                                     Working* working = nullptr);
