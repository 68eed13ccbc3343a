/*
 * Applies the Robinson equation to a height and converts the weight found to the unit asked for.
 * The height passes through a height record to become inches, the equation gives kilograms, and a
 * weight record turns these into the shown unit. Each stage is also written to the working.
 */
#include "formulas/IdealBodyWeight.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult IdealBodyWeight(const QString& heightText, int heightUnit, Sex sex, int resultUnit,
                              Working* working)
{
    using namespace working;
    equation(
        working,
        sex != Sex::Male
            ? QStringLiteral("Robinson, women: IBW (kg) = 48.67 + 1.65 \u00D7 (height in inches \u2212 60)")
            : QStringLiteral("Robinson, men: IBW (kg) = 51.65 + 1.85 \u00D7 (height in inches \u2212 60)"));
    HeightResult height;
    const float typed = TextToFloat(heightText);
    height.SetValue(heightUnit, typed);
    readIn(working, QStringLiteral("Height"), heightText, typed, height, heightUnit);
    const float inches = height.GetValue(1);
    step(working, QStringLiteral("Height in inches"),
         num(height.value) + QStringLiteral(" \u00D7 ") + num(height.factors[1]), inches);
    // Below 60 inches this is negative and lowers the weight; nothing is clamped, so an empty
    // height gives -60 and a negative result.
    const float d = inches - 60.0f;
    step(working, QStringLiteral("Inches over 5 ft"), num(inches) + QStringLiteral(" \u2212 60"), d);
    // Computed in double and then narrowed to float. A man of 70 inches gets 1.85 x 10 + 51.65 =
    // 70.15 kg, shown as 70.
    const float kg =
        sex != Sex::Male ? static_cast<float>(1.65 * d + 48.67) : static_cast<float>(1.85 * d + 51.65);
    step(working, QStringLiteral("IBW"),
         sex != Sex::Male ? QStringLiteral("48.67 + 1.65 \u00D7 ") + num(d)
                          : QStringLiteral("51.65 + 1.85 \u00D7 ") + num(d),
         kg, QStringLiteral("kg"));
    WeightResult weight;
    weight.SetValue(0, kg);
    // resultUnit also indexes the record's names and factors directly below, so it must be a valid
    // weight unit. Unit 0 is kilograms and needs no conversion step.
    const float shownValue = weight.GetValue(resultUnit);
    if (resultUnit != 0)
        step(working, QStringLiteral("IBW in ") + weight.unitNames[std::size_t(resultUnit)],
             num(kg) + QStringLiteral(" \u00D7 ") + num(weight.factors[std::size_t(resultUnit)]), shownValue);
    const QString shown = FormatResult(shownValue, ResultFormat::Fixed0Blank);
    result(working, QStringLiteral("IBW"), shown, weight.unitNames[std::size_t(resultUnit)]);
    reference(working, QStringLiteral("Robinson JD et al. Am J Hosp Pharm 1983;40:1016\u20131019"));
    return shown;
}
