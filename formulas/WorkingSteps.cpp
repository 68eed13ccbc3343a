#include "formulas/WorkingSteps.h"

#include "formulas/Category.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace working {

namespace {

template <class T> QString shortest(T value)
{
    if (std::isnan(value))
        return QCoreApplication::translate("Working", "undefined");
    if (std::isinf(value))
        return value > 0 ? QCoreApplication::translate("Working", "infinite")
                         : QCoreApplication::translate("Working", "-infinite");
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return QStringLiteral("?");
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString withUnit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + display::text(display::kList, unit);
}

// The words of the working as the window shows them; quorvane-cli installs no translator and keeps
// the handheld's English.
QString words(const QString& text)
{
    return display::text(display::kWorking, text);
}

QString label(const QString& text)
{
    return display::text(display::kLabel, text);
}

} // namespace

QString num(float value)
{
    return shortest(value);
}

QString num(double value)
{
    // Ten significant digits: more than a single-precision result keeps, fewer than a double's noise.
    if (!std::isfinite(value))
        return shortest(value);
    return QString::number(value, 'g', 10);
}

QString fixed(double value, int decimals)
{
    return display::resultText(FormatFixed(value, decimals)); // "N/A" in the window's words
}

QString typed(float value)
{
    return QString::number(static_cast<double>(value), 'g', 6);
}

void add(Working* w, const QString& line)
{
    if (w)
        w->add(line);
}

void missing(Working* w, const QString& what)
{
    if (w)
        add(w, QCoreApplication::translate("Working", "%1: missing, no result").arg(label(what)));
}

QString conversion(const QString& what, float typedValue, Result& record, int typedUnit, int usedUnit,
                   int decimals)
{
    QString line = label(what) + QLatin1Char(' ') + withUnit(typed(typedValue), record.unitNames[typedUnit]);
    if (typedUnit != usedUnit)
        line +=
            QStringLiteral(" = ") + withUnit(fixed(static_cast<double>(record.GetValue(usedUnit)), decimals),
                                             record.unitNames[usedUnit]);
    return line;
}

void equation(Working* w, const QString& formula)
{
    if (w)
        add(w, words(formula));
}

void read(Working* w, const QString& labelText, QStringView typed, float value, const QString& unit)
{
    if (!w)
        return;
    const QString text = typed.trimmed().toString();
    const QString name = label(labelText);
    const QString read = withUnit(num(value), unit);
    QString line;
    if (text.isEmpty())
        line = QCoreApplication::translate("Working", "%1: empty, read as %2").arg(name, read);
    else if (!ShownNumber(text) && value == 0.0f)
        line = QCoreApplication::translate("Working", "%1: \"%2\" is not a number, read as %3")
                   .arg(name, text, read);
    else if (!ShownNumber(text))
        line = QCoreApplication::translate("Working", "%1: \"%2\" read as %3").arg(name, text, read);
    else if (value == 0.0f)
        line = QCoreApplication::translate("Working", "%1: %2 (read as 0)").arg(name, read);
    else
        line = name + QStringLiteral(": ") + read;
    w->add(line);
}

void readIn(Working* w, const QString& label, QStringView typed, float typedValue, const Result& record,
            int unit)
{
    if (!w)
        return;
    const bool known = unit >= 0 && unit < int(record.unitNames.size());
    const QString unitName = known ? record.unitNames[std::size_t(unit)] : QString();
    const float base = record.value;
    const float factor = known ? record.factors[std::size_t(unit)] : 1.0f;
    if (factor == 1.0f) {
        read(w, label, typed, typedValue, unitName);
        return;
    }
    // The base unit is the one of factor 1, not always the first of the list (urine albumin lists
    // mg/L first but keeps g/l).
    const auto baseFactor = std::find(record.factors.begin(), record.factors.end(), 1.0f);
    const QString baseUnit = baseFactor != record.factors.end()
                                 ? record.unitNames[std::size_t(baseFactor - record.factors.begin())]
                                 : record.unitNames[0];
    Working line;
    read(&line, label, typed, typedValue, unitName);
    w->add(line.lines().constFirst() + QStringLiteral(" = ") + withUnit(num(base), baseUnit) +
           QStringLiteral(" (") + withUnit(QStringLiteral("1"), baseUnit) + QStringLiteral(" = ") +
           withUnit(num(factor), unitName) + QLatin1Char(')'));
}

void step(Working* w, const QString& what, const QString& expression, float value, const QString& unit)
{
    if (w)
        add(w, words(what) + QStringLiteral(" = ") + expression + QStringLiteral(" = ") +
                   withUnit(num(value), unit));
}

void step(Working* w, const QString& what, const QString& expression, double value, const QString& unit)
{
    if (w)
        add(w, words(what) + QStringLiteral(" = ") + expression + QStringLiteral(" = ") +
                   withUnit(num(value), unit));
}

void result(Working* w, const QString& labelText, const QString& shown, const QString& unit)
{
    if (w)
        add(w, QCoreApplication::translate("Working", "Result: %1")
                   .arg(label(labelText) + QStringLiteral(" = ") +
                        withUnit(display::resultText(shown.trimmed()), unit)));
}

void results(Working* w, std::initializer_list<Shown> shown)
{
    for (const Shown& s : shown)
        if (!s.text.trimmed().isEmpty())
            result(w, s.label, s.text, s.unit);
}

void noResult(Working* w, const QString& why)
{
    if (w)
        add(w, QCoreApplication::translate("Working", "No result: %1").arg(words(why)));
}

void reference(Working* w, const QString& citation)
{
    if (w)
        add(w, QCoreApplication::translate("Working", "Reference: %1").arg(citation));
}

} // namespace working
