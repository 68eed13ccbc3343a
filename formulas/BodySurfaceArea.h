// Body surface area (dialog 210).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringList>

enum class BsaEquation { Dubois = 0, Haycock = 1, Mosteller = 2 };

// The equation list's entries, in index order.
QStringList BodySurfaceAreaEquations();

// Body surface area in m2 by equation index 0 Dubois, 1 Haycock, 2 Mosteller, shown with "%0.2f";
// nothing when the weight or the height is 0, or for an index outside 0..2.
FormulaResult BodySurfaceArea(const QString& weightText, int weightUnit, const QString& heightText,
                              int heightUnit, int equation, Working* working = nullptr);
