#include "formulas/CIdealBodyWeight.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString IdealBodyWeight(const QString& heightText, int heightUnit, int gender, int resultUnit)
{
    HeightResult height;
    height.SetValue(heightUnit, TextToFloat(heightText));
    const float inches = height.GetValue(1);
    const float d = inches - 60.0f;
    const float kg =
        gender != 0 ? static_cast<float>(1.65 * d + 48.67) : static_cast<float>(1.85 * d + 51.65);
    WeightResult weight;
    weight.SetValue(0, kg);
    return FormatResult(weight.GetValue(resultUnit), ResultFormat::Fixed0Blank);
}
