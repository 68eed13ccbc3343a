#include "formulas/EquationSupport.h"

#include "formulas/Working.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

float PowerNarrowed(double base, double exponent)
{
    return static_cast<float>(std::pow(base, exponent));
}

QString WorkingNumber(double value, int decimals)
{
    return FormatFixed(value, decimals);
}

QString TypedNumber(float typed)
{
    return QString::number(static_cast<double>(typed), 'g', 6);
}

QString WorkingConversion(const QString& what, float typed, Result& record, int typedUnit, int usedUnit,
                          int decimals)
{
    QString line =
        what + QLatin1Char(' ') + TypedNumber(typed) + QLatin1Char(' ') + record.unitNames[typedUnit];
    if (typedUnit != usedUnit)
        line += QStringLiteral(" = ") +
                WorkingNumber(static_cast<double>(record.GetValue(usedUnit)), decimals) + QLatin1Char(' ') +
                record.unitNames[usedUnit];
    return line;
}

float StoreTyped(Result& record, int unit, const QString& text)
{
    const float typed = TextToFloat(text);
    record.SetValue(unit, typed);
    return typed;
}

void WorkingMissing(Working* working, const QString& what)
{
    WorkingLine(working, what + QStringLiteral(": missing, no result"));
}

void WorkingLine(Working* working, const QString& line)
{
    if (working)
        working->add(line);
}

KneeFactors KneeTerm(float ratio, double below, double above)
{
    const float low = ratio < 1.0f ? ratio : 1.0f;
    const float high = ratio > 1.0f ? ratio : 1.0f;
    return {PowerNarrowed(static_cast<double>(low), below), PowerNarrowed(static_cast<double>(high), above)};
}
