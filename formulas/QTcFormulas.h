// The QT interval corrected for heart rate by four formulas: Bazett, Fridericia, Framingham (Sagie)
// and Hodges.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct QTcFormulasInput {
    QString qt;
    int qtUnit = 0; // selectedUnit of an ECG interval record: 0 "s", 1 "ms", 2 "box"
    QString rate;   // heart rate, /min; or leave empty and give the R-R interval
    QString rr;
    int rrUnit = 0; // an ECG interval unit
};

// The results, in the form's order: each in ms with "%0.0f"; none computed when the QT or both the
// rate and the R-R interval are missing, or when a rate and an R-R interval are both given and differ
// by more than 5 %.
enum class QTcFormulasResult { Bazett, Fridericia, Framingham, Hodges, Count };
// What the computation met besides its results.
enum class QTcFormulasCondition {
    RateConflict, // the rate and the R-R interval disagree
};

// RR (s) = 60 / rate when only the rate is given, rate = 60 / RR otherwise. Bazett QT / RR^(1/2);
// Fridericia QT / RR^(1/3); Framingham QT + 154 x (1 - RR); Hodges QT + 1.75 x (rate - 60); QT in ms.
FormulaResult QTcFormulas(const QTcFormulasInput& input, Working* working = nullptr);

// The form's hints: the rate and the R-R interval disagree; neither is given.
QString RateConflictHint();
QString RateMissingHint();
