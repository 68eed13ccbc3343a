#include "formulas/CAlveolarArterialGrad.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

namespace {
constexpr int kKiloPascal = 0;
constexpr int kMmHg = 1;
} // namespace

QString AlveolarArterialGradient(const AlveolarArterialInput& input)
{
    PressureResult pao2;
    pao2.SetValue(input.pao2Unit, TextToFloat(input.pao2));
    const float arterialO2 = pao2.GetValue(kMmHg);

    PressureResult paco2;
    paco2.SetValue(input.paco2Unit, TextToFloat(input.paco2));
    const float arterialCo2 = paco2.GetValue(kMmHg);

    AltitudeResult altitude;
    altitude.SetValue(input.altitudeUnit, TextToFloat(input.altitude));
    const float metres = altitude.value;

    const float fio2 = TextToFloat(input.fio2);
    const float quotient = TextToFloat(input.respiratoryQuotient);

    // Barometric pressure in mmHg; the exponential is taken in double.
    const float scaleHeight = -1.0f / 7000.0f;
    const float x = metres * scaleHeight;
    const float barometric = static_cast<float>(760.0 * std::exp(static_cast<double>(x)));

    // Water vapour pressure 47 mmHg.
    float t = barometric - 47.0f;
    t = t * fio2;
    t = t * 0.01f;
    t = t - arterialO2;
    const float q = arterialCo2 / quotient;
    const float gradient = t - q;

    PressureResult result;
    result.SetValue(kMmHg, gradient);
    if (result.value < 0.0f)
        return QStringLiteral("Negative");
    // 1 kPa is 7.5 mmHg and a normal gradient is under 2 kPa: kPa needs a decimal.
    return FormatResult(result.GetValue(input.resultUnit),
                        input.resultUnit == kKiloPascal ? ResultFormat::Fixed1 : ResultFormat::Fixed0);
}
