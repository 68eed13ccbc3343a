#include "formulas/BodySize.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

WeightAndHeight ReadWeightAndHeight(const QString& weightText, int weightUnit, const QString& heightText,
                                    int heightUnit, Working* working)
{
    WeightResult weight;
    HeightResult height;
    const float w = TextToFloat(weightText);
    const float h = TextToFloat(heightText);
    weight.SetValue(weightUnit, w);
    height.SetValue(heightUnit, h);
    working::readIn(working, QStringLiteral("Weight"), weightText, w, weight, weightUnit);
    working::readIn(working, QStringLiteral("Height"), heightText, h, height, heightUnit);
    return {weight.GetValue(0), height.GetValue(0)};
}
