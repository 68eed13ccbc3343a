/*
 * Computes the sodium excretion percentage in single precision and writes each step to the working
 * as it goes. The typed texts become numbers, the numbers go into unit records, and the records
 * give all values back in unit 0 for two products, a division and a scaling to percent. The
 * formatted text is both the working's result line and the returned value.
 */
#include "formulas/FractionalExcretionSodium.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult FractionalExcretionOfSodium(const FENaInput& input, Working* working)
{
    using namespace working;
    equation(working,
             QStringLiteral(
                 "FENa (%) = (plasma Cr \u00D7 urinary Na) \u00F7 (urinary Cr \u00D7 plasma Na) \u00D7 100"));
    const float typedPcr = TextToFloat(input.plasmaCreatinine);
    const float typedPna = TextToFloat(input.plasmaSodium);
    const float typedUcr = TextToFloat(input.urinaryCreatinine);
    const float typedUna = TextToFloat(input.urinarySodium);
    // Plasma and urine creatinine share one record type, so after reading both in unit 0 their
    // units cancel in the ratio, even when they were typed in different units.
    PlasmaCreatinineResult plasmaCreatinine;
    plasmaCreatinine.SetValue(input.plasmaCreatinineUnit, typedPcr);
    PlasmaSodiumResult plasmaSodium;
    plasmaSodium.SetValue(0, typedPna);
    PlasmaCreatinineResult urinaryCreatinine;
    urinaryCreatinine.SetValue(input.urinaryCreatinineUnit, typedUcr);
    PlasmaSodiumResult urinarySodium;
    urinarySodium.SetValue(0, typedUna);
    read(working, QStringLiteral("Plasma Na"), input.plasmaSodium, typedPna, QStringLiteral("mmol/l"));
    readIn(working, QStringLiteral("Plasma Cr"), input.plasmaCreatinine, typedPcr, plasmaCreatinine,
           input.plasmaCreatinineUnit);
    read(working, QStringLiteral("Urinary Na"), input.urinarySodium, typedUna, QStringLiteral("mmol/l"));
    readIn(working, QStringLiteral("Urinary Cr"), input.urinaryCreatinine, typedUcr, urinaryCreatinine,
           input.urinaryCreatinineUnit);

    const float pcr = plasmaCreatinine.GetValue(0);
    const float pna = plasmaSodium.GetValue(0);
    const float ucr = urinaryCreatinine.GetValue(0);
    const float una = urinarySodium.GetValue(0);
    // With plasma Cr 100, urinary Na 20, urinary Cr 5000 and plasma Na 140, all in unit 0, n is
    // 2000 and d is 700000; the fraction 0.002857 becomes 0.2857 and shows as 0.29.
    const float n = pcr * una;
    step(working, QStringLiteral("Plasma Cr \u00D7 urinary Na"),
         num(pcr) + QStringLiteral(" \u00D7 ") + num(una), n);
    const float d = ucr * pna;
    step(working, QStringLiteral("Urinary Cr \u00D7 plasma Na"),
         num(ucr) + QStringLiteral(" \u00D7 ") + num(pna), d);
    // No input is tested for zero before this point, so a zero d gives infinity or NaN, which goes
    // on to FormatResult.
    const float f = n / d;
    step(working, QStringLiteral("Fraction"), num(n) + QStringLiteral(" \u00F7 ") + num(d), f);
    const float p = f * 100.0f;
    step(working, QStringLiteral("FENa"), num(f) + QStringLiteral(" \u00D7 100"), p, QStringLiteral("%"));
    // Two decimals: the decision point is 1 %, and whole percents hid which side a value lay on.
    const QString shown = FormatResult(p, ResultFormat::Fixed2Blank);
    result(working, QStringLiteral("FENa"), shown, QStringLiteral("%"));
    reference(working, QStringLiteral("Espinel CH. JAMA 1976;236:579\u2013581"));
    return shown;
}
