#include "formulas/CQTc.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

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
    return FormatResult(result.GetValue(input.resultUnit), ResultFormat::Fixed2);
}
