// Ideal body weight (dialog 216).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Sex.h"
#include "formulas/Working.h"

#include <QString>

// Ideal body weight from the height (read in inches) and the sex (anything but Male, no pick too,
// reads as female), shown in `resultUnit` of a weight record with "%0.0f " (trailing blank).
// Every input gives a number: an empty height counts as 0.
FormulaResult IdealBodyWeight(const QString& heightText, int heightUnit, Sex sex, int resultUnit,
                              Working* working = nullptr);
