#include "formulas/CPlasmaOsmolarGap.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

PlasmaOsmolarGapTexts PlasmaOsmolarGap(const PlasmaOsmolarGapInput& input)
{
    PlasmaBunResult bun;
    PlasmaUreaResult urea;
    PlasmaGlucoseResult glucose;
    PlasmaSodiumResult sodium;

    if (input.nitrogenChoice == 0) {
        bun.SetValue(input.bunUnit, TextToFloat(input.nitrogen));
        // In mmol/l urea nitrogen and urea are the same molar amount.
        urea.SetValue(0, bun.BunToUrea());
    } else {
        urea.SetValue(input.ureaUnit, TextToFloat(input.nitrogen));
    }
    sodium.SetValue(0, TextToFloat(input.sodium));
    glucose.SetValue(input.glucoseUnit, TextToFloat(input.glucose));
    const float measured = TextToFloat(input.measured);

    const float na = sodium.GetValue(0);
    const float u = urea.GetValue(0);
    const float g = glucose.GetValue(0);
    float calculated = na * 2.0f;
    calculated = calculated + g;
    calculated = calculated + u;
    const float gap = measured - calculated;
    return {FormatResult(calculated, ResultFormat::Fixed1), FormatResult(gap, ResultFormat::Fixed1)};
}

QStringList NitrogenChoices()
{
    return {QStringLiteral("BUN"), QStringLiteral("Urea")};
}
