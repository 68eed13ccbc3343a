// Urinary anion gap (dialog 204).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// The gap of the three typed values in mmol/L: (K + Na) - Cl, with "%0.2f". Always shown.
FormulaResult UrinaryAnionGap(QStringView sodium, QStringView potassium, QStringView chloride,
                              Working* working = nullptr);
