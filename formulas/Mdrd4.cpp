/*
 * Estimates the filtration rate as a product of powers of age and creatinine, then applies the
 * multipliers for race and sex. The inputs are read and logged first, creatinine is brought to
 * mg/dl, and each stage of the arithmetic adds its own line to the working. There is no early
 * return for bad input: infinities and NaN run through to the final formatting.
 */
#include "formulas/Mdrd4.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>
#include <cmath>

FormulaResult FourVariableGfr(const FourVariableGfrInput& input, Working* working)
{
    using namespace working;
    equation(
        working,
        QStringLiteral("GFR = 186 \u00D7 Cr (mg/dl)^\u22121.154 \u00D7 age^\u22120.203 \u00D7 1.21 (black) "
                       "\u00D7 0.742 (female)"));
    // The working and the multiplier below both use this flag, so they agree on an unpicked sex.
    const bool female = input.sex != Sex::Male;
    PlasmaCreatinineResult creatinine;
    const float typedCreatinine = TextToFloat(input.creatinine);
    creatinine.SetValue(input.creatinineUnit, typedCreatinine);
    const float age = TextToFloat(input.age);
    read(working, QStringLiteral("Age"), input.age, age, QStringLiteral("years"));
    readIn(working, QStringLiteral("Creatinine"), input.creatinine, typedCreatinine, creatinine,
           input.creatinineUnit);
    add(working, QCoreApplication::translate("Working", "Sex: %1; black: %2")
                     .arg(female ? QCoreApplication::translate("Working", "female")
                                 : QCoreApplication::translate("Working", "male"),
                          input.black ? QCoreApplication::translate("Working", "yes")
                                      : QCoreApplication::translate("Working", "no")));
    // The constant 186 and the exponent -1.154 hold for mg/dl, whatever unit was typed.
    const double c = creatinine.GetValue(2); // mg/dl
    step(working, QStringLiteral("Creatinine in mg/dl"),
         num(creatinine.value) + QStringLiteral(" \u00D7 ") + num(creatinine.factors[2]), c);

    // In double; the estimate is rounded to float after the product and after each multiplier.
    double t = std::pow(static_cast<double>(age), -0.203) * std::pow(c, -1.154);
    step(working, QStringLiteral("age^\u22120.203 \u00D7 Cr^\u22121.154"),
         num(age) + QStringLiteral("^\u22120.203 \u00D7 ") + num(float(c)) + QStringLiteral("^\u22121.154"),
         t);
    t = t * 186.0;
    float e = static_cast<float>(t);
    // t already includes the 186, so dividing it out recovers the product for display.
    step(working, QStringLiteral("\u00D7 186"), num(t / 186.0) + QStringLiteral(" \u00D7 186"), e);
    if (input.black) {
        const float before = e;
        e = static_cast<float>(static_cast<double>(e) * 1.21);
        step(working, QStringLiteral("\u00D7 1.21 (black)"), num(before) + QStringLiteral(" \u00D7 1.21"), e);
    }
    // At age 50 and 1.0 mg/dl the product is 0.452, times 186 gives 84.07, shown as "84" for a
    // man. For a woman 0.742 brings it to 62.38, shown as "62".
    if (female) {
        const float before = e;
        e = static_cast<float>(static_cast<double>(e) * 0.742);
        step(working, QStringLiteral("\u00D7 0.742 (female)"), num(before) + QStringLiteral(" \u00D7 0.742"),
             e);
    }
    // Whole numbers appear just here; rounding earlier would carry an error through the
    // multipliers.
    const QString shown = FormatResult(e, ResultFormat::Fixed0);
    result(working, QStringLiteral("GFR"), shown, QStringLiteral("ml/min/1.73m2"));
    reference(working,
              QStringLiteral("Levey AS et al. J Am Soc Nephrol 2000;11:155A (abstract); Ann Intern Med "
                             "2006;145:247\u2013254"));
    return shown;
}
