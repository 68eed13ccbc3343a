// eGFR by the European Kidney Function Consortium's creatinine equation (Pottel, Ann Intern Med
// 2021), for every age from 2 years.
#pragma once

#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <optional>

struct EkfcInput {
    QString age;         // years
    Sex sex = Sex::None; // selection of the sex list
    QString creatinine;  // in creatinineUnit of a creatinine record
    int creatinineUnit = 0;
};

// What the computation met besides its result.
enum class EkfcCondition {
    UnderTwo, // the age is under 2 years, where the equation was not made: no eGFR
};

// Q, the median creatinine of healthy people of the age and sex, in umol/l: 80 (men) and 62
// (women) from 25 years; under it ln Q is the published cubic in the age.
double EkfcQ(double age, bool male);

// 107.3 x (Scr/Q)^-a x 0.990^(age - 40) [the last factor only above 40], a 0.322 when Scr/Q < 1
// and 1.132 otherwise, Scr and Q in umol/l, in double. Not computed when the age, the creatinine or the sex
// is missing or the age is under 2. The eGFR is in ml/min/1.73 m2, "%0.0f".
FormulaResult Ekfc(const EkfcInput& input, Working* working = nullptr);
