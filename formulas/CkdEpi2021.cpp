#include "formulas/CkdEpi2021.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

namespace {

QString computeCkdEpi2021(const CkdEpi2021Input& input, Working* working)
{
    // The working's lines are built only when there is a working: a table of millions of rows has none.
    if (working)
        working::add(working, QString::fromUtf16(
                                  u"eGFRcr = 142 \u00d7 min(Scr/\u03ba, 1)^\u03b1 \u00d7 max(Scr/\u03ba, 1)^"
                                  u"\u22121.200 \u00d7 0.9938^age \u00d7 1.012 [if female]"));
    const float age = TextToFloat(input.age);
    PlasmaCreatinineResult creatinine;
    const float typed = StoreTyped(creatinine, input.creatinineUnit, input.creatinine);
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
    const float kappa = female ? 0.7f : 0.9f;
    const double alpha = female ? -0.241 : -0.302;
    if (working) {
        working::add(working, QStringLiteral("Age ") + working::typed(age) + QStringLiteral(" years"));
        working::add(working, working::conversion(QStringLiteral("Scr"), typed, creatinine,
                                                  input.creatinineUnit, unit::creatinine::mgDl, 3));
        working::add(working, SexName(input.sex) + QString::fromUtf16(u": \u03ba = ") +
                                  working::fixed(double(kappa), 1) + QString::fromUtf16(u", \u03b1 = ") +
                                  working::fixed(alpha, 3));
    }

    const float ratio = scr / kappa;
    const KneeFactors knee = KneeTerm(ratio, alpha, -1.2);
    const float ageFactor = PowerNarrowed(0.9938, static_cast<double>(age));
    float e = 142.0f * knee.low;
    e = e * knee.high;
    e = e * ageFactor;
    if (female)
        e = e * 1.012f;

    const QString shown = FormatResult(e, ResultFormat::Fixed0);
    if (working) {
        working::add(working, QString::fromUtf16(u"Scr/\u03ba = ") + working::fixed(double(ratio), 4));
        working::add(working, QStringLiteral("min term = ") + working::fixed(double(knee.low), 4) +
                                  QStringLiteral(", max term = ") + working::fixed(double(knee.high), 4) +
                                  QStringLiteral(", 0.9938^age = ") + working::fixed(double(ageFactor), 4));
        // Every digit the arithmetic kept: two decimals could print 75.50 beside a shown 75.
        working::add(working, QStringLiteral("eGFR = ") + working::num(e) + QStringLiteral(" = ") + shown +
                                  QStringLiteral(" ml/min/1.73m2"));
    }
    return shown;
}

} // namespace

FormulaResult CkdEpi2021(const CkdEpi2021Input& input, Working* working)
{
    const QString out = computeCkdEpi2021(input, working);
    working::results(working, {{QStringLiteral("eGFR"), out, QStringLiteral("ml/min/1.73m2")}});
    working::reference(working,
                       QStringLiteral("Inker LA et al. N Engl J Med 2021;385:1737-49 (CKD-EPI 2021)"));
    return out;
}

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
        break;
    }
    return {QStringLiteral("KDIGO risk: very high"), Severity::Critical};
}

QString KdigoRiskText(GfrStage g, AlbuminuriaStage a)
{
    static const char* const gNames[] = {"G1", "G2", "G3a", "G3b", "G4", "G5"};
    static const char* const aNames[] = {"A1", "A2", "A3"};
    static const char* const risks[] = {"low risk", "moderately increased risk", "high risk",
                                        "very high risk"};
    return QLatin1String(gNames[static_cast<int>(g)]) + QLatin1Char(' ') +
           QLatin1String(aNames[static_cast<int>(a)]) + QStringLiteral(": ") +
           QLatin1String(risks[static_cast<int>(KdigoRiskOf(g, a))]);
}

AcrUnit AcrUnitOf(int recordUnit)
{
    return recordUnit == 1 ? AcrUnit::MgPerMmol : AcrUnit::MgPerG;
}

KdigoPlace KdigoPlaceOf(const QString& shownEgfr, const QString& acr, int acrUnit, Working* working)
{
    KdigoPlace place;
    if (const std::optional<double> egfr = ShownNumber(shownEgfr))
        place.g = GfrStageOf(*egfr);
    AlbuminCreatinineRatioResult ratio;
    const float typed = StoreTyped(ratio, acrUnit, acr);
    if (typed > 0.0f) {
        place.a = AlbuminuriaStageOf(static_cast<double>(typed), AcrUnitOf(acrUnit));
        working::add(working,
                     working::conversion(QStringLiteral("ACR"), typed, ratio, acrUnit,
                                         acrUnit == unit::acr::mgG ? unit::acr::mgMmol : unit::acr::mgG, 1));
    }
    if (place.g && place.a) {
        place.text = KdigoRiskText(*place.g, *place.a);
        working::add(working, QStringLiteral("KDIGO 2024 heat map: ") + place.text);
    }
    return place;
}
