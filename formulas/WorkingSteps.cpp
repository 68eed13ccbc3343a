#include "formulas/WorkingSteps.h"

#include "formulas/Category.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace working {

namespace {

template <class T> QString shortest(T value)
{
    if (std::isnan(value))
        return QStringLiteral("undefined");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("infinite") : QStringLiteral("-infinite");
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return QStringLiteral("?");
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString withUnit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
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
    return FormatFixed(value, decimals);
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
    add(w, what + QStringLiteral(": missing, no result"));
}

QString conversion(const QString& what, float typedValue, Result& record, int typedUnit, int usedUnit,
                   int decimals)
{
    QString line =
        what + QLatin1Char(' ') + typed(typedValue) + QLatin1Char(' ') + record.unitNames[typedUnit];
    if (typedUnit != usedUnit)
        line += QStringLiteral(" = ") + fixed(static_cast<double>(record.GetValue(usedUnit)), decimals) +
                QLatin1Char(' ') + record.unitNames[usedUnit];
    return line;
}

void equation(Working* w, const QString& formula)
{
    add(w, formula);
}

void read(Working* w, const QString& label, QStringView typed, float value, const QString& unit)
{
    if (!w)
        return;
    const QString text = typed.trimmed().toString();
    QString line = label + QStringLiteral(": ");
    if (text.isEmpty())
        line += QStringLiteral("empty, read as ") + withUnit(num(value), unit);
    else if (!ShownNumber(text) && value == 0.0f)
        line += QLatin1Char('"') + text + QStringLiteral("\" is not a number, read as ") +
                withUnit(num(value), unit);
    else if (!ShownNumber(text))
        line += QLatin1Char('"') + text + QStringLiteral("\" read as ") + withUnit(num(value), unit);
    else if (value == 0.0f)
        line += withUnit(num(value), unit) + QStringLiteral(" (read as 0)");
    else
        line += withUnit(num(value), unit);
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
           QStringLiteral(" (1 ") + baseUnit + QStringLiteral(" = ") + num(factor) + QLatin1Char(' ') +
           unitName + QLatin1Char(')'));
}

void step(Working* w, const QString& what, const QString& expression, float value, const QString& unit)
{
    add(w, what + QStringLiteral(" = ") + expression + QStringLiteral(" = ") + withUnit(num(value), unit));
}

void step(Working* w, const QString& what, const QString& expression, double value, const QString& unit)
{
    add(w, what + QStringLiteral(" = ") + expression + QStringLiteral(" = ") + withUnit(num(value), unit));
}

void result(Working* w, const QString& label, const QString& shown, const QString& unit)
{
    add(w, kResultPrefix.toString() + label + QStringLiteral(" = ") + withUnit(shown.trimmed(), unit));
}

void results(Working* w, std::initializer_list<Shown> shown)
{
    for (const Shown& s : shown)
        if (!s.text.trimmed().isEmpty())
            result(w, s.label, s.text, s.unit);
}

void noResult(Working* w, const QString& why)
{
    add(w, QStringLiteral("No result: ") + why);
}

void reference(Working* w, const QString& citation)
{
    add(w, QStringLiteral("Reference: ") + citation);
}

} // namespace working
