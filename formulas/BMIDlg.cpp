#include "formulas/BMIDlg.h"

#include "formulas/BodySize.h"
#include "quantities/NumberText.h"

std::optional<QString> BodyMassIndex(const QString& weightText, int weightUnit, const QString& heightText,
                                     int heightUnit)
{
    const WeightAndHeight body = ReadWeightAndHeight(weightText, weightUnit, heightText, heightUnit);
    if (!body.bothNonZero())
        return std::nullopt;
    const float m = body.cm * 0.01f;
    const float s = m * m;
    return FormatResult(body.kg / s, ResultFormat::Fixed1);
}
