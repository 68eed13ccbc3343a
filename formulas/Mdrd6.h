// Glomerular filtration rate by the six-variable MDRD equation (Levey 1999) from age, gender,
// black race, plasma creatinine, blood urea nitrogen or urea, and albumin, in ml/min/1.72m2.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Sex.h"
#include "formulas/Working.h"

#include <QString>

struct SixVariableGfrInput {
    QString age;        // years
    QString creatinine; // in creatinineUnit of the plasma creatinine record
    QString nitrogen;   // blood urea nitrogen or urea, as nitrogenChoice says
    QString albumin;    // in albuminUnit of the albumin record
    int creatinineUnit = 0;
    int nitrogenChoice = 0; // selection of the "BUN"/"Urea" list: 0 "BUN", any other "Urea"
    int bunUnit = 0;        // of the blood urea nitrogen record: 0 "mmol/l", 1 "mg/dL"
    int ureaUnit = 0;       // of the urea record: 0 "mmol/l", 1 "mg/dL", 2 "g/l"
    int albuminUnit = 0;
    Sex sex = Sex::Male; // only Male counts as male: no pick reads as female
    bool black = false;
};

// The estimate text ("%0.0f"); "N/A" when a zero or negative input leaves it undefined.
FormulaResult SixVariableGfr(const SixVariableGfrInput& input, Working* working = nullptr);
