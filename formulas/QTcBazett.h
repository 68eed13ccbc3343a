// Heart-rate corrected QT (dialog 222).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct QTcInput {
    QString qt;
    int qtUnit = 0; // selectedUnit of an ECG interval record: 0 "s", 1 "ms", 2 "box"
    QString rr;     // the R-R interval, not the heart rate
    int rrUnit = 0;
    int resultUnit = 0;
};

// Bazett: QT / sqrt(RR), both in seconds, shown in the result unit with "%0.3f" in "s" and "%0.2f"
// in "ms" and "box"; "N/A" for an R-R interval of 0 or below.
FormulaResult CorrectedQT(const QTcInput& input, Working* working = nullptr);
