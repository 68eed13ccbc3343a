// Glomerular filtration rate by the four-variable MDRD equation (186, pre-standardisation) from
// age, gender, black race and plasma creatinine, in ml/min/1.72m2.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Sex.h"
#include "formulas/Working.h"

#include <QString>

struct FourVariableGfrInput {
    QString age;        // years
    QString creatinine; // in creatinineUnit of the plasma creatinine record
    int creatinineUnit = 0;
    Sex sex = Sex::Male; // only Male counts as male: no pick reads as female
    bool black = false;
};

// The estimate text ("%0.0f"); "N/A" when a zero or negative input leaves it undefined.
FormulaResult FourVariableGfr(const FourVariableGfrInput& input, Working* working = nullptr);
