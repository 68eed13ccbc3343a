#include "formulas/AlbuminCorrectedAnionGap.h"

#include "formulas/EquationSupport.h"
#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>
#include <cmath>

namespace {

FormulaResult computeAnionGapAlbumin(const AnionGapAlbuminInput& input, Working* working)
{
    working::equation(
        working,
        QString::fromUtf16(u"AG = Na \u2212 (Cl + HCO3); corrected AG = AG + 0.25 \u00d7 (40 \u2212 "
                           u"albumin g/l); delta ratio = (corrected AG \u2212 12) / (24 \u2212 HCO3)"));
    const float na = TextToFloat(input.sodium);
    const float cl = TextToFloat(input.chloride);
    const float hco3 = TextToFloat(input.bicarbonate);
    PlasmaAlbuminResult albumin;
    const float typedAlbumin = StoreTyped(albumin, input.albuminUnit, input.albumin);

    using R = AnionGapAlbuminResult;
    FormulaResult out = FormulaResult::named<R>();
    if (na == 0.0f)
        working::missing(working, QStringLiteral("Na"));
    if (cl == 0.0f)
        working::missing(working, QStringLiteral("Cl"));
    if (hco3 == 0.0f)
        working::missing(working, QStringLiteral("HCO3"));
    if (na == 0.0f || cl == 0.0f || hco3 == 0.0f)
        return out;

    const float t = hco3 + cl;
    const float gap = na - t;
    const QString shownGap = FormatResult(gap, ResultFormat::Fixed1);
    out.show(R::Gap, shownGap);
    working::add(working, QStringLiteral("Na ") + working::typed(na) + QStringLiteral(", Cl ") +
                              working::typed(cl) + QStringLiteral(", HCO3 ") + working::typed(hco3) +
                              QStringLiteral(" mmol/l"));
    working::add(working, QStringLiteral("AG = ") + working::typed(na) + QString::fromUtf16(u" \u2212 ") +
                              working::fixed(double(t), 1) + QStringLiteral(" = ") + shownGap +
                              QStringLiteral(" mmol/l"));

    if (typedAlbumin == 0.0f) {
        working::missing(working, QStringLiteral("Albumin (corrected AG and delta ratio)"));
        return out;
    }
    const float alb = albumin.GetValue(0);
    float a = 40.0f - alb;
    a = 0.25f * a;
    const float corrected = gap + a;
    const QString shownCorrected = FormatResult(corrected, ResultFormat::Fixed1);
    out.show(R::Corrected, shownCorrected);
    working::add(working, working::conversion(QStringLiteral("Albumin"), typedAlbumin, albumin,
                                              input.albuminUnit, 0, 1));
    working::add(working,
                 QCoreApplication::translate("Working", "Corrected AG = %1 + 0.25 × (40 − %2) = %3 mmol/l")
                     .arg(out.shown(R::Gap), working::fixed(double(alb), 1), out.shown(R::Corrected)));

    QStringList why;
    if (!(TextToFloat(out.shown(R::Corrected)) > 12.0f))
        why << QCoreApplication::translate("Working", "the corrected gap is not raised (12 or less)");
    if (!(hco3 < 22.0f))
        why << QCoreApplication::translate("Working", "HCO3 is not low (22 or more)");
    if (!why.isEmpty()) {
        out.show(R::Ratio, QStringLiteral("Not applicable"));
        out[R::Ratio].why = QCoreApplication::translate("Working", "Delta ratio not applicable: %1.")
                                .arg(why.join(QStringLiteral("; ")));
        working::add(working, out[R::Ratio].why);
    } else {
        const float n = corrected - 12.0f;
        const float d = 24.0f - hco3;
        const float ratio = n / d;
        out.show(R::Ratio, FormatResult(ratio, ResultFormat::Fixed2));
        working::add(
            working,
            QCoreApplication::translate("Working", "Delta ratio = (%1 − 12) / (24 − %2) = %3 / %4 = %5")
                .arg(out.shown(R::Corrected), working::typed(hco3), working::fixed(double(n), 2),
                     working::fixed(double(d), 2), out.shown(R::Ratio)));
    }
    return out;
}

} // namespace

FormulaResult AnionGapAlbumin(const AnionGapAlbuminInput& input, Working* working)
{
    using R = AnionGapAlbuminResult;
    const FormulaResult out = computeAnionGapAlbumin(input, working);
    working::results(working,
                     {{QStringLiteral("AG"), out.shown(R::Gap), QStringLiteral("mmol/l")},
                      {QStringLiteral("Corrected AG"), out.shown(R::Corrected), QStringLiteral("mmol/l")},
                      {QStringLiteral("Delta ratio"), out.shown(R::Ratio), {}}});
    working::reference(working, QStringLiteral("Figge J et al. Crit Care Med 1998;26:1807-1810"));
    return out;
}

namespace {
Category band(const char16_t* text, Severity severity)
{
    return {QString::fromUtf16(text), severity};
}
} // namespace

std::optional<Category> DeltaRatioCategory(double ratio)
{
    if (!std::isfinite(ratio))
        return std::nullopt;
    if (ratio < 0.4)
        return band(u"Normal-AG (hyperchloraemic) acidosis", Severity::Abnormal);
    if (ratio < 0.8)
        return band(u"Mixed high- and normal-AG acidosis", Severity::Abnormal);
    if (ratio <= 2.0)
        return band(u"High-AG acidosis alone", Severity::Abnormal);
    return band(u"High-AG acidosis + metabolic alkalosis", Severity::Abnormal);
}
