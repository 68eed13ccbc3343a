#include "formulas/CWinterFormula.h"

#include "formulas/EquationSupport.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

namespace {

constexpr int kMmHg = 1;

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

WinterFormulaOutput WinterFormula(const WinterFormulaInput& input, Working* working)
{
    WorkingLine(working, QString::fromUtf16(u"Expected PaCO2 = 1.5 \u00d7 HCO3 + 8 \u00b1 2 mmHg"));
    const float hco3 = TextToFloat(input.bicarbonate);
    PressureResult measured;
    const float typedPaco2 = StoreTyped(measured, input.paco2Unit, input.paco2);
    if (hco3 == 0.0f) {
        WorkingMissing(working, QStringLiteral("HCO3"));
        return {};
    }
    PressureResult shown;
    if (!shown.hasUnit(input.resultUnit) || (typedPaco2 != 0.0f && !measured.hasUnit(input.paco2Unit)))
        return {.expected = QStringLiteral("N/A"),
                .range = QStringLiteral("N/A"),
                .measured = QString(),
                .notApplicable = QString()};
    WorkingLine(working, QStringLiteral("HCO3 ") + TypedNumber(hco3) + QStringLiteral(" mmol/l"));
    if (hco3 >= 22.0f) {
        const QString why = QStringLiteral("Winter's formula is for a metabolic acidosis: HCO3 %1 is not low "
                                           "(22 or more).")
                                .arg(TypedNumber(hco3));
        WorkingLine(working, why);
        // The expected field is too narrow for the words; the range beside it says them.
        return {.expected = QStringLiteral("N/A"),
                .range = QStringLiteral("Not applicable"),
                .measured = QString(),
                .notApplicable = why};
    }
    const double expected = 1.5 * double(hco3) + 8.0;
    const int unit = input.resultUnit;
    const QString unitName = shown.unitNames[std::size_t(unit)];
    WinterFormulaOutput out;
    out.expected = pressure(expected, shown, unit);
    out.range = pressure(expected - 2.0, shown, unit) + QStringLiteral(" to ") +
                pressure(expected + 2.0, shown, unit);
    WorkingLine(working, QStringLiteral("Expected = 1.5 x ") + TypedNumber(hco3) + QStringLiteral(" + 8 = ") +
                             WorkingNumber(expected, 1) + QStringLiteral(" mmHg (") +
                             WorkingNumber(expected - 2.0, 1) + QStringLiteral(" to ") +
                             WorkingNumber(expected + 2.0, 1) + QStringLiteral(" mmHg)"));
    if (unit != kMmHg)
        WorkingLine(working, QStringLiteral("In ") + unitName + QStringLiteral(": ") + out.expected +
                                 QStringLiteral(" (") + out.range + QLatin1Char(')'));
    if (typedPaco2 != 0.0f) {
        // Compared in the unit typed, so a PaCO2 typed at an edge is in the range.
        const double paco2 = double(typedPaco2);
        const double low = inUnit(expected - 2.0, measured, input.paco2Unit);
        const double high = inUnit(expected + 2.0, measured, input.paco2Unit);
        WorkingLine(working, WorkingConversion(QStringLiteral("Measured PaCO2"), typedPaco2, measured,
                                               input.paco2Unit, kMmHg, 1));
        if (paco2 > high)
            out.measured = QStringLiteral("Above: added respiratory acidosis");
        else if (paco2 < low)
            out.measured = QStringLiteral("Below: added respiratory alkalosis");
        else
            out.measured = QStringLiteral("Within: appropriate compensation");
        WorkingLine(working, QStringLiteral("Measured against the range: ") + out.measured);
    }
    WorkingLine(working, QStringLiteral("Albert MS, Dell RB, Winters RW. Ann Intern Med 1967;66:312-22"));
    return out;
}
