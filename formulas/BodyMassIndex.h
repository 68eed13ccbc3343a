// Body mass index (dialog 102).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

// weight / (height in m)^2 in single precision, shown with "%0.1f"; nothing when the weight or the
// height is 0 (the form then keeps its previous result). Units are the records' selectedUnit values.
FormulaResult BodyMassIndex(const QString& weightText, int weightUnit, const QString& heightText,
                            int heightUnit, Working* working = nullptr);
