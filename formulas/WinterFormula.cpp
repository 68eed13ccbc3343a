#include "formulas/WinterFormula.h"

#include "formulas/EquationSupport.h"
#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr int kMmHg = unit::pressure::mmHg;

// A pressure in mmHg in another unit of the record; mmHg itself untouched, so the edges stay exact.
double inUnit(double mmHg, const PressureResult& record, int unit)
{
    if (unit == kMmHg)
        return mmHg;
    return mmHg / double(record.factors[std::size_t(kMmHg)]) * double(record.factors[std::size_t(unit)]);
}

QString pressure(double mmHg, const PressureResult& record, int unit)
{
    return FormatFixed(inUnit(mmHg, record, unit), 1);
}

} // namespace

namespace {

// An expected PaCO2 of "N/A" with `range` beside it and why, when given.
FormulaResult notApplicable(const QString& range, const QString& why)
{
    FormulaResult out = FormulaResult::named<WinterFormulaResult>();
    out.show(WinterFormulaResult::Expected, QStringLiteral("N/A"));
    out[WinterFormulaResult::Expected].why = why;
    out.show(WinterFormulaResult::Range, range);
    return out;
}

FormulaResult computeWinterFormula(const WinterFormulaInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate("Working", "Expected PaCO2 = 1.5 × HCO3 + 8 ± 2 mmHg"));
    const float hco3 = TextToFloat(input.bicarbonate);
    PressureResult measured;
    const float typedPaco2 = StoreTyped(measured, input.paco2Unit, input.paco2);
    if (hco3 == 0.0f) {
        working::missing(working, QStringLiteral("HCO3"));
        return FormulaResult::named<WinterFormulaResult>();
    }
    PressureResult shown;
    if (!shown.hasUnit(input.resultUnit) || (typedPaco2 != 0.0f && !measured.hasUnit(input.paco2Unit)))
        return notApplicable(QStringLiteral("N/A"), QString());
    working::add(working, QStringLiteral("HCO3 ") + working::typed(hco3) + QStringLiteral(" mmol/l"));
    if (hco3 >= 22.0f) {
        const QString why =
            QCoreApplication::translate("Working", "Winter's formula is for a metabolic acidosis: "
                                                   "HCO3 %1 is not low (22 or more).")
                .arg(working::typed(hco3));
        working::add(working, why);
        // The expected field is too narrow for the words; the range beside it says them.
        return notApplicable(QCoreApplication::translate("Working", "Not applicable"), why);
    }
    const double expected = 1.5 * double(hco3) + 8.0;
    const int unit = input.resultUnit;
    const QString unitName = shown.unitNames[std::size_t(unit)];
    using R = WinterFormulaResult;
    FormulaResult out = FormulaResult::named<R>();
    out.show(R::Expected, pressure(expected, shown, unit));
    out.show(R::Range,
             QCoreApplication::translate("Working", "%1 to %2")
                 .arg(pressure(expected - 2.0, shown, unit), pressure(expected + 2.0, shown, unit)));
    working::add(working,
                 QCoreApplication::translate("Working", "Expected = 1.5 x %1 + 8 = %2 mmHg (%3 to %4 mmHg)")
                     .arg(working::typed(hco3), working::fixed(expected, 1),
                          working::fixed(expected - 2.0, 1), working::fixed(expected + 2.0, 1)));
    if (unit != kMmHg)
        working::add(working, QCoreApplication::translate("Working", "In %1: %2 (%3)")
                                  .arg(display::text(display::kList, unitName), out.shown(R::Expected),
                                       out.shown(R::Range)));
    if (typedPaco2 != 0.0f) {
        // Compared in the unit typed, so a PaCO2 typed at an edge is in the range.
        const double paco2 = double(typedPaco2);
        const double low = inUnit(expected - 2.0, measured, input.paco2Unit);
        const double high = inUnit(expected + 2.0, measured, input.paco2Unit);
        working::add(working, working::conversion(QStringLiteral("Measured PaCO2"), typedPaco2, measured,
                                                  input.paco2Unit, kMmHg, 1));
        if (paco2 > high)
            out.show(R::Measured,
                     QCoreApplication::translate("Working", "Above: added respiratory acidosis"));
        else if (paco2 < low)
            out.show(R::Measured,
                     QCoreApplication::translate("Working", "Below: added respiratory alkalosis"));
        else
            out.show(R::Measured, QCoreApplication::translate("Working", "Within: appropriate compensation"));
        working::add(working, QCoreApplication::translate("Working", "Measured against the range: %1")
                                  .arg(out.shown(R::Measured)));
    }
    return out;
}

} // namespace

FormulaResult WinterFormula(const WinterFormulaInput& input, Working* working)
{
    using R = WinterFormulaResult;
    const FormulaResult out = computeWinterFormula(input, working);
    working::results(
        working,
        {{QCoreApplication::translate("Working", "Expected PaCO2"), out.shown(R::Expected), QString()},
         {QCoreApplication::translate("Working", "Expected range"), out.shown(R::Range), QString()},
         {QCoreApplication::translate("Working", "PaCO2 verdict"), out.shown(R::Measured), QString()}});
    working::reference(working,
                       QStringLiteral("Albert MS, Dell RB, Winters RW. Ann Intern Med 1967;66:312-22"));
    return out;
}
