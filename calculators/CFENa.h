// Fractional excretion of sodium, in percent, from plasma and urinary sodium and creatinine.
#pragma once

#include <QString>

// Pure computation

struct FENaInput {
    QString plasmaSodium;      // mmol/l
    QString plasmaCreatinine;  // in plasmaCreatinineUnit of a creatinine record
    QString urinarySodium;     // mmol/l
    QString urinaryCreatinine; // in urinaryCreatinineUnit of a creatinine record
    int plasmaCreatinineUnit = 0;
    int urinaryCreatinineUnit = 0;
};

// The percentage text with two decimals and a trailing blank ("%0.2f ").
QString FractionalExcretionOfSodium(const FENaInput& input);
