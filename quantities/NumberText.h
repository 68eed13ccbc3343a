// Typed text to numbers and numbers to shown text, the same way in every form and independent of
// the process locale (the decimal point is always ".").
#pragma once

#include <QString>
#include <QStringView>

// A field's text as a float: the first 19 UTF-16 units, each narrowed to its low byte, read with
// the C conversion grammar (blanks, sign, digits, one ".", exponent); the longest such prefix is
// converted to double and rounded to float. No digits gives 0. One mend: a decimal comma between
// digits reads as the decimal point ("1,5" is 1.5), whatever the locale.
float TextToFloat(QStringView text);

// The prefix that a field read keeps.
constexpr qsizetype kFieldReadLength = 19;

// What a typed text looks like to the reader, so that a form can say how it was read.
enum class TextShape {
    Empty,      // nothing, or blanks only: 0
    Plain,      // one number and nothing else (blanks around it, a decimal comma for the point)
    Partial,    // a number followed by more ("12abc", "1.2.3", "5 kg", past 19 characters): the number
    NotANumber, // no number at the start ("abc", "."): 0
};

struct NumberReading {
    float value = 0.0f; // what TextToFloat gives
    TextShape shape = TextShape::Empty;
    // "1,500": a decimal comma before exactly three digits, which a thousands separator also fits.
    bool commaCouldGroupThousands = false;
};

// Reads the whole text as a field read does (its first 19 characters give the value) and says
// whether that was all of it.
NumberReading ReadNumberText(QStringView text);

// A float for a message: up to 7 significant digits, "." as the point ("1.5", "1.234568e+18").
QString ShortNumber(float value);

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
