#include "formulas/BSADlg.h"

#include "formulas/BodySize.h"
#include "quantities/NumberText.h"

#include <cmath>

QStringList BodySurfaceAreaEquations()
{
    return {QStringLiteral("Dubois et al"), QStringLiteral("Haycock et al"),
            QStringLiteral("Mosteller et al")};
}

namespace {
// c * b with a = H^p, b = a * k, c = W^q, each rounded to single precision as the form computes it.
float powerLaw(float w, float h, double heightPower, double factor, double weightPower)
{
    const float a = static_cast<float>(std::pow(h, heightPower));
    const float b = static_cast<float>(a * factor);
    const float c = static_cast<float>(std::pow(w, weightPower));
    return c * b;
}
} // namespace

std::optional<QString> BodySurfaceArea(const QString& weightText, int weightUnit, const QString& heightText,
                                       int heightUnit, int equation)
{
    const WeightAndHeight body = ReadWeightAndHeight(weightText, weightUnit, heightText, heightUnit);
    if (!body.bothNonZero())
        return std::nullopt;
    const float w = body.kg;
    const float h = body.cm;
    float result = 0.0f;
    switch (static_cast<BsaEquation>(equation)) {
    case BsaEquation::Dubois:
        result = powerLaw(w, h, 0.725, 0.007184, 0.425);
        break;
    case BsaEquation::Haycock:
        result = powerLaw(w, h, 0.3964, 0.024265, 0.5378);
        break;
    case BsaEquation::Mosteller: {
        const float p = w * h;
        const float q = p * 0.000277777785f; // 1/3600 in single precision
        result = static_cast<float>(std::sqrt(static_cast<double>(q)));
        break;
    }
    default:
        return std::nullopt;
    }
    return FormatResult(result, ResultFormat::Fixed2);
}
