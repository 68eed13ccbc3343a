// What the newer equations share: powers narrowed once, typed numbers stored, CKD-EPI's knee.
#pragma once

#include "formulas/Sex.h"

#include <QString>

class Result;

// pow in double, rounded once to float.
float PowerNarrowed(double base, double exponent);

// Reads `text` as typed in `unit` into `record`; returns the typed number.
float StoreTyped(Result& record, int unit, const QString& text);

// The two factors of a CKD-EPI marker term: min(ratio, 1)^below and max(ratio, 1)^above, each
// narrowed once. One of them is always exactly 1.
struct KneeFactors {
    float low;
    float high;
};
KneeFactors KneeTerm(float ratio, double below, double above);
