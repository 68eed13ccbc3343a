// The PaO2/FiO2 ratio with the Berlin definition's ARDS bands (JAMA 2012).
#pragma once

#include "formulas/Working.h"

#include <QString>

struct PaO2FiO2Input {
    QString pao2;
    int pao2Unit = 0; // a pressure unit
    QString fio2;     // percent
};

// PaO2 (mmHg) / (FiO2 % / 100), mmHg, "%0.0f". Empty when an input is missing.
QString PaO2FiO2Ratio(const PaO2FiO2Input& input, Working* working = nullptr);
