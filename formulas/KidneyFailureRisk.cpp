/*
 * Computes the two kidney failure risks in percent and rates them against referral and care
 * thresholds. The inner computation reads the texts, leaves early on missing input or an unknown
 * unit, then feeds a single exponent to both time spans, so these differ just in their baseline.
 * The public function wraps it and closes the working with results and source, whichever way the
 * computation ended. The category functions stand apart and take a percentage, not the inputs.
 */
#include "formulas/KidneyFailureRisk.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// Baseline survival at 2 and 5 years.
struct Baseline {
    double twoYear;
    double fiveYear;
};
// Lower baselines mean a higher risk for the same patient: with an exponent of 1 the 2-year risk
// is 2.5 % here and 1.7 % elsewhere.
constexpr Baseline kNorthAmerica{0.9750, 0.9240};
constexpr Baseline kElsewhere{0.9832, 0.9365};

QString risk(double baseline, double exponent)
{
    // The baseline raised to the exponent is the chance of staying free of kidney failure, and the
    // risk is the rest. With 0.9750 and an exponent of 4 that is 1 - 0.9037, shown as "9.6". A
    // NaN, as from the logarithm of a negative ACR, ends as "N/A".
    const double r = 100.0 * (1.0 - std::pow(baseline, exponent));
    return std::isfinite(r) ? FormatFixed(r, 1) : QStringLiteral("N/A");
}

} // namespace

namespace {

FormulaResult computeKidneyFailureRisk(const KidneyFailureRiskInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate(
                              "Working", "Risk = 1 − S0^exp(−0.2201 (age/10 − 7.036) + 0.2467 (male "
                                         "− 0.5642) − 0.5567 (eGFR/5 − 7.222) + 0.4510 (ln ACR "
                                         "− 5.137))"));
    const float age = TextToFloat(input.age);
    const float egfr = TextToFloat(input.egfr);
    AlbuminCreatinineRatioResult ratio;
    // The number as typed is kept beside the record, for the test against zero and for the
    // conversion line of the working.
    const float typedAcr = StoreTyped(ratio, input.acrUnit, input.acr);
    // Tested against the valid picks rather than against "none", so any other selection counts as
    // missing too.
    const bool sexPicked = input.sex == Sex::Male || input.sex == Sex::Female;
    const bool regionPicked = input.region == kfre::northAmerica || input.region == kfre::elsewhere;
    // Each gap is reported on its own before the joint return below, so the working names all
    // missing inputs at once, not just the first.
    if (age == 0.0f)
        working::missing(working, QStringLiteral("Age"));
    if (!sexPicked)
        working::missing(working, QStringLiteral("Sex"));
    if (egfr == 0.0f)
        working::missing(working, QStringLiteral("eGFR"));
    if (typedAcr == 0.0f)
        working::missing(working, QStringLiteral("ACR"));
    if (!regionPicked)
        working::missing(working, QStringLiteral("Region"));
    if (age == 0.0f || !sexPicked || egfr == 0.0f || typedAcr == 0.0f || !regionPicked)
        return FormulaResult::named<KidneyFailureRiskResult>();
    // Stands after the missing check, so a blank ACR gives empty results rather than "N/A", and
    // before the conversion, which needs a unit the record knows.
    if (!ratio.hasUnit(input.acrUnit)) {
        FormulaResult out = FormulaResult::named<KidneyFailureRiskResult>();
        out.show(KidneyFailureRiskResult::TwoYear, QStringLiteral("N/A"));
        out.show(KidneyFailureRiskResult::FiveYear, QStringLiteral("N/A"));
        return out;
    }

    constexpr int mgPerG = unit::acr::mgG;
    // The ACR coefficient and its centre 5.137 belong to mg/g. Another unit would shift the
    // logarithm and with it both risks.
    const double acr = double(ratio.GetValue(mgPerG));
    const double male = input.sex == Sex::Male ? 1.0 : 0.0;
    // Age and eGFR lower the sum; male sex and ACR raise it. For a man of 60 with eGFR 30 and ACR
    // 300 mg/g: 0.2280 + 0.1075 + 0.6803 + 0.2556 = 1.2714, so the exponent is 3.566. With the
    // North American baselines the risks are 8.6 % and 24.6 %.
    const double sum = -0.2201 * (double(age) / 10.0 - 7.036) + 0.2467 * (male - 0.5642) -
                       0.5567 * (double(egfr) / 5.0 - 7.222) + 0.4510 * (std::log(acr) - 5.137);
    const double exponent = std::exp(sum);
    const Baseline baseline = input.region == kfre::northAmerica ? kNorthAmerica : kElsewhere;

    working::add(working,
                 (male == 1.0
                      ? QCoreApplication::translate("Working", "Age %1 years, male, eGFR %2 ml/min/1.73m2")
                      : QCoreApplication::translate("Working", "Age %1 years, female, eGFR %2 ml/min/1.73m2"))
                     .arg(working::typed(age), working::typed(egfr)));
    working::add(working, QCoreApplication::translate("Working", "%1, ln ACR = %2")
                              .arg(working::conversion(QStringLiteral("ACR"), typedAcr, ratio, input.acrUnit,
                                                       mgPerG, 1),
                                   working::fixed(std::log(acr), 4)));
    working::add(working, QCoreApplication::translate("Working", "Sum = %1, exp(sum) = %2")
                              .arg(working::fixed(sum, 4), working::fixed(exponent, 4)));
    const QString region = input.region == kfre::northAmerica
                               ? QCoreApplication::translate("Working", "North America")
                               : QCoreApplication::translate("Working", "elsewhere");
    using R = KidneyFailureRiskResult;
    FormulaResult out = FormulaResult::named<R>();
    out.show(R::TwoYear, risk(baseline.twoYear, exponent));
    out.show(R::FiveYear, risk(baseline.fiveYear, exponent));
    // The risks stay in place; the condition is set beside them for the caller. An eGFR of exactly
    // 60 already counts.
    if (egfr >= 60.0f)
        out.set(KidneyFailureRiskCondition::EgfrAbovePopulation);
    // Takes the text already stored in the result, so the working cannot show a differently
    // rounded figure.
    working::add(working, QCoreApplication::translate("Working", "2 years: 1 - %1^%2 = %3 % (%4)")
                              .arg(working::fixed(baseline.twoYear, 4), working::fixed(exponent, 4),
                                   display::resultText(out.shown(R::TwoYear)), region));
    working::add(working, QCoreApplication::translate("Working", "5 years: 1 - %1^%2 = %3 % (%4)")
                              .arg(working::fixed(baseline.fiveYear, 4), working::fixed(exponent, 4),
                                   display::resultText(out.shown(R::FiveYear)), region));
    if (out.has(KidneyFailureRiskCondition::EgfrAbovePopulation))
        working::add(working, QCoreApplication::translate(
                                  "Working", "The equation was made for eGFR below 60 (CKD G3 to G5)."));
    return out;
}

} // namespace

FormulaResult KidneyFailureRisk(const KidneyFailureRiskInput& input, Working* working)
{
    const FormulaResult out = computeKidneyFailureRisk(input, working);
    working::results(
        working,
        {{QStringLiteral("2-year risk"), out.shown(KidneyFailureRiskResult::TwoYear), QStringLiteral("%")},
         {QStringLiteral("5-year risk"), out.shown(KidneyFailureRiskResult::FiveYear), QStringLiteral("%")}});
    working::reference(working, QStringLiteral("Tangri N et al. JAMA 2011;305:1553-9; JAMA 2016;315:164-74"));
    return out;
}

std::optional<Category> KidneyFailureTwoYearCategory(double percent)
{
    // NaN fails the finite test and so gets no category, instead of falling through both
    // comparisons to the mildest one.
    if (!std::isfinite(percent) || percent < 0.0)
        return std::nullopt;
    // The higher threshold must be tested first, as 45 also exceeds 10. Both limits are exclusive:
    // 40.0 is still "Over 10 %", and 10.0 is "10 % or less".
    if (percent > 40.0)
        return Category{QStringLiteral("Over 40 %: prepare for kidney replacement (KDIGO 2024)"),
                        Severity::Critical};
    if (percent > 10.0)
        return Category{QStringLiteral("Over 10 %: multidisciplinary care (KDIGO 2024)"), Severity::Abnormal};
    return Category{QStringLiteral("10 % or less: under the KDIGO 2024 thresholds"), Severity::Note};
}

std::optional<Category> KidneyFailureFiveYearCategory(double percent)
{
    if (!std::isfinite(percent) || percent < 0.0)
        return std::nullopt;
    // Exclusive as well: 5.0 stays under the threshold, 5.1 is over it.
    if (percent > 5.0)
        return Category{QStringLiteral("Over 5 %: refer to nephrology (NICE NG203)"), Severity::Abnormal};
    return Category{QStringLiteral("5 % or less: under the NICE NG203 referral threshold"), Severity::Note};
}
