// Typed text to numbers and numbers to shown text, the same way in every form and independent of
// the process locale (the decimal point is always ".").
#pragma once

#include <QString>
#include <QStringView>

// A field's text as a float: the first 19 UTF-16 units, each narrowed to its low byte, read with
// the C conversion grammar (blanks, sign, digits, one ".", exponent); the longest such prefix is
// converted to double and rounded to float. No digits gives 0.
float TextToFloat(QStringView text);

// The prefix that a field read keeps.
constexpr qsizetype kFieldReadLength = 19;

enum class ResultFormat {
    Fixed0,      // "%0.0f"
    Fixed0Blank, // "%0.0f "
    Fixed1,      // "%0.1f"
    Fixed1Blank, // "%0.1f "
    Fixed2,      // "%0.2f"
    Fixed2Blank, // "%0.2f "
};

// `value` with exactly `decimals` decimals, a leading minus for negatives, no grouping; "N/A"
// for infinite and undefined values.
QString FormatFixed(double value, int decimals);

// A float result widened to double and formatted as the form's format says (a trailing blank is
// kept; "N/A" carries no blank).
QString FormatResult(float value, ResultFormat format);

// "%i" of a whole number.
QString FormatInt(long long value);
