#include "formulas/CCkdEpi2021.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString CkdEpi2021(const CkdEpi2021Input& input, Working* working)
{
    // The working's lines are built only when there is a working: a table of millions of rows has none.
    if (working)
        WorkingLine(working,
                    QString::fromUtf16(u"eGFRcr = 142 \u00d7 min(Scr/\u03ba, 1)^\u03b1 \u00d7 max(Scr/\u03ba, 1)^"
                                       u"\u22121.200 \u00d7 0.9938^age \u00d7 1.012 [if female]"));
    const float age = TextToFloat(input.age);
    PlasmaCreatinineResult creatinine;
    const float typed = StoreTyped(creatinine, input.creatinineUnit, input.creatinine);
    constexpr int mgDl = 2;
    const float scr = creatinine.GetValue(mgDl);

    if (age == 0.0f)
        WorkingMissing(working, QStringLiteral("Age"));
    if (typed == 0.0f)
        WorkingMissing(working, QStringLiteral("Creatinine"));
    if (input.sex != sex::male && input.sex != sex::female)
        WorkingMissing(working, QStringLiteral("Sex"));
    if (age == 0.0f || typed == 0.0f || (input.sex != sex::male && input.sex != sex::female))
        return QString();

    const bool female = input.sex == sex::female;
    const float kappa = female ? 0.7f : 0.9f;
    const double alpha = female ? -0.241 : -0.302;
    if (working) {
        WorkingLine(working, QStringLiteral("Age ") + TypedNumber(age) + QStringLiteral(" years"));
        WorkingLine(working,
                    WorkingConversion(QStringLiteral("Scr"), typed, creatinine, input.creatinineUnit, mgDl, 3));
        WorkingLine(working, (female ? QStringLiteral("Female") : QStringLiteral("Male")) +
                                 QString::fromUtf16(u": \u03ba = ") + WorkingNumber(double(kappa), 1) +
                                 QString::fromUtf16(u", \u03b1 = ") + WorkingNumber(alpha, 3));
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
        WorkingLine(working, QString::fromUtf16(u"Scr/\u03ba = ") + WorkingNumber(double(ratio), 4));
        WorkingLine(working, QStringLiteral("min term = ") + WorkingNumber(double(knee.low), 4) +
                                 QStringLiteral(", max term = ") + WorkingNumber(double(knee.high), 4) +
                                 QStringLiteral(", 0.9938^age = ") + WorkingNumber(double(ageFactor), 4));
        // Every digit the arithmetic kept: two decimals could print 75.50 beside a shown 75.
        WorkingLine(working, QStringLiteral("eGFR = ") + working::num(e) + QStringLiteral(" = ") + shown +
                                 QStringLiteral(" ml/min/1.73m2"));
        WorkingLine(working, QStringLiteral("Inker LA et al. N Engl J Med 2021;385:1737-49 (CKD-EPI 2021)"));
    }
    return shown;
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
        WorkingLine(working,
                    WorkingConversion(QStringLiteral("ACR"), typed, ratio, acrUnit, acrUnit == 0 ? 1 : 0, 1));
    }
    if (place.g && place.a) {
        place.text = KdigoRiskText(*place.g, *place.a);
        WorkingLine(working, QStringLiteral("KDIGO 2024 heat map: ") + place.text);
    }
    return place;
}
