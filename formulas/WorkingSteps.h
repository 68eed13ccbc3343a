// Helpers the pure computations use to write their working as they compute. Every helper does
// nothing when no working is asked for, so a computation calls them unconditionally.
#pragma once

#include "formulas/Working.h"

#include <QString>
#include <QStringView>
#include <initializer_list>

class Result;

namespace working {

// A number as the computation holds it: a float as the shortest text that reads back as the same
// value, a double to ten significant digits.
QString num(float value);
QString num(double value);

// `value` with `decimals` decimals: "86.16".
QString fixed(double value, int decimals);
// A typed number as the working echoes it: up to six significant digits, no exponent for the values
// a form takes.
QString typed(float value);

void add(Working* w, const QString& line);
// "<what>: missing, no result".
void missing(Working* w, const QString& what);

// "Scr 100 umol/l", or "Scr 100 umol/l = 1.131 mg/dl" when the equation uses another unit: the typed
// number in its unit and the value `record` gives in `usedUnit`, which is what the arithmetic reads.
QString conversion(const QString& what, float typedValue, Result& record, int typedUnit, int usedUnit,
                   int decimals);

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
// One result line for each shown text, in order; texts not shown (empty) write none.
struct Shown {
    QString label;
    QString text;
    QString unit;
};
void results(Working* w, std::initializer_list<Shown> shown);
// Why nothing is shown: "No result: the weight is 0."
void noResult(Working* w, const QString& why);

void reference(Working* w, const QString& citation);

// The prefix of the result line, which tests and the window look for.
inline constexpr QStringView kResultPrefix = u"Result: ";

} // namespace working
