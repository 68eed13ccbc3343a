#include "formulas/BodyMassIndex.h"

#include "formulas/BodySize.h"
#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"

FormulaResult BodyMassIndex(const QString& weightText, int weightUnit, const QString& heightText,
                            int heightUnit, Working* working)
{
    using namespace working;
    if (working)
        equation(working, QStringLiteral("BMI = weight (kg) \u00F7 height (m)\u00B2"));
    const WeightAndHeight body = ReadWeightAndHeight(weightText, weightUnit, heightText, heightUnit, working);
    if (!body.bothNonZero()) {
        noResult(working, QStringLiteral("the weight or the height is 0."));
        return std::nullopt;
    }
    const float m = body.cm * 0.01f;
    const float s = m * m;
    const float bmi = body.kg / s;
    const QString shown = FormatResult(bmi, ResultFormat::Fixed1);
    // The steps' texts are built only when there is a working: a table of millions of rows has none.
    if (working) {
        step(working, QStringLiteral("Height in m"), num(body.cm) + QStringLiteral(" \u00D7 0.01"), m,
             QStringLiteral("m"));
        step(working, QStringLiteral("BMI"),
             num(body.kg) + QStringLiteral(" \u00F7 ") + num(m) + QStringLiteral("\u00B2"), bmi,
             QStringLiteral("kg/m2"));
        result(working, QStringLiteral("BMI"), shown, QStringLiteral("kg/m2"));
        reference(working,
                  QStringLiteral("Keys A et al. J Chronic Dis 1972;25:329\u2013343; WHO TRS 894, 2000"));
    }
    return shown;
}
