#include "formulas/EquationSupport.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

float PowerNarrowed(double base, double exponent)
{
    return static_cast<float>(std::pow(base, exponent));
}

float StoreTyped(Result& record, int unit, const QString& text)
{
    const float typed = TextToFloat(text);
    record.SetValue(unit, typed);
    return typed;
}

KneeFactors KneeTerm(float ratio, double below, double above)
{
    const float low = ratio < 1.0f ? ratio : 1.0f;
    const float high = ratio > 1.0f ? ratio : 1.0f;
    return {PowerNarrowed(static_cast<double>(low), below), PowerNarrowed(static_cast<double>(high), above)};
}
