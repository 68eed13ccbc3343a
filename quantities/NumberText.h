// Typed text to numbers and numbers to shown text, the same way in every form and independent of
// the process locale (the decimal point is always ".").
#pragma once

#include <QString>
#include <QStringView>

// A field's text as a float: the first 19 UTF-16 units, read when they are a plain number (blanks,
// sign, digits with one "." or a comma between digits, an optional exponent, blanks) and converted
// to double, then rounded to float. Anything else is no number and gives 0, as does a field of
// blanks; a value past the float range gives infinity. Only ASCII characters make a number: a letter
// that looks like a digit, or a high character whose low byte is one, is never read as one.
float TextToFloat(QStringView text);

// The prefix that a field read keeps.
constexpr qsizetype kFieldReadLength = 19;

// What a typed text looks like to the reader, so that a form can say how it was read.
enum class TextShape {
    Empty,      // nothing, or blanks only: 0
    Plain,      // one number and nothing else (blanks around it, a decimal comma for the point)
    NotANumber, // anything else ("abc", ".", "1.2.3", "7O", "1e+", "5 kg"): refused, 0
};

struct NumberReading {
    float value = 0.0f; // what TextToFloat gives
    TextShape shape = TextShape::Empty;
    // "1,500": a decimal comma before exactly three digits, which a thousands separator also fits.
    bool commaCouldGroupThousands = false;
    // A plain number whose value is past the float range ("1e39"): no arithmetic can use it.
    bool tooLarge = false;
    // A plain number followed by other text ("1.1 mg/dL", "70kg"): the number as typed and the rest,
    // both trimmed, so that a form can take the rest for one of its unit names. Empty otherwise.
    QString numberPart;
    QString rest;
};

// Reads the whole text as a field read does (its first 19 characters give the value) and says
// whether that was all of it.
NumberReading ReadNumberText(QStringView text);

// Whether `typed` names the unit `unit` ("mg/dL" for "mg/dl", "µmol/L" for "umol/l", "in" for
// "inchs", "lbs" for "lb"): letters in either case, the micro sign or Greek mu for "u", blanks
// ignored, and the usual other spellings of the lists' unit names.
bool NamesUnit(QStringView typed, QStringView unit);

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

// The window's decimal separator: "." until the program takes the user's locale (a decimal comma
// under German). quorvane-cli, files and every computation never change it.
void SetDisplayDecimalPoint(QChar point);
QChar DisplayDecimalPoint();

// Text that holds numbers as the computations write them ("23.0", "BMI 18.5–24.9") as the window
// shows them: each "." between two digits becomes the display's separator. Text between quotation
// marks (“1.2.3” as the user typed it) is left as it is.
QString DisplayNumbers(const QString& text);
