/*
 * Computes the adult eGFR from age, sex and creatinine, and places a patient in the KDIGO risk
 * grid. The two halves meet through text: the eGFR as shown is read back as a number for the G
 * stage, and the typed albumin/creatinine ratio gives the A stage. With both stages known, the
 * grid gives the risk, and from it come the box text and, separately, a severity. The lookups
 * index arrays by enumerator value, so the order of the stage and risk enumerators is part of the
 * logic.
 */
#include "formulas/CkdEpi2021.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>

namespace {

// Gives the rounded eGFR as text, or an empty string when an input is missing. The caller adds the
// result line and the source in both cases.
QString computeCkdEpi2021(const CkdEpi2021Input& input, Working* working)
{
    // The working's lines are built only when there is a working: a table of millions of rows has none.
    if (working)
        working::add(working, QCoreApplication::translate(
                                  "Working", "eGFRcr = 142 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^−1.200 × "
                                             "0.9938^age × 1.012 [if female]"));
    const float age = TextToFloat(input.age);
    PlasmaCreatinineResult creatinine;
    const float typed = StoreTyped(creatinine, input.creatinineUnit, input.creatinine);
    // The arithmetic uses the creatinine in mg/dl whatever unit it was typed in, while the test
    // for a missing value below uses the number as typed.
    const float scr = creatinine.GetValue(unit::creatinine::mgDl);

    if (age == 0.0f)
        working::missing(working, QStringLiteral("Age"));
    if (typed == 0.0f)
        working::missing(working, QStringLiteral("Creatinine"));
    if (input.sex == Sex::None)
        working::missing(working, QStringLiteral("Sex"));
    if (age == 0.0f || typed == 0.0f || input.sex == Sex::None)
        return QString();

    const bool female = input.sex == Sex::Female;
    // Kappa is the creatinine at which the curve bends, and alpha is the exponent below that
    // point; both depend on the sex.
    const float kappa = female ? 0.7f : 0.9f;
    const double alpha = female ? -0.241 : -0.302;
    if (working) {
        working::add(working,
                     QCoreApplication::translate("Working", "Age %1 years").arg(working::typed(age)));
        working::add(working, working::conversion(QStringLiteral("Scr"), typed, creatinine,
                                                  input.creatinineUnit, unit::creatinine::mgDl, 3));
        working::add(working, QCoreApplication::translate("Working", "%1: κ = %2, α = %3")
                                  .arg(display::text(display::kList, SexName(input.sex)),
                                       working::fixed(double(kappa), 1), working::fixed(alpha, 3)));
    }

    // At most one of the two power terms differs from 1: below kappa the min term acts, above it
    // the max term. A man of 60 with 1.2 mg/dl has ratio 1.333, min term 1, max term 1.333^-1.2 =
    // 0.708 and age factor 0.689, so 142 x 0.708 x 0.689 = 69.
    const float ratio = scr / kappa;
    const KneeFactors knee = KneeTerm(ratio, alpha, -1.2);
    const float ageFactor = PowerNarrowed(0.9938, static_cast<double>(age));
    // The product is built in float, one factor at a time. Regrouping it or widening it to double
    // can change the last digits, and with them the whole number shown when the value lies close
    // to a half.
    float e = 142.0f * knee.low;
    e = e * knee.high;
    e = e * ageFactor;
    if (female)
        e = e * 1.012f;

    const QString shown = FormatResult(e, ResultFormat::Fixed0);
    if (working) {
        working::add(
            working,
            QCoreApplication::translate("Working", "Scr/κ = %1").arg(working::fixed(double(ratio), 4)));
        working::add(working,
                     QCoreApplication::translate("Working", "min term = %1, max term = %2, 0.9938^age = %3")
                         .arg(working::fixed(double(knee.low), 4), working::fixed(double(knee.high), 4),
                              working::fixed(double(ageFactor), 4)));
        // Every digit the arithmetic kept: two decimals could print 75.50 beside a shown 75.
        working::add(working, QCoreApplication::translate("Working", "eGFR = %1 = %2 ml/min/1.73m2")
                                  .arg(working::num(e), display::resultText(shown)));
    }
    return shown;
}

} // namespace

// The inner function has several exits; adding the result line and the source here gives each of
// them the same ending.
FormulaResult CkdEpi2021(const CkdEpi2021Input& input, Working* working)
{
    const QString out = computeCkdEpi2021(input, working);
    working::results(working, {{QStringLiteral("eGFR"), out, QStringLiteral("ml/min/1.73m2")}});
    working::reference(working,
                       QStringLiteral("Inker LA et al. N Engl J Med 2021;385:1737-49 (CKD-EPI 2021)"));
    return out;
}

// The stages are used directly as row and column, so the rows must follow GfrStage and the columns
// AlbuminuriaStage. G3a with A2 reads row 2, column 1: high.
KdigoRisk KdigoRiskOf(GfrStage g, AlbuminuriaStage a)
{
    using R = KdigoRisk;
    // Rows G1, G2, G3a, G3b, G4, G5; columns A1, A2, A3.
    static constexpr R grid[6][3] = {
        {R::Low, R::Moderate, R::High},          {R::Low, R::Moderate, R::High},
        {R::Moderate, R::High, R::VeryHigh},     {R::High, R::VeryHigh, R::VeryHigh},
        {R::VeryHigh, R::VeryHigh, R::VeryHigh}, {R::VeryHigh, R::VeryHigh, R::VeryHigh},
    };
    return grid[static_cast<int>(g)][static_cast<int>(a)];
}

Category KdigoRiskCategory(KdigoRisk risk)
{
    switch (risk) {
    case KdigoRisk::Low:
        return {QStringLiteral("KDIGO risk: low"), Severity::Normal};
    case KdigoRisk::Moderate:
        return {QStringLiteral("KDIGO risk: moderately increased"), Severity::Borderline};
    case KdigoRisk::High:
        return {QStringLiteral("KDIGO risk: high"), Severity::Abnormal};
    case KdigoRisk::VeryHigh:
        // Very high leaves the switch and shares the final return, so a value outside the
        // enumeration would also get the most severe category.
        break;
    }
    return {QStringLiteral("KDIGO risk: very high"), Severity::Critical};
}

QString KdigoRiskText(GfrStage g, AlbuminuriaStage a)
{
    static const char* const gNames[] = {"G1", "G2", "G3a", "G3b", "G4", "G5"};
    static const char* const aNames[] = {"A1", "A2", "A3"};
    // In the order of KdigoRisk, which indexes it. The macro only marks the words for translation;
    // the lookup happens at each call, so the text follows the language in use then.
    static const char* const risks[] = {
        QT_TRANSLATE_NOOP("Working", "low risk"), QT_TRANSLATE_NOOP("Working", "moderately increased risk"),
        QT_TRANSLATE_NOOP("Working", "high risk"), QT_TRANSLATE_NOOP("Working", "very high risk")};
    return QLatin1String(gNames[static_cast<int>(g)]) + QLatin1Char(' ') +
           QLatin1String(aNames[static_cast<int>(a)]) + QStringLiteral(": ") +
           QCoreApplication::translate("Working", risks[static_cast<int>(KdigoRiskOf(g, a))]);
}

AcrUnit AcrUnitOf(int recordUnit)
{
    // Any index other than 1 is taken as mg/g.
    return recordUnit == 1 ? AcrUnit::MgPerMmol : AcrUnit::MgPerG;
}

KdigoPlace KdigoPlaceOf(const QString& shownEgfr, const QString& acr, int acrUnit, Working* working)
{
    KdigoPlace place;
    // Staging uses the rounded number on display: an eGFR of 59.6 shown as 60 is staged as 60.
    // Text that is not a number leaves the G stage empty.
    if (const std::optional<double> egfr = ShownNumber(shownEgfr))
        place.g = GfrStageOf(*egfr);
    AlbuminCreatinineRatioResult ratio;
    const float typed = StoreTyped(ratio, acrUnit, acr);
    // Zero, negative and NaN values give no A stage. The ratio is staged in the unit it was typed
    // in, so no conversion rounding can move it across a limit; the conversion below, to the other
    // of the two units, serves the working alone.
    if (typed > 0.0f) {
        place.a = AlbuminuriaStageOf(static_cast<double>(typed), AcrUnitOf(acrUnit));
        working::add(working,
                     working::conversion(QStringLiteral("ACR"), typed, ratio, acrUnit,
                                         acrUnit == unit::acr::mgG ? unit::acr::mgMmol : unit::acr::mgG, 1));
    }
    // One stage without the other is still returned, but the text stays empty because the grid
    // needs both.
    if (place.g && place.a) {
        place.text = KdigoRiskText(*place.g, *place.a);
        working::add(working, QCoreApplication::translate("Working", "KDIGO 2024 heat map: %1")
                                  .arg(display::resultText(place.text)));
    }
    return place;
}
