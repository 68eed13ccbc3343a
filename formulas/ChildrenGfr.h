// eGFR in children and young adults: the bedside Schwartz equation (Schwartz, J Am Soc Nephrol 2009)
// and CKiD U25 (Pierce, Kidney Int 2021).
#pragma once

#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct ChildrenGfrInput {
    QString age;         // years, decimals allowed
    Sex sex = Sex::None; // selection of the sex list; CKiD U25 needs it, bedside Schwartz does not
    QString height;      // in heightUnit of a height record
    int heightUnit = 0;
    QString creatinine; // in creatinineUnit of a creatinine record
    int creatinineUnit = 0;
};

// The results, in the form's order, ml/min/1.73 m2 with "%0.1f"; each says why it is not computed
// for the age.
enum class ChildrenGfrResult { Schwartz, U25, Count };
// What the computation met besides its results.
enum class ChildrenGfrCondition {
    UnderTwo, // the KDIGO G stages are for 2 years and older
};

// The CKiD U25 constant K for the age and sex: boys 39.0 x 1.008^(age - 12) under 12, 39.0 x
// 1.045^(age - 12) from 12 to 18, 50.8 from 18; girls 36.1 x 1.008^(age - 12), 36.1 x
// 1.023^(age - 12), 41.4.
double U25K(double age, bool male);

// Bedside Schwartz 0.413 x height cm / Scr mg/dl for ages 1 to 17; CKiD U25 K x height m / Scr
// mg/dl for ages 1 to 25; in double. Not computed when the age, the height or the creatinine is missing;
// U25 is also not computed without a sex.
FormulaResult ChildrenGfr(const ChildrenGfrInput& input, Working* working = nullptr);
