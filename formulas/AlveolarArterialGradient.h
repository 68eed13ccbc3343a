// Alveolar-arterial oxygen gradient (dialog 206).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct AlveolarArterialInput {
    QString pao2;
    int pao2Unit = 0; // selectedUnit of a pressure record: 0 "kPa", 1 "mmHg", 2 "cmH20"
    QString paco2;
    int paco2Unit = 0;
    QString altitude;
    int altitudeUnit = 0; // 0 "meters", 1 "feet"
    QString fio2;         // percent
    QString respiratoryQuotient;
    int resultUnit = 0; // pressure unit of the gradient
};

// PAO2 - PaO2 by the alveolar gas equation, with the barometric pressure 760 mmHg x exp(-h / 7000 m).
// A gradient below 0 (including minus infinity from a quotient of 0) is "Negative"; otherwise
// "%0.1f" in kPa or "%0.0f" in mmHg and cmH20, "N/A" when undefined.
FormulaResult AlveolarArterialGradient(const AlveolarArterialInput& input, Working* working = nullptr);
