// Urinary albumin to creatinine ratio, in mg of albumin per g or per mmol of creatinine.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct AlbuminCreatinineInput {
    QString albumin;    // in albuminUnit of the urine albumin record
    QString creatinine; // in creatinineUnit of the creatinine record
    int albuminUnit = 0;
    int creatinineUnit = 0;
    int resultUnit = 0; // of the ratio record: 0 mg/g, 1 mg/mmol
};

// The ratio text ("%0.1f") in resultUnit.
FormulaResult AlbuminCreatinineRatio(const AlbuminCreatinineInput& input, Working* working = nullptr);
