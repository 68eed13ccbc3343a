// eGFR from cystatin C (CKD-EPI 2012) and from creatinine with cystatin C (CKD-EPI 2021), for adults.
#pragma once

#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct CystatinGfrInput {
    QString age; // years
    Sex sex = Sex::None;
    QString cystatin;   // mg/L
    QString creatinine; // optional, in creatinineUnit of a creatinine record
    int creatinineUnit = 0;
};

// The results, in the form's order, ml/min/1.73 m2 with "%0.0f":
enum class CystatinGfrResult {
    Cystatin, // eGFRcys
    Combined, // eGFRcr-cys; not computed without a creatinine
    Count
};

// eGFRcys = 133 x min(Scys/0.8, 1)^-0.499 x max(Scys/0.8, 1)^-1.328 x 0.996^age [x 0.932 female];
// eGFRcr-cys = 135 x min(Scr/k, 1)^a x max(Scr/k, 1)^-0.544 x min(Scys/0.8, 1)^-0.323 x
// max(Scys/0.8, 1)^-0.778 x 0.9961^age [x 0.963 female], k 0.7 (female) or 0.9, a -0.219 (female)
// or -0.144. Neither computed when the age, the cystatin C or the sex is missing.
FormulaResult CystatinGfr(const CystatinGfrInput& input, Working* working = nullptr);
