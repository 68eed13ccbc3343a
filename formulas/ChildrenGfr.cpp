/*
 * Turns a child's age, sex, height and creatinine, typed as text, into two eGFR values with one
 * decimal, and writes the steps to an optional working. The public function calls an inner one
 * that may leave early, then appends the result lines and the source whatever the outcome. Inside,
 * missing input is handled first, then unknown units, and then each equation applies its own age
 * range. The two results are independent: one can be shown while the other carries the reason for
 * its absence.
 */
#include "formulas/ChildrenGfr.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>
#include <cmath>

// K is the value at age 12 times a yearly growth. At 12 the exponent is 0 and both growth rates
// give the base, so the curve has no jump there; below 12 the exponent is negative and K is
// smaller. The curve also meets the plateau at 18: 39.0 x 1.045^6 = 50.79 against 50.8, and 36.1 x
// 1.023^6 = 41.38 against 41.4.
double U25K(double age, bool male)
{
    if (age >= 18.0)
        return male ? 50.8 : 41.4;
    const double base = male ? 39.0 : 36.1;
    const double growth = age < 12.0 ? 1.008 : (male ? 1.045 : 1.023);
    return base * std::pow(growth, age - 12.0);
}

namespace {

QString shownGfr(double e)
{
    return std::isfinite(e) ? FormatFixed(e, 1) : QStringLiteral("N/A");
}

} // namespace

namespace {

FormulaResult computeChildrenGfr(const ChildrenGfrInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate("Working",
                                                      "Bedside Schwartz = 0.413 × height (cm) / Scr (mg/dl); "
                                                      "CKiD U25 = K × height (m) / Scr (mg/dl)"));
    const float age = TextToFloat(input.age);
    HeightResult height;
    PlasmaCreatinineResult creatinine;
    const float typedHeight = StoreTyped(height, input.heightUnit, input.height);
    const float typedScr = StoreTyped(creatinine, input.creatinineUnit, input.creatinine);
    const bool sexPicked = input.sex == Sex::Male || input.sex == Sex::Female;
    // The three inputs are tested one by one before the return below, so the working names each
    // missing one and not just the first. Zero counts as missing, which also keeps a zero
    // creatinine out of the divisions.
    if (age == 0.0f)
        working::missing(working, QStringLiteral("Age"));
    if (typedHeight == 0.0f)
        working::missing(working, QStringLiteral("Height"));
    if (typedScr == 0.0f)
        working::missing(working, QStringLiteral("Creatinine"));
    if (age == 0.0f || typedHeight == 0.0f || typedScr == 0.0f)
        return FormulaResult::named<ChildrenGfrResult>();
    // A unit index that a record does not have gives "N/A" for both results, before either value
    // is converted.
    if (!height.hasUnit(input.heightUnit) || !creatinine.hasUnit(input.creatinineUnit)) {
        FormulaResult out = FormulaResult::named<ChildrenGfrResult>();
        out.show(ChildrenGfrResult::Schwartz, QStringLiteral("N/A"));
        out.show(ChildrenGfrResult::U25, QStringLiteral("N/A"));
        return out;
    }

    constexpr int cm = unit::height::cm;
    constexpr int mgDl = unit::creatinine::mgDl;
    const double heightCm = double(height.GetValue(cm));
    const double scr = double(creatinine.GetValue(mgDl));
    working::add(working, QCoreApplication::translate("Working", "Age %1 years").arg(working::typed(age)));
    working::add(working,
                 working::conversion(QStringLiteral("Height"), typedHeight, height, input.heightUnit, cm, 1));
    working::add(working, working::conversion(QStringLiteral("Scr"), typedScr, creatinine,
                                              input.creatinineUnit, mgDl, 3));

    using R = ChildrenGfrResult;
    FormulaResult out = FormulaResult::named<R>();
    // The condition does not stop the computation: at 1.5 years it is set and bedside Schwartz is
    // still shown.
    if (age < 2.0f)
        out.set(ChildrenGfrCondition::UnderTwo);
    // The upper bound is exclusive and ages have decimals, so 17.9 gets a value and 18.0 does not.
    // The reason is stored first because the working line quotes it.
    if (age < 1.0f || age >= 18.0f) {
        out[R::Schwartz].why =
            QCoreApplication::translate("Working", "Bedside Schwartz holds for ages 1 to 17.");
        working::add(working, QCoreApplication::translate("Working", "Bedside Schwartz: not shown, %1")
                                  .arg(out[R::Schwartz].why));
    } else {
        // 120 cm and 0.5 mg/dl give 0.413 x 120 / 0.5 = 99.12, shown as 99.1.
        const double e = 0.413 * heightCm / scr;
        out.show(R::Schwartz, shownGfr(e));
        working::add(working, QCoreApplication::translate(
                                  "Working", "Bedside Schwartz = 0.413 x %1 / %2 = %3 ml/min/1.73m2")
                                  .arg(working::fixed(heightCm, 1), working::fixed(scr, 3),
                                       display::resultText(out.shown(R::Schwartz))));
    }
    if (age < 1.0f || age >= 26.0f) {
        out[R::U25].why = QCoreApplication::translate("Working", "CKiD U25 holds for ages 1 to 25.");
        working::add(working,
                     QCoreApplication::translate("Working", "CKiD U25: not shown, %1").arg(out[R::U25].why));
    } else if (!sexPicked) {
        // Reached only for an age that U25 covers, so the sex is not asked for in vain; the
        // Schwartz result above stays as it is.
        working::missing(working, QStringLiteral("Sex (CKiD U25)"));
    } else {
        const bool male = input.sex == Sex::Male;
        // U25 takes the height in metres. A boy of 10, 140 cm, 0.6 mg/dl: K = 39.0 x 1.008^-2 =
        // 38.38, and 38.38 x 1.40 / 0.6 = 89.6.
        const double k = U25K(double(age), male);
        const double e = k * (heightCm / 100.0) / scr;
        out.show(R::U25, shownGfr(e));
        working::add(working,
                     (male ? QCoreApplication::translate(
                                 "Working", "CKiD U25: K = %1 (male), %1 x %2 / %3 = %4 ml/min/1.73m2")
                           : QCoreApplication::translate(
                                 "Working", "CKiD U25: K = %1 (female), %1 x %2 / %3 = %4 ml/min/1.73m2"))
                         .arg(working::fixed(k, 2), working::fixed(heightCm / 100.0, 3),
                              working::fixed(scr, 3), display::resultText(out.shown(R::U25))));
    }
    return out;
}

} // namespace

FormulaResult ChildrenGfr(const ChildrenGfrInput& input, Working* working)
{
    using R = ChildrenGfrResult;
    const FormulaResult out = computeChildrenGfr(input, working);
    working::results(
        working,
        {{QStringLiteral("Bedside Schwartz"), out.shown(R::Schwartz), QStringLiteral("ml/min/1.73m2")},
         {QStringLiteral("CKiD U25"), out.shown(R::U25), QStringLiteral("ml/min/1.73m2")}});
    working::reference(working,
                       QStringLiteral("Schwartz GJ et al. J Am Soc Nephrol 2009;20:629-37; Pierce CB et "
                                      "al. Kidney Int 2021;99:948-56"));
    return out;
}
