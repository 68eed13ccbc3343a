/*
 * Divides arterial oxygen pressure by the inspired oxygen fraction and sorts such a ratio into the
 * Berlin ARDS bands. PaO2FiO2Ratio obtains the text from computePaO2FiO2Ratio and then records the
 * result and reference, also when the text is empty. BerlinCategory is separate: it takes a ratio
 * as a number and depends on no earlier call.
 */
#include "formulas/PaO2FiO2Ratio.h"

#include "formulas/EquationSupport.h"
#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// A PaO2 of 80 mmHg on 40 % gives 80 / 0.4 = 200, shown as "200".
QString computePaO2FiO2Ratio(const PaO2FiO2Input& input, Working* working)
{
    working::add(working, QCoreApplication::translate(
                              "Working", "P/F = PaO2 (mmHg) / FiO2, FiO2 as a fraction (% / 100)"));
    PressureResult pao2;
    const float typedPao2 = StoreTyped(pao2, input.pao2Unit, input.pao2);
    const float fio2 = TextToFloat(input.fio2);
    // Zero counts as not given. Returning on a zero FiO2 also keeps the division below from
    // dividing by zero.
    if (typedPao2 == 0.0f)
        working::missing(working, QStringLiteral("PaO2"));
    if (fio2 == 0.0f)
        working::missing(working, QStringLiteral("FiO2"));
    if (typedPao2 == 0.0f || fio2 == 0.0f)
        return QString();

    const float p = pao2.GetValue(unit::pressure::mmHg);
    const float fraction = fio2 / 100.0f;
    const float ratio = p / fraction;
    const QString shown = FormatResult(ratio, ResultFormat::Fixed0);
    working::add(working, working::conversion(QStringLiteral("PaO2"), typedPao2, pao2, input.pao2Unit,
                                              unit::pressure::mmHg, 1));
    working::add(working, QStringLiteral("FiO2 ") + working::typed(fio2) + QStringLiteral(" % = ") +
                              working::fixed(double(fraction), 2));
    // The fraction is rounded to two decimals only for display. With 90 mmHg on 33.3 % the line
    // reads 90.0 / 0.33 = 270, since the ratio was divided by 0.333.
    working::add(working, QStringLiteral("P/F = ") + working::fixed(double(p), 1) + QStringLiteral(" / ") +
                              working::fixed(double(fraction), 2) + QStringLiteral(" = ") + shown +
                              QStringLiteral(" mmHg"));
    return shown;
}

} // namespace

FormulaResult PaO2FiO2Ratio(const PaO2FiO2Input& input, Working* working)
{
    const QString out = computePaO2FiO2Ratio(input, working);
    working::results(working, {{QStringLiteral("P/F"), out, QStringLiteral("mmHg")}});
    working::reference(working, QStringLiteral("ARDS Definition Task Force. JAMA 2012;307:2526-2533"));
    return out;
}

std::optional<Category> BerlinCategory(double ratio)
{
    // NaN, infinity and negative ratios get no category; zero passes and falls in the severe band.
    if (!std::isfinite(ratio) || ratio < 0.0)
        return std::nullopt;
    // The tests must run from the lowest limit up, as each relies on the earlier ones having
    // failed. Limits belong to the lower band: 200 is moderate, 200.4 already mild.
    if (ratio <= 100.0)
        return Category{QString::fromUtf16(u"Severe ARDS range (\u2264100)"), Severity::Critical};
    if (ratio <= 200.0)
        return Category{QString::fromUtf16(u"Moderate ARDS range (101\u2013200)"), Severity::Abnormal};
    if (ratio <= 300.0)
        return Category{QString::fromUtf16(u"Mild ARDS range (201\u2013300)"), Severity::Borderline};
    return Category{QString::fromUtf16(u"Above the ARDS range (>300)"), Severity::Normal};
}
