// The age calculator: the span between a date of birth and a current date in days, weeks,
// months and years.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

// The age text for two automation dates (days since 1899-12-30, fraction = time of day): up to four
// lines joined by "\n", or "N/A" when the birth date lies a whole day or more after the current date.
FormulaResult AgeText(double birthDays, double currentDays, Working* working = nullptr);
