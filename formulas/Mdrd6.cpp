/*
 * Estimates the filtration rate from four powers, a constant and the multipliers for race and sex.
 * Whichever nitrogen measure was typed ends up in one urea nitrogen record, so the arithmetic has
 * a single path. The records then deliver the units the equation expects, and every stage is
 * written to the working as it is computed. Missing input causes no early return; its zero goes
 * through the powers to the formatted text.
 */
#include "formulas/Mdrd6.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>
#include <cmath>

FormulaResult SixVariableGfr(const SixVariableGfrInput& input, Working* working)
{
    using namespace working;
    equation(
        working,
        QStringLiteral(
            "GFR = 170 \u00D7 Cr (mg/dl)^\u22120.999 \u00D7 age^\u22120.176 \u00D7 BUN (mg/dL)^\u22120.170 "
            "\u00D7 albumin (g/dL)^0.318 \u00D7 1.180 (black) \u00D7 0.762 (female)"));
    PlasmaBunResult bun;
    // One text serves both measures, so it is read before the choice decides which record and unit
    // it belongs to.
    const float typedNitrogen = TextToFloat(input.nitrogen);
    if (input.nitrogenChoice == 0) {
        bun.SetValue(input.bunUnit, typedNitrogen);
        readIn(working, QStringLiteral("BUN"), input.nitrogen, typedNitrogen, bun, input.bunUnit);
    } else {
        PlasmaUreaResult urea;
        urea.SetValue(input.ureaUnit, typedNitrogen);
        readIn(working, QStringLiteral("Urea"), input.nitrogen, typedNitrogen, urea, input.ureaUnit);
        // The converted amount is stored under unit 0, mmol/l, whatever unit the urea was typed
        // in. Passing ureaUnit here would mix up two different unit lists.
        bun.SetValue(0, urea.UreaToBun());
        add(working, QCoreApplication::translate("Working", "BUN = urea = %1 mmol/l (the same molar amount)")
                         .arg(num(bun.value)));
    }
    const bool female = input.sex != Sex::Male;
    PlasmaCreatinineResult creatinine;
    const float typedCreatinine = TextToFloat(input.creatinine);
    creatinine.SetValue(input.creatinineUnit, typedCreatinine);
    const float age = TextToFloat(input.age);
    PlasmaAlbuminResult albumin;
    const float typedAlbumin = TextToFloat(input.albumin);
    albumin.SetValue(input.albuminUnit, typedAlbumin);
    read(working, QStringLiteral("Age"), input.age, age, QStringLiteral("years"));
    readIn(working, QStringLiteral("Creatinine"), input.creatinine, typedCreatinine, creatinine,
           input.creatinineUnit);
    readIn(working, QStringLiteral("Albumin"), input.albumin, typedAlbumin, albumin, input.albuminUnit);
    add(working, QCoreApplication::translate("Working", "Sex: %1; black: %2")
                     .arg(female ? QCoreApplication::translate("Working", "female")
                                 : QCoreApplication::translate("Working", "male"),
                          input.black ? QCoreApplication::translate("Working", "yes")
                                      : QCoreApplication::translate("Working", "no")));

    // The equation wants mg/dl creatinine, mg/dL urea nitrogen and g/dL albumin.
    const double c = creatinine.GetValue(2);
    const double b = bun.GetValue(1);
    const double a = albumin.GetValue(1);
    add(working, QCoreApplication::translate("Working", "In the equation's units: Cr %1 mg/dl, BUN %2 mg/dL, "
                                                        "albumin %3 g/dL")
                     .arg(num(float(c)), num(float(b)), num(float(a))));

    // In double; the estimate is rounded to float after the product and after each multiplier.
    double t = std::pow(a, 0.318) * std::pow(b, -0.17);
    t = t * std::pow(static_cast<double>(age), -0.176);
    t = t * std::pow(c, -0.999);
    step(working, QStringLiteral("Product of the powers"),
         num(float(a)) + QStringLiteral("^0.318 \u00D7 ") + num(float(b)) +
             QStringLiteral("^\u22120.17 \u00D7 ") + num(age) + QStringLiteral("^\u22120.176 \u00D7 ") +
             num(float(c)) + QStringLiteral("^\u22120.999"),
         t);
    // With age 50, creatinine 1.0 mg/dl, nitrogen 15 mg/dL and albumin 4 g/dL the product is
    // 0.4926, and times 170 it is 83.74.
    t = t * 170.0;
    float e = static_cast<float>(t);
    step(working, QStringLiteral("\u00D7 170"), num(t / 170.0) + QStringLiteral(" \u00D7 170"), e);
    // Each multiplier rounds back to float, so swapping the two blocks could change the last
    // digits.
    if (input.black) {
        const float before = e;
        e = static_cast<float>(static_cast<double>(e) * 1.18);
        step(working, QStringLiteral("\u00D7 1.18 (black)"), num(before) + QStringLiteral(" \u00D7 1.18"), e);
    }
    if (female) {
        // Kept for the working, as e is overwritten on the next line. In the example above 83.74
        // becomes 63.81, shown as "64".
        const float before = e;
        e = static_cast<float>(static_cast<double>(e) * 0.762);
        step(working, QStringLiteral("\u00D7 0.762 (female)"), num(before) + QStringLiteral(" \u00D7 0.762"),
             e);
    }
    const QString shown = FormatResult(e, ResultFormat::Fixed0);
    result(working, QStringLiteral("GFR"), shown, QStringLiteral("ml/min/1.73m2"));
    reference(working, QStringLiteral("Levey AS et al. Ann Intern Med 1999;130:461\u2013470"));
    return shown;
}
