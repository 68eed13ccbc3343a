/*
 * Computes four rate-corrected QT values from one QT and either a heart rate or an R-R interval,
 * and logs each step to the working. The public function calls the internal computation, then
 * appends the result list and the references. QT is brought to ms, and rate and RR are derived
 * from each other so that all four formulas share one beat. A missing input or a conflict between
 * rate and RR ends the computation before any result is set.
 */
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

FormulaResult computeQTcFormulas(const QTcFormulasInput& input, Working* working)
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

    using R = QTcFormulasResult;
    FormulaResult out = FormulaResult::named<R>();
    // A stored value of 0 counts as not given. The two checks report separately before the return,
    // so that one pass names both missing inputs.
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
        // Unit 0 is seconds, which the roots and 60 / RR below depend on, whatever unit was typed.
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
            // The tolerance is relative to the typed rate, and exactly 5 % still passes. With a
            // rate of 60 the limit is 3: an RR of 0.9 s gives 66.7/min and is refused, 0.97 s
            // gives 61.9/min and is accepted. After that the rate from RR is used, not the typed
            // one.
            if (difference > 0.05f * given) {
                // The condition tells the caller this empty outcome from that of a missing input.
                out.set(QTcFormulasCondition::RateConflict);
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
    // The correction is added, not a factor: an RR of 0.8 s adds 30.8 ms, and an RR above 1 s
    // lowers the result.
    float framingham = 1.0f - rr;
    framingham = 154.0f * framingham;
    framingham = qtMs + framingham;
    // Hodges reads the rate, not RR: 75/min adds 26.25 ms, and a rate below 60 subtracts.
    float hodges = rate - 60.0f;
    hodges = 1.75f * hodges;
    hodges = qtMs + hodges;

    out.show(R::Bazett, FormatResult(bazett, ResultFormat::Fixed0));
    out.show(R::Fridericia, FormatResult(fridericia, ResultFormat::Fixed0));
    out.show(R::Framingham, FormatResult(framingham, ResultFormat::Fixed0));
    out.show(R::Hodges, FormatResult(hodges, ResultFormat::Fixed0));
    // Writes the value to one decimal beside the rounded text, which it reads back from the
    // output, so the results must be set first.
    const auto line = [&](const char16_t* name, float value, const QString& shown) {
        working::add(working, QStringLiteral("%1 = %2 = %3 ms")
                                  .arg(QString::fromUtf16(name), working::fixed(double(value), 1),
                                       display::resultText(shown)));
    };
    line(u"Bazett", bazett, out.shown(R::Bazett));
    line(u"Fridericia", fridericia, out.shown(R::Fridericia));
    line(u"Framingham", framingham, out.shown(R::Framingham));
    line(u"Hodges", hodges, out.shown(R::Hodges));
    return out;
}

} // namespace

FormulaResult QTcFormulas(const QTcFormulasInput& input, Working* working)
{
    using R = QTcFormulasResult;
    const FormulaResult out = computeQTcFormulas(input, working);
    // Runs after the early returns too, so the working ends with the results and the references in
    // every case.
    working::results(working,
                     {{QStringLiteral("QTc Bazett"), out.shown(R::Bazett), QStringLiteral("ms")},
                      {QStringLiteral("QTc Fridericia"), out.shown(R::Fridericia), QStringLiteral("ms")},
                      {QStringLiteral("QTc Framingham"), out.shown(R::Framingham), QStringLiteral("ms")},
                      {QStringLiteral("QTc Hodges"), out.shown(R::Hodges), QStringLiteral("ms")}});
    working::reference(working,
                       QStringLiteral("Bazett 1920; Fridericia 1920; Sagie A et al. Am J Cardiol "
                                      "1992;70:797-801; Hodges M et al. J Am Coll Cardiol 1983;1:694"));
    return out;
}

QString RateConflictHint()
{
    // Looked up in the form's translation context, unlike the texts of the working above.
    return QCoreApplication::translate("CalculatorForm", "Heart rate and RR disagree: give one of them.");
}

QString RateMissingHint()
{
    return QCoreApplication::translate("CalculatorForm", "Heart rate or RR is missing.");
}
