#include "formulas/QTcFormulas.h"

#include "formulas/EquationSupport.h"
#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>
#include <cmath>

namespace {

QTcFormulasOutput computeQTcFormulas(const QTcFormulasInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate(
                              "Working", "Bazett QT/RR^½; Fridericia QT/RR^⅓; Framingham QT + 154 "
                                         "× (1 − RR); Hodges QT + 1.75 × (HR − 60); QT in ms, RR in s"));
    EcgIntervalResult qt;
    const float typedQt = StoreTyped(qt, input.qtUnit, input.qt);
    EcgIntervalResult rrRecord;
    const float typedRr = StoreTyped(rrRecord, input.rrUnit, input.rr);
    HeartRateResult rateRecord;
    const float typedRate = StoreTyped(rateRecord, 0, input.rate);

    QTcFormulasOutput out;
    if (typedQt == 0.0f)
        working::missing(working, QStringLiteral("QT"));
    if (typedRate == 0.0f && typedRr == 0.0f)
        working::missing(working, QStringLiteral("Heart rate or RR"));
    if (typedQt == 0.0f || (typedRate == 0.0f && typedRr == 0.0f))
        return out;

    const float qtMs = qt.GetValue(unit::ecg::ms);
    working::add(working,
                 working::conversion(QStringLiteral("QT"), typedQt, qt, input.qtUnit, unit::ecg::ms, 0));
    float rr = 0.0f;
    float rate = 0.0f;
    if (typedRr != 0.0f) {
        rr = rrRecord.GetValue(0);
        rate = 60.0f / rr;
        working::add(working, QCoreApplication::translate("Working", "%1; HR = 60 / RR = %2/min")
                                  .arg(working::conversion(QStringLiteral("RR"), typedRr, rrRecord,
                                                           input.rrUnit, 0, 3),
                                       working::fixed(double(rate), 1)));
        if (typedRate != 0.0f) {
            // Both given: they must describe the same beat, or the user meant two different ECGs.
            const float given = rateRecord.GetValue(0);
            const float difference = std::fabs(given - rate);
            if (difference > 0.05f * given) {
                out.rateConflict = true;
                working::add(working,
                             QCoreApplication::translate(
                                 "Working", "Heart rate %1/min and RR disagree by more than 5 %: no result")
                                 .arg(working::typed(given)));
                return out;
            }
        }
    } else {
        rate = rateRecord.GetValue(0);
        rr = 60.0f / rate;
        working::add(working, QCoreApplication::translate("Working", "HR %1/min; RR = 60 / HR = %2 s")
                                  .arg(working::typed(rate), working::fixed(double(rr), 3)));
    }

    // Roots and quotients in double, narrowed once.
    const float bazett = static_cast<float>(static_cast<double>(qtMs) / std::sqrt(static_cast<double>(rr)));
    const float fridericia =
        static_cast<float>(static_cast<double>(qtMs) / std::cbrt(static_cast<double>(rr)));
    float framingham = 1.0f - rr;
    framingham = 154.0f * framingham;
    framingham = qtMs + framingham;
    float hodges = rate - 60.0f;
    hodges = 1.75f * hodges;
    hodges = qtMs + hodges;

    out.bazett = FormatResult(bazett, ResultFormat::Fixed0);
    out.fridericia = FormatResult(fridericia, ResultFormat::Fixed0);
    out.framingham = FormatResult(framingham, ResultFormat::Fixed0);
    out.hodges = FormatResult(hodges, ResultFormat::Fixed0);
    const auto line = [&](const char16_t* name, float value, const QString& shown) {
        working::add(working, QStringLiteral("%1 = %2 = %3 ms")
                                  .arg(QString::fromUtf16(name), working::fixed(double(value), 1),
                                       display::resultText(shown)));
    };
    line(u"Bazett", bazett, out.bazett);
    line(u"Fridericia", fridericia, out.fridericia);
    line(u"Framingham", framingham, out.framingham);
    line(u"Hodges", hodges, out.hodges);
    return out;
}

} // namespace

QTcFormulasOutput QTcFormulas(const QTcFormulasInput& input, Working* working)
{
    const QTcFormulasOutput out = computeQTcFormulas(input, working);
    working::results(working, {{QStringLiteral("QTc Bazett"), out.bazett, QStringLiteral("ms")},
                               {QStringLiteral("QTc Fridericia"), out.fridericia, QStringLiteral("ms")},
                               {QStringLiteral("QTc Framingham"), out.framingham, QStringLiteral("ms")},
                               {QStringLiteral("QTc Hodges"), out.hodges, QStringLiteral("ms")}});
    working::reference(working,
                       QStringLiteral("Bazett 1920; Fridericia 1920; Sagie A et al. Am J Cardiol "
                                      "1992;70:797-801; Hodges M et al. J Am Coll Cardiol 1983;1:694"));
    return out;
}

QString RateConflictHint()
{
    return QCoreApplication::translate("CalculatorForm", "Heart rate and RR disagree: give one of them.");
}

QString RateMissingHint()
{
    return QCoreApplication::translate("CalculatorForm", "Heart rate or RR is missing.");
}
