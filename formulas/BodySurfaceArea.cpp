#include "formulas/BodySurfaceArea.h"

#include "formulas/BodySize.h"
#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"

#include <cmath>

QStringList BodySurfaceAreaEquations()
{
    return {QStringLiteral("Dubois et al"), QStringLiteral("Haycock et al"),
            QStringLiteral("Mosteller et al")};
}

namespace {
// c * b with a = H^p, b = a * k, c = W^q, each rounded to single precision as the form computes it.
float powerLaw(float w, float h, double heightPower, double factor, double weightPower, Working* working)
{
    using namespace working;
    const float a = static_cast<float>(std::pow(h, heightPower));
    step(working, QStringLiteral("a"), num(h) + QStringLiteral("^") + num(heightPower), a);
    const float b = static_cast<float>(a * factor);
    step(working, QStringLiteral("b"), num(a) + QStringLiteral(" \u00D7 ") + num(factor), b);
    const float c = static_cast<float>(std::pow(w, weightPower));
    step(working, QStringLiteral("c"), num(w) + QStringLiteral("^") + num(weightPower), c);
    const float bsa = c * b;
    step(working, QStringLiteral("BSA"),
         QStringLiteral("c \u00D7 b = ") + num(c) + QStringLiteral(" \u00D7 ") + num(b), bsa,
         QStringLiteral("m2"));
    return bsa;
}
} // namespace

FormulaResult BodySurfaceArea(const QString& weightText, int weightUnit, const QString& heightText,
                              int heightUnit, int equation, Working* working)
{
    using namespace working;
    switch (static_cast<BsaEquation>(equation)) {
    case BsaEquation::Dubois:
        working::equation(
            working,
            QStringLiteral("Du Bois: BSA = 0.007184 \u00D7 height (cm)^0.725 \u00D7 weight (kg)^0.425"));
        break;
    case BsaEquation::Haycock:
        working::equation(
            working,
            QStringLiteral("Haycock: BSA = 0.024265 \u00D7 height (cm)^0.3964 \u00D7 weight (kg)^0.5378"));
        break;
    case BsaEquation::Mosteller:
        working::equation(
            working, QStringLiteral("Mosteller: BSA = \u221A(height (cm) \u00D7 weight (kg) \u00F7 3600)"));
        break;
    }
    const WeightAndHeight body = ReadWeightAndHeight(weightText, weightUnit, heightText, heightUnit, working);
    if (!body.bothNonZero()) {
        noResult(working, QStringLiteral("the weight or the height is 0."));
        return std::nullopt;
    }
    const float w = body.kg;
    const float h = body.cm;
    float result = 0.0f;
    switch (static_cast<BsaEquation>(equation)) {
    case BsaEquation::Dubois:
        result = powerLaw(w, h, 0.725, 0.007184, 0.425, working);
        break;
    case BsaEquation::Haycock:
        result = powerLaw(w, h, 0.3964, 0.024265, 0.5378, working);
        break;
    case BsaEquation::Mosteller: {
        const float p = w * h;
        const float q = p * 0.000277777785f; // 1/3600 in single precision
        result = static_cast<float>(std::sqrt(static_cast<double>(q)));
        step(working, QStringLiteral("BSA"),
             QStringLiteral("\u221A(") + num(w) + QStringLiteral(" \u00D7 ") + num(h) +
                 QStringLiteral(" \u00D7 1/3600) = \u221A") + num(q),
             result, QStringLiteral("m2"));
        break;
    }
    default:
        return std::nullopt;
    }
    const QString shown = FormatResult(result, ResultFormat::Fixed2);
    working::result(working, QStringLiteral("BSA"), shown, QStringLiteral("m2"));
    reference(working, equation == int(BsaEquation::Dubois)
                           ? QStringLiteral("Du Bois D, Du Bois EF. Arch Intern Med 1916;17:863\u2013871")
                       : equation == int(BsaEquation::Haycock)
                           ? QStringLiteral("Haycock GB et al. J Pediatr 1978;93:62\u201366")
                           : QStringLiteral("Mosteller RD. N Engl J Med 1987;317:1098"));
    return shown;
}
