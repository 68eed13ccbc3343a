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

WinterFormulaOutput computeWinterFormula(const WinterFormulaInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate("Working", "Expected PaCO2 = 1.5 × HCO3 + 8 ± 2 mmHg"));
    const float hco3 = TextToFloat(input.bicarbonate);
    PressureResult measured;
    const float typedPaco2 = StoreTyped(measured, input.paco2Unit, input.paco2);
    if (hco3 == 0.0f) {
        working::missing(working, QStringLiteral("HCO3"));
        return {};
    }
    PressureResult shown;
    if (!shown.hasUnit(input.resultUnit) || (typedPaco2 != 0.0f && !measured.hasUnit(input.paco2Unit)))
        return {.expected = QStringLiteral("N/A"),
                .range = QStringLiteral("N/A"),
                .measured = QString(),
                .notApplicable = QString()};
    working::add(working, QStringLiteral("HCO3 ") + working::typed(hco3) + QStringLiteral(" mmol/l"));
    if (hco3 >= 22.0f) {
        const QString why =
            QCoreApplication::translate("Working", "Winter's formula is for a metabolic acidosis: "
                                                   "HCO3 %1 is not low (22 or more).")
                .arg(working::typed(hco3));
        working::add(working, why);
        // The expected field is too narrow for the words; the range beside it says them.
        return {.expected = QStringLiteral("N/A"),
                .range = QCoreApplication::translate("Working", "Not applicable"),
                .measured = QString(),
                .notApplicable = why};
    }
    const double expected = 1.5 * double(hco3) + 8.0;
    const int unit = input.resultUnit;
    const QString unitName = shown.unitNames[std::size_t(unit)];
    WinterFormulaOutput out;
    out.expected = pressure(expected, shown, unit);
    out.range = QCoreApplication::translate("Working", "%1 to %2")
                    .arg(pressure(expected - 2.0, shown, unit), pressure(expected + 2.0, shown, unit));
    working::add(working,
                 QCoreApplication::translate("Working", "Expected = 1.5 x %1 + 8 = %2 mmHg (%3 to %4 mmHg)")
                     .arg(working::typed(hco3), working::fixed(expected, 1),
                          working::fixed(expected - 2.0, 1), working::fixed(expected + 2.0, 1)));
    if (unit != kMmHg)
        working::add(working, QCoreApplication::translate("Working", "In %1: %2 (%3)")
                                  .arg(display::text(display::kList, unitName), out.expected, out.range));
    if (typedPaco2 != 0.0f) {
        // Compared in the unit typed, so a PaCO2 typed at an edge is in the range.
        const double paco2 = double(typedPaco2);
        const double low = inUnit(expected - 2.0, measured, input.paco2Unit);
        const double high = inUnit(expected + 2.0, measured, input.paco2Unit);
        working::add(working, working::conversion(QStringLiteral("Measured PaCO2"), typedPaco2, measured,
                                                  input.paco2Unit, kMmHg, 1));
        if (paco2 > high)
            out.measured = QCoreApplication::translate("Working", "Above: added respiratory acidosis");
        else if (paco2 < low)
            out.measured = QCoreApplication::translate("Working", "Below: added respiratory alkalosis");
        else
            out.measured = QCoreApplication::translate("Working", "Within: appropriate compensation");
        working::add(
            working,
            QCoreApplication::translate("Working", "Measured against the range: %1").arg(out.measured));
    }
    return out;
}

} // namespace

WinterFormulaOutput WinterFormula(const WinterFormulaInput& input, Working* working)
{
    const WinterFormulaOutput out = computeWinterFormula(input, working);
    working::results(working,
                     {{QCoreApplication::translate("Working", "Expected PaCO2"), out.expected, QString()},
                      {QCoreApplication::translate("Working", "Expected range"), out.range, QString()},
                      {QCoreApplication::translate("Working", "PaCO2 verdict"), out.measured, QString()}});
    working::reference(working,
                       QStringLiteral("Albert MS, Dell RB, Winters RW. Ann Intern Med 1967;66:312-22"));
    return out;
}
