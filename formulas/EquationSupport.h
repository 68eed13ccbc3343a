// What the newer equations share: powers narrowed once, and numbers in the working.
#pragma once

#include "formulas/Sex.h"

#include <QString>

class Result;
class Working;

// pow in double, rounded once to float.
float PowerNarrowed(double base, double exponent);

// `value` with `decimals` decimals, as the working prints it.
QString WorkingNumber(double value, int decimals);

// A typed number as the working echoes it: up to six significant digits, no exponent for the
// values a form takes.
QString TypedNumber(float typed);

// "Creatinine 100 umol/l", or "Creatinine 100 umol/l = 1.131 mg/dl" when the equation uses another
// unit: the typed number in its unit and the value used. `record` holds the stored value.
QString WorkingConversion(const QString& what, float typed, Result& record, int typedUnit, int usedUnit,
                          int decimals);

// Reads `text` as typed in `unit` into `record`; returns the typed number.
float StoreTyped(Result& record, int unit, const QString& text);

// Writes "<what>: missing, no result" when there is a working.
void WorkingMissing(Working* working, const QString& what);

// Adds a line when there is a working.
void WorkingLine(Working* working, const QString& line);

// The two factors of a CKD-EPI marker term: min(ratio, 1)^below and max(ratio, 1)^above, each
// narrowed once. One of them is always exactly 1.
struct KneeFactors {
    float low;
    float high;
};
KneeFactors KneeTerm(float ratio, double below, double above);
