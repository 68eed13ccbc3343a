#include "formulas/CChildrenGfr.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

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

ChildrenGfrOutput ChildrenGfr(const ChildrenGfrInput& input, Working* working)
{
    WorkingLine(working, QString::fromUtf16(u"Bedside Schwartz = 0.413 \u00d7 height (cm) / Scr (mg/dl); "
                                            u"CKiD U25 = K \u00d7 height (m) / Scr (mg/dl)"));
    const float age = TextToFloat(input.age);
    HeightResult height;
    PlasmaCreatinineResult creatinine;
    const float typedHeight = StoreTyped(height, input.heightUnit, input.height);
    const float typedScr = StoreTyped(creatinine, input.creatinineUnit, input.creatinine);
    const bool sexPicked = input.sex == sex::male || input.sex == sex::female;
    if (age == 0.0f)
        WorkingMissing(working, QStringLiteral("Age"));
    if (typedHeight == 0.0f)
        WorkingMissing(working, QStringLiteral("Height"));
    if (typedScr == 0.0f)
        WorkingMissing(working, QStringLiteral("Creatinine"));
    if (age == 0.0f || typedHeight == 0.0f || typedScr == 0.0f)
        return {};
    if (!height.hasUnit(input.heightUnit) || !creatinine.hasUnit(input.creatinineUnit))
        return {.schwartz = QStringLiteral("N/A"), .u25 = QStringLiteral("N/A")};

    constexpr int cm = 0;
    constexpr int mgDl = 2;
    const double heightCm = double(height.GetValue(cm));
    const double scr = double(creatinine.GetValue(mgDl));
    WorkingLine(working, QStringLiteral("Age ") + TypedNumber(age) + QStringLiteral(" years"));
    WorkingLine(working,
                WorkingConversion(QStringLiteral("Height"), typedHeight, height, input.heightUnit, cm, 1));
    WorkingLine(working, WorkingConversion(QStringLiteral("Scr"), typedScr, creatinine, input.creatinineUnit,
                                           mgDl, 3));

    ChildrenGfrOutput out;
    out.underTwo = age < 2.0f;
    if (age < 1.0f || age >= 18.0f) {
        out.schwartzAge = QStringLiteral("Bedside Schwartz holds for ages 1 to 17.");
        WorkingLine(working, QStringLiteral("Bedside Schwartz: not shown, ") + out.schwartzAge);
    } else {
        const double e = 0.413 * heightCm / scr;
        out.schwartz = shownGfr(e);
        WorkingLine(working, QStringLiteral("Bedside Schwartz = 0.413 x ") + WorkingNumber(heightCm, 1) +
                                 QStringLiteral(" / ") + WorkingNumber(scr, 3) + QStringLiteral(" = ") +
                                 out.schwartz + QStringLiteral(" ml/min/1.73m2"));
    }
    if (age < 1.0f || age >= 26.0f) {
        out.u25Age = QStringLiteral("CKiD U25 holds for ages 1 to 25.");
        WorkingLine(working, QStringLiteral("CKiD U25: not shown, ") + out.u25Age);
    } else if (!sexPicked) {
        WorkingMissing(working, QStringLiteral("Sex (CKiD U25)"));
    } else {
        const bool male = input.sex == sex::male;
        const double k = U25K(double(age), male);
        const double e = k * (heightCm / 100.0) / scr;
        out.u25 = shownGfr(e);
        WorkingLine(working, QStringLiteral("CKiD U25: K = ") + WorkingNumber(k, 2) +
                                 (male ? QStringLiteral(" (male)") : QStringLiteral(" (female)")) +
                                 QStringLiteral(", ") + WorkingNumber(k, 2) + QStringLiteral(" x ") +
                                 WorkingNumber(heightCm / 100.0, 3) + QStringLiteral(" / ") +
                                 WorkingNumber(scr, 3) + QStringLiteral(" = ") + out.u25 +
                                 QStringLiteral(" ml/min/1.73m2"));
    }
    WorkingLine(working,
                QStringLiteral("Schwartz GJ et al. J Am Soc Nephrol 2009;20:629-37; Pierce CB et al. "
                               "Kidney Int 2021;99:948-56"));
    return out;
}
