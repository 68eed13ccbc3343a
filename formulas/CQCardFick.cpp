#include "formulas/CQCardFick.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

FickOutput CardiacOutputFick(const FickInput& input)
{
    const float vo2 = TextToFloat(input.vo2);
    const float sa = TextToFloat(input.sao2) * 0.01f;
    const float sv = TextToFloat(input.svo2) * 0.01f;
    PlasmaHemoglobineResult hb;
    hb.SetValue(input.hbUnit, TextToFloat(input.hb));
    const float gramsPerDl = hb.GetValue(0);

    // Oxygen content difference (mL O2 per litre) in double: 1.34 mL O2 per g of haemoglobin x 10 dL/L.
    const float saturationDrop = sa - sv;
    double content = static_cast<double>(saturationDrop) * static_cast<double>(gramsPerDl);
    content = content * 13.4;
    const float output = static_cast<float>(static_cast<double>(vo2) / content);

    return {output, FormatResult(output, ResultFormat::Fixed1)};
}

QString ConvertFickVo2(QStringView vo2, FickMode mode)
{
    const double typed = TextToFloat(vo2);
    // 1/1.73 as a double; the product is narrowed before it is shown.
    const double factor = mode == FickMode::PerSquareMetre ? 0.5780346820809249 : 1.73;
    const float converted = static_cast<float>(typed * factor);
    return FormatResult(converted, ResultFormat::Fixed1);
}
