// Helpers the pure computations use to write their working as they compute. Every helper does
// nothing when no working is asked for, so a computation calls them unconditionally.
#pragma once

#include "formulas/Working.h"

#include <QString>
#include <QStringView>

class Result;

namespace working {

// A number as the computation holds it: a float as the shortest text that reads back as the same
// value, a double to ten significant digits.
QString num(float value);
QString num(double value);

void add(Working* w, const QString& line);

// The equation, as a formula: "BMI = weight / height^2".
void equation(Working* w, const QString& formula);

// An input as read from its box, with its unit. An empty box, a text that is not a plain number
// and a value of 0 are marked: "Weight: empty, read as 0 kg".
void read(Working* w, const QString& label, QStringView typed, float value, const QString& unit);

// An input read in the unit of its list (`typedValue`, stored into `record` already) and converted
// to the base unit the formula uses: "Weight: 154 lb = 69.85394 kg (1 kg = 2.2046 lb)". No conversion
// is written when the unit is the base.
void readIn(Working* w, const QString& label, QStringView typed, float typedValue, const Result& record,
            int unit);

// A step with its value: "Height in m = 175 x 0.01 = 1.75".
void step(Working* w, const QString& what, const QString& expression, float value, const QString& unit = {});
void step(Working* w, const QString& what, const QString& expression, double value, const QString& unit = {});

// The shown result, exactly as the form shows it: "Result: BMI = 22.9 kg/m2".
void result(Working* w, const QString& label, const QString& shown, const QString& unit = {});
// Why nothing is shown: "No result: the weight is 0."
void noResult(Working* w, const QString& why);

void reference(Working* w, const QString& citation);

// The prefix of the result line, which tests and the window look for.
inline constexpr QStringView kResultPrefix = u"Result: ";

} // namespace working
