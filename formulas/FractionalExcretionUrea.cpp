/*
 * Computes the urea excretion percentage and sorts a percentage into three bands. FEUrea wraps
 * computeFEUrea, which either stops with an empty text when an input is zero or returns the
 * formatted percentage; the wrapper then adds the result and reference lines in both cases.
 * FEUreaCategory is separate and works on a number its caller supplies.
 */
#include "formulas/FractionalExcretionUrea.h"

#include "formulas/EquationSupport.h"
#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>
#include <cmath>

namespace {

QString computeFEUrea(const FEUreaInput& input, Working* working)
{
    working::add(working,
                 QCoreApplication::translate("Working", "FEUrea = (urine urea × plasma creatinine) / (plasma "
                                                        "urea × urine creatinine) × 100 %"));
    PlasmaUreaOrBunResult plasmaUrea;
    // StoreTyped fills the record and hands back the typed number, which is needed later for the
    // missing test and for the conversion line of the working.
    const float typedPlasmaUrea = StoreTyped(plasmaUrea, input.plasmaUreaUnit, input.plasmaUrea);
    UrineUreaOrUunResult urineUrea;
    const float typedUrineUrea = StoreTyped(urineUrea, input.urineUreaUnit, input.urineUrea);
    PlasmaCreatinineResult plasmaCreatinine;
    const float typedPlasmaCreatinine =
        StoreTyped(plasmaCreatinine, input.plasmaCreatinineUnit, input.plasmaCreatinine);
    PlasmaCreatinineResult urineCreatinine;
    const float typedUrineCreatinine =
        StoreTyped(urineCreatinine, input.urineCreatinineUnit, input.urineCreatinine);

    // Each zero input is named before the joint test below returns, so the working lists all the
    // missing ones at once, not just the first.
    if (typedPlasmaUrea == 0.0f)
        working::missing(working, QStringLiteral("Plasma urea"));
    if (typedUrineUrea == 0.0f)
        working::missing(working, QStringLiteral("Urine urea"));
    if (typedPlasmaCreatinine == 0.0f)
        working::missing(working, QStringLiteral("Plasma creatinine"));
    if (typedUrineCreatinine == 0.0f)
        working::missing(working, QStringLiteral("Urine creatinine"));
    // The empty text becomes "not computed" when FEUrea turns it into a FormulaResult. Leaving
    // here also keeps a zero out of the denominator.
    if (typedPlasmaUrea == 0.0f || typedUrineUrea == 0.0f || typedPlasmaCreatinine == 0.0f ||
        typedUrineCreatinine == 0.0f)
        return QString();

    // Each pair in one unit: urea in mmol/l, creatinine in umol/l.
    const float pu = plasmaUrea.GetValue(0);
    const float uu = urineUrea.GetValue(0);
    const float pcr = plasmaCreatinine.GetValue(0);
    const float ucr = urineCreatinine.GetValue(0);
    working::add(working, working::conversion(QStringLiteral("Plasma urea"), typedPlasmaUrea, plasmaUrea,
                                              input.plasmaUreaUnit, 0, 2));
    working::add(working, working::conversion(QStringLiteral("Urine urea"), typedUrineUrea, urineUrea,
                                              input.urineUreaUnit, 0, 2));
    working::add(working, working::conversion(QStringLiteral("Plasma creatinine"), typedPlasmaCreatinine,
                                              plasmaCreatinine, input.plasmaCreatinineUnit, 0, 1));
    working::add(working, working::conversion(QStringLiteral("Urine creatinine"), typedUrineCreatinine,
                                              urineCreatinine, input.urineCreatinineUnit, 0, 1));
    // Urine urea 200 and plasma creatinine 150 give n = 30000; plasma urea 20 and urine creatinine
    // 5000 give d = 100000. The fraction is 0.3 and the text 30.0.
    const float n = uu * pcr;
    const float d = pu * ucr;
    const float f = n / d;
    const float p = f * 100.0f;
    const QString shown = FormatResult(p, ResultFormat::Fixed1);
    working::add(working, QCoreApplication::translate("Working", "FEUrea = %1 / %2 × 100 = %3 %")
                              .arg(working::fixed(double(n), 1), working::fixed(double(d), 1), shown));
    return shown;
}

} // namespace

FormulaResult FEUrea(const FEUreaInput& input, Working* working)
{
    const QString out = computeFEUrea(input, working);
    working::results(working, {{QStringLiteral("FEUrea"), out, QStringLiteral("%")}});
    working::reference(working, QStringLiteral("Carvounis CP et al. Kidney Int 2002;62:2223-2229"));
    return out;
}

std::optional<Category> FEUreaCategory(double percent)
{
    // NaN has to be caught first: it fails both comparisons below and would otherwise end up in
    // the last band.
    if (!std::isfinite(percent) || percent < 0.0)
        return std::nullopt;
    // Both limits belong to the lower band: exactly 35 is prerenal and exactly 50 indeterminate.
    // The number is compared as passed, so 35.04 is indeterminate although one decimal shows it as
    // 35.0.
    if (percent <= 35.0)
        return Category{QString::fromUtf16(u"Suggests prerenal (\u226435 %)"), Severity::Abnormal};
    if (percent <= 50.0)
        return Category{QString::fromUtf16(u"Indeterminate (35\u201350 %)"), Severity::Borderline};
    return Category{QString::fromUtf16(u"Suggests intrinsic renal (>50 %)"), Severity::Abnormal};
}
