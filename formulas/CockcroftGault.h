// Creatinine clearance estimated by Cockcroft and Gault from age, weight, plasma creatinine and
// gender, in ml/min.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Sex.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringList>
#include <optional>

// Which weight the clearance uses, in the order of the form's list.
enum class CockcroftWeight {
    Actual,   // the weight typed
    Ideal,    // the ideal body weight
    Adjusted, // IBW + 0.4 x (actual - IBW)
};
inline constexpr int kCockcroftWeightCount = 3;

// "Actual", "Ideal", "Adjusted": the entries of the form's list, in enum order.
QStringList CockcroftWeightEntries();

struct CockcroftInput {
    QString age;        // years
    QString weight;     // in weightUnit of the weight record
    QString creatinine; // in creatinineUnit of the plasma creatinine record
    int weightUnit = 0;
    int creatinineUnit = 0;
    Sex sex = Sex::None; // only Female counts as female: no pick reads as male
    CockcroftWeight weightUsed = CockcroftWeight::Actual;
    QString idealWeight{}; // the ideal body weight, in idealWeightUnit of a weight record; read
                           // only for the ideal and the adjusted weight
    int idealWeightUnit = 0;
};

// The weight the clearance uses, as the form's working and record name it.
struct CockcroftWeightUsed {
    std::optional<float> kg; // none: the choice cannot be met (no ideal weight known)
    // "Adjusted 82.3 kg", for Copy Result and the history; "Ideal" alone while none is known.
    QString shown;
    // "Weight used: adjusted 82.3 kg = IBW 70.5 + 0.4 × (100 − 70.5)"; empty while none is known.
    QString working;
    // Why there is none (the result then stays empty), or what the choice did with these weights;
    // empty when nothing needs saying.
    QString hint;
    bool refused = false; // the hint says why there is no result
};
CockcroftWeightUsed CockcroftWeightOf(const CockcroftInput& input);

// The clearance text ("%0.0f"), or nothing when weight or creatinine is zero or the weight chosen
// is not known.
FormulaResult CockcroftClearance(const CockcroftInput& input, Working* working = nullptr);
