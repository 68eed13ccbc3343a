#include "formulas/CQTc.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

namespace {
constexpr int kSeconds = 0;
} // namespace

QString CorrectedQT(const QTcInput& input)
{
    EcgIntervalResult qt;
    qt.SetValue(input.qtUnit, TextToFloat(input.qt));
    EcgIntervalResult rr;
    rr.SetValue(input.rrUnit, TextToFloat(input.rr));
    const float qtSeconds = qt.GetValue(0);
    const float rrSeconds = rr.GetValue(0);

    // Quotient and root in double, narrowed once.
    const float qtc =
        static_cast<float>(static_cast<double>(qtSeconds) / std::sqrt(static_cast<double>(rrSeconds)));

    EcgIntervalResult result;
    result.SetValue(0, qtc);
    // Seconds need three decimals: 0.445 s would show as 0.45, across the 450 ms limit.
    const float shown = result.GetValue(input.resultUnit);
    if (input.resultUnit == kSeconds)
        return FormatFixed(static_cast<double>(shown), 3);
    return FormatResult(shown, ResultFormat::Fixed2);
}
