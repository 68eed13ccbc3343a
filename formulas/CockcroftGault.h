// Creatinine clearance estimated by Cockcroft and Gault from age, weight, plasma creatinine and
// gender, in ml/min.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Sex.h"
#include "formulas/Working.h"

#include <QString>

struct CockcroftInput {
    QString age;        // years
    QString weight;     // in weightUnit of the weight record
    QString creatinine; // in creatinineUnit of the plasma creatinine record
    int weightUnit = 0;
    int creatinineUnit = 0;
    Sex sex = Sex::None; // only Female counts as female: no pick reads as male
};

// The clearance text ("%0.0f"), or nothing when weight or creatinine is zero: the form then keeps
// the result it showed.
FormulaResult CockcroftClearance(const CockcroftInput& input, Working* working = nullptr);
