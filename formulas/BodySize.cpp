#include "formulas/BodySize.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

WeightAndHeight ReadWeightAndHeight(const QString& weightText, int weightUnit, const QString& heightText,
                                    int heightUnit)
{
    WeightResult weight;
    HeightResult height;
    weight.SetValue(weightUnit, TextToFloat(weightText));
    height.SetValue(heightUnit, TextToFloat(heightText));
    return {weight.GetValue(0), height.GetValue(0)};
}
