// Urinary albumin to creatinine ratio, in mg of albumin per g of creatinine.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/Working.h"

#include <QString>

struct AlbuminCreatinineInput {
    QString albumin;    // in albuminUnit of the albumin record
    QString creatinine; // in creatinineUnit of the creatinine record
    int albuminUnit = 0;
    int creatinineUnit = 0;
};

// The ratio text ("%0.1f").
QString AlbuminCreatinineRatio(const AlbuminCreatinineInput& input, Working* working = nullptr);
