// The PaO2/FiO2 ratio with the Berlin definition's ARDS bands (JAMA 2012).
#pragma once

#include "formulas/Category.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <optional>

struct PaO2FiO2Input {
    QString pao2;
    int pao2Unit = 0; // a pressure unit
    QString fio2;     // percent
};

// PaO2 (mmHg) / (FiO2 % / 100), mmHg, "%0.0f". Not computed when an input is missing.
FormulaResult PaO2FiO2Ratio(const PaO2FiO2Input& input, Working* working = nullptr);

// Berlin (with PEEP or CPAP of 5 cmH2O or more): severe at most 100, moderate at most 200, mild at
// most 300; above 300 outside the ARDS range.
std::optional<Category> BerlinCategory(double mmHg);
