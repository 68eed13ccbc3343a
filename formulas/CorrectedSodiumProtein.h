// Corrected sodium (protein) (dialog 212).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// Sodium (mmol/L) corrected for a plasma protein away from 80 g/L, 0.025 mmol/L per g/L, shown in
// mmol/l with "%0.0f ". `proteinUnit` is the protein record's selectedUnit. Always shown.
FormulaResult CorrectedSodiumProtein(QStringView sodium, QStringView protein, int proteinUnit,
                                     Working* working = nullptr);
