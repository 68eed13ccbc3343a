/*
 * Corrects a QT interval for heart rate with Bazett's formula. Each typed interval is parsed,
 * stored in its own unit and read back in seconds; the quotient is then converted to the result
 * unit and formatted once. That one text serves both the working and the returned result, so the
 * two agree.
 */
#include "formulas/QTcBazett.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <cmath>

FormulaResult CorrectedQT(const QTcInput& input, Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("Bazett: QTc = QT \u00F7 \u221ARR (both in s)"));
    EcgIntervalResult qt;
    const float typedQt = TextToFloat(input.qt);
    qt.SetValue(input.qtUnit, typedQt);
    EcgIntervalResult rr;
    const float typedRr = TextToFloat(input.rr);
    rr.SetValue(input.rrUnit, typedRr);
    readIn(working, QStringLiteral("QT"), input.qt, typedQt, qt, input.qtUnit);
    readIn(working, QStringLiteral("RR"), input.rr, typedRr, rr, input.rrUnit);
    // Unit 0 is seconds, and the root makes this conversion necessary: 0.4 s over √0.81 s gives
    // 0.444, but 400 over √810 in ms would give about 14.
    const float qtSeconds = qt.GetValue(0);
    const float rrSeconds = rr.GetValue(0);

    // Quotient and root in double, narrowed once.
    const float qtc =
        static_cast<float>(static_cast<double>(qtSeconds) / std::sqrt(static_cast<double>(rrSeconds)));
    step(working, QStringLiteral("QTc"),
         num(qtSeconds) + QStringLiteral(" \u00F7 \u221A") + num(rrSeconds) + QStringLiteral(" = ") +
             num(qtSeconds) + QStringLiteral(" \u00F7 ") + num(std::sqrt(static_cast<double>(rrSeconds))),
         qtc, QStringLiteral("s"));

    EcgIntervalResult result;
    // Stored in seconds, so the record does the conversion to the result unit. resultUnit must be
    // a valid index, as it selects the name and the factor directly.
    result.SetValue(0, qtc);
    const float shownValue = result.GetValue(input.resultUnit);
    const QString unit = result.unitNames[std::size_t(input.resultUnit)];
    // In seconds there is nothing to convert, so the working skips this step.
    if (input.resultUnit != 0)
        step(working, QStringLiteral("In ") + unit,
             num(qtc) + QStringLiteral(" \u00D7 ") + num(result.factors[std::size_t(input.resultUnit)]),
             shownValue, unit);
    // Seconds need three decimals: 0.445 s would show as 0.45, across the 450 ms limit.
    const QString shown = input.resultUnit == unit::ecg::s ? FormatFixed(static_cast<double>(shownValue), 3)
                                                           : FormatResult(shownValue, ResultFormat::Fixed2);
    working::result(working, QStringLiteral("QTc"), shown, unit);
    reference(working, QStringLiteral("Bazett HC. Heart 1920;7:353\u2013370"));
    return shown;
}
