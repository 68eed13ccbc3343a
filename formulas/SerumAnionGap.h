// Serum anion gap (dialog 205).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// The gap of the three typed values in mmol/L: Na - (Cl + HCO3), with "%0.2f". Always shown.
FormulaResult SerumAnionGap(QStringView sodium, QStringView chloride, QStringView bicarbonate,
                            Working* working = nullptr);
