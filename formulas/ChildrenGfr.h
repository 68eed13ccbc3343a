// eGFR in children and young adults: the bedside Schwartz equation (Schwartz, J Am Soc Nephrol 2009)
// and CKiD U25 (Pierce, Kidney Int 2021).
#pragma once

#include "formulas/EquationSupport.h"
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

struct ChildrenGfrOutput {
    QString schwartz{}; // ml/min/1.73 m2, "%0.1f"; empty without an answer
    QString u25{};      // ml/min/1.73 m2, "%0.1f"
    // Why a result is not shown for this age, in words for the hint line; empty when it is.
    QString schwartzAge{};
    QString u25Age{};
    bool underTwo = false; // the KDIGO G stages are for 2 years and older
};

// The CKiD U25 constant K for the age and sex: boys 39.0 x 1.008^(age - 12) under 12, 39.0 x
// 1.045^(age - 12) from 12 to 18, 50.8 from 18; girls 36.1 x 1.008^(age - 12), 36.1 x
// 1.023^(age - 12), 41.4.
double U25K(double age, bool male);

// Bedside Schwartz 0.413 x height cm / Scr mg/dl for ages 1 to 17; CKiD U25 K x height m / Scr
// mg/dl for ages 1 to 25; in double. Empty when the age, the height or the creatinine is missing;
// U25 is also empty without a sex.
ChildrenGfrOutput ChildrenGfr(const ChildrenGfrInput& input, Working* working = nullptr);
