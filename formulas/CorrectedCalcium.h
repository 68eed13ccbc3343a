// Corrected calcium (albumin) (dialog 211).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// Calcium corrected for an albumin away from 40 g/l, 0.02 mmol/L per g/l, shown in `resultUnit`
// with "%0.2f ". The unit indices are the three records' selectedUnit values (calcium units for
// the result). Always shown.
FormulaResult CorrectedCalciumAlbumin(QStringView calcium, int calciumUnit, QStringView albumin,
                                      int albuminUnit, int resultUnit, Working* working = nullptr);
