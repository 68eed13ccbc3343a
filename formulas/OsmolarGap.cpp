/*
 * Calculates plasma osmolality from sodium, glucose and urea, and subtracts it from the measured
 * value to give the osmolar gap. Each concentration passes through a quantity record that brings
 * it to mmol/l, and the nitrogen field is read as BUN or urea according to nitrogenChoice. Both
 * results are formatted once, and the same texts go to the caller and to the working.
 */
#include "formulas/OsmolarGap.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>

// With sodium 140, glucose 5 and urea 5 mmol/l and a measured 295, the calculated value is 280 + 5
// + 5 = 290.0 and the gap 5.0. The parameter may share its name with the namespace because a
// using-directive looks up namespace names only.
FormulaResult PlasmaOsmolarGap(const PlasmaOsmolarGapInput& input, Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("Calculated osmolality = 2 \u00D7 Na + glucose + urea (all mmol/l)"));
    equation(working, QStringLiteral("Osmolar gap = measured \u2212 calculated"));
    PlasmaBunResult bun;
    PlasmaUreaResult urea;
    PlasmaGlucoseResult glucose;
    PlasmaSodiumResult sodium;

    const float typedNitrogen = TextToFloat(input.nitrogen);
    // Both branches end with the amount in the urea record, so the sum below need not know which
    // was typed.
    if (input.nitrogenChoice == 0) {
        bun.SetValue(input.bunUnit, typedNitrogen);
        readIn(working, QStringLiteral("BUN"), input.nitrogen, typedNitrogen, bun, input.bunUnit);
        // In mmol/l urea nitrogen and urea are the same molar amount.
        urea.SetValue(0, bun.BunToUrea());
        add(working, QCoreApplication::translate("Working", "Urea = BUN = %1 mmol/l (the same molar amount)")
                         .arg(num(urea.value)));
    } else {
        urea.SetValue(input.ureaUnit, typedNitrogen);
        readIn(working, QStringLiteral("Urea"), input.nitrogen, typedNitrogen, urea, input.ureaUnit);
    }
    const float typedSodium = TextToFloat(input.sodium);
    const float typedGlucose = TextToFloat(input.glucose);
    sodium.SetValue(0, typedSodium);
    glucose.SetValue(input.glucoseUnit, typedGlucose);
    const float measured = TextToFloat(input.measured);
    read(working, QStringLiteral("Sodium"), input.sodium, typedSodium, QStringLiteral("mmol/l"));
    readIn(working, QStringLiteral("Glucose"), input.glucose, typedGlucose, glucose, input.glucoseUnit);
    read(working, QStringLiteral("Measured osmolality"), input.measured, measured, QStringLiteral("mosm/kg"));

    // Unit 0 is mmol/l in all three records; the terms can be added only in that unit.
    const float na = sodium.GetValue(0);
    const float u = urea.GetValue(0);
    const float g = glucose.GetValue(0);
    float calculated = na * 2.0f;
    calculated = calculated + g;
    calculated = calculated + u;
    step(working, QStringLiteral("Calculated"),
         QStringLiteral("2 \u00D7 ") + num(na) + QStringLiteral(" + ") + num(g) + QStringLiteral(" + ") +
             num(u),
         calculated, QStringLiteral("mosm/kg"));
    // The gap uses the unrounded calculated value, not the one shown with one decimal. It keeps
    // its sign: measured 280 against calculated 290 gives -10.0.
    const float gap = measured - calculated;
    step(working, QStringLiteral("Gap"), num(measured) + QStringLiteral(" \u2212 ") + num(calculated), gap,
         QStringLiteral("mosm/kg"));
    using R = PlasmaOsmolarGapResult;
    FormulaResult shown = FormulaResult::named<R>();
    shown.show(R::Calculated, FormatResult(calculated, ResultFormat::Fixed1));
    shown.show(R::Gap, FormatResult(gap, ResultFormat::Fixed1));
    result(working, QStringLiteral("Calculated osmolality"), shown.shown(R::Calculated),
           QStringLiteral("mosm/kg"));
    result(working, QStringLiteral("Osmolar gap"), shown.shown(R::Gap), QStringLiteral("mosm/kg"));
    reference(working, QStringLiteral("Hoffman RS et al. J Toxicol Clin Toxicol 1993;31:81\u201393"));
    return shown;
}

QStringList NitrogenChoices()
{
    // The order is fixed by PlasmaOsmolarGap, which takes index 0 as BUN.
    return {QStringLiteral("BUN"), QStringLiteral("Urea")};
}
