// Fractional excretion of sodium, in percent, from plasma and urinary sodium and creatinine.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct FENaInput {
    QString plasmaSodium;      // mmol/l
    QString plasmaCreatinine;  // in plasmaCreatinineUnit of a creatinine record
    QString urinarySodium;     // mmol/l
    QString urinaryCreatinine; // in urinaryCreatinineUnit of a creatinine record
    int plasmaCreatinineUnit = 0;
    int urinaryCreatinineUnit = 0;
};

// The percentage text with two decimals and a trailing blank ("%0.2f ").
FormulaResult FractionalExcretionOfSodium(const FENaInput& input, Working* working = nullptr);
