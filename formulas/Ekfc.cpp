#include "formulas/Ekfc.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>
#include <cmath>

double EkfcQ(double age, bool male)
{
    if (age > 25.0)
        return male ? 80.0 : 62.0;
    const double a = age;
    const double lnQ =
        male ? 3.200 + 0.259 * a - 0.543 * std::log(a) - 0.00763 * a * a + 0.0000790 * a * a * a
             : 3.080 + 0.177 * a - 0.223 * std::log(a) - 0.00596 * a * a + 0.0000686 * a * a * a;
    return std::exp(lnQ);
}

namespace {

FormulaResult computeEkfc(const EkfcInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate(
                              "Working", "eGFR = 107.3 × (Scr/Q)^−α × 0.990^(age − 40) [above 40], α = 0.322 "
                                         "if Scr/Q < 1, else 1.132"));
    const float age = TextToFloat(input.age);
    PlasmaCreatinineResult creatinine;
    const float typed = StoreTyped(creatinine, input.creatinineUnit, input.creatinine);
    const bool sexPicked = input.sex == Sex::Male || input.sex == Sex::Female;
    if (age == 0.0f)
        working::missing(working, QStringLiteral("Age"));
    if (typed == 0.0f)
        working::missing(working, QStringLiteral("Creatinine"));
    if (!sexPicked)
        working::missing(working, QStringLiteral("Sex"));
    if (age == 0.0f || typed == 0.0f || !sexPicked)
        return {};
    if (age < 2.0f) {
        working::add(working, QCoreApplication::translate(
                                  "Working", "No result: the equation holds from 2 years of age."));
        FormulaResult out;
        out.set(EkfcCondition::UnderTwo);
        return out;
    }
    if (!creatinine.hasUnit(input.creatinineUnit))
        return QStringLiteral("N/A");

    constexpr int umolL = unit::creatinine::umolL;
    const bool male = input.sex == Sex::Male;
    const double scr = double(creatinine.GetValue(umolL));
    const double q = EkfcQ(double(age), male);
    const double ratio = scr / q;
    const double alpha = ratio < 1.0 ? 0.322 : 1.132;
    const double ageFactor = age > 40.0f ? std::pow(0.990, double(age) - 40.0) : 1.0;
    const double e = 107.3 * std::pow(ratio, -alpha) * ageFactor;

    working::add(working, (male ? QCoreApplication::translate("Working", "Age %1 years, male")
                                : QCoreApplication::translate("Working", "Age %1 years, female"))
                              .arg(working::typed(age)));
    working::add(working, working::conversion(QStringLiteral("Scr"), typed, creatinine, input.creatinineUnit,
                                              umolL, 1));
    working::add(working, (age > 25.0f ? QCoreApplication::translate("Working", "Q = %1 umol/l (adult)")
                                       : QCoreApplication::translate(
                                             "Working", "Q = %1 umol/l (from the age, 2 to 25 years)"))
                              .arg(working::fixed(q, 1)));
    working::add(working,
                 QCoreApplication::translate("Working", "Scr/Q = %1, α = %2, age factor = %3")
                     .arg(working::fixed(ratio, 4), working::fixed(alpha, 3), working::fixed(ageFactor, 4)));
    const QString shown = std::isfinite(e) ? FormatFixed(e, 0) : QStringLiteral("N/A");
    working::add(working, QCoreApplication::translate("Working", "eGFR = %1 = %2 ml/min/1.73m2")
                              .arg(working::fixed(e, 2), display::resultText(shown)));
    return shown;
}

} // namespace

FormulaResult Ekfc(const EkfcInput& input, Working* working)
{
    const FormulaResult out = computeEkfc(input, working);
    working::results(working, {{QStringLiteral("eGFR"), out.shown(), QStringLiteral("ml/min/1.73m2")}});
    working::reference(working, QStringLiteral("Pottel H et al. Ann Intern Med 2021;174:183-91 (EKFC)"));
    return out;
}
