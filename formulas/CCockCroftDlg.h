// Creatinine clearance estimated by Cockcroft and Gault from age, weight, plasma creatinine and
// gender, in ml/min.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/Working.h"

#include <QString>
#include <optional>

struct CockcroftInput {
    QString age;        // years
    QString weight;     // in weightUnit of the weight record
    QString creatinine; // in creatinineUnit of the plasma creatinine record
    int weightUnit = 0;
    int creatinineUnit = 0;
    int gender = -1; // selection of the gender list: 1 "Female"; 0 "Male" or -1 (none) count as male
};

// The clearance text ("%0.0f"), or nothing when weight or creatinine is zero: the form then keeps
// the result it showed.
std::optional<QString> CockcroftClearance(const CockcroftInput& input, Working* working = nullptr);
