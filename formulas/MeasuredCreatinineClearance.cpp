/*
 * Computes creatinine clearance from a timed urine collection, and on request scales it to body
 * surface. All texts are read and logged first, then both concentrations are brought to one unit
 * and the quotient is built up in steps that the working shows. The clearance record does the
 * final scaling, so it must know the surface area before its value is read.
 */
#include "formulas/MeasuredCreatinineClearance.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>

FormulaResult MeasuredClearance(const MeasuredClearanceInput& input, Working* working)
{
    using namespace working;
    equation(
        working,
        QStringLiteral("Clearance (ml/min) = urinary Cr \u00D7 volume \u00F7 (time (min) \u00D7 plasma Cr)"));
    const float s = TextToFloat(input.bodySurfaceArea);
    const float v = TextToFloat(input.urineVolume);
    const float t = TextToFloat(input.time);
    const float typedPlasma = TextToFloat(input.plasmaCreatinine);
    const float typedUrinary = TextToFloat(input.urinaryCreatinine);
    PlasmaCreatinineResult plasma;
    plasma.SetValue(input.plasmaCreatinineUnit, typedPlasma);
    PlasmaCreatinineResult urinary;
    urinary.SetValue(input.urinaryCreatinineUnit, typedUrinary);
    read(working, QStringLiteral("Time"), input.time, t, QStringLiteral("hours"));
    read(working, QStringLiteral("Urine volume"), input.urineVolume, v, QStringLiteral("ml"));
    readIn(working, QStringLiteral("Urinary Cr"), input.urinaryCreatinine, typedUrinary, urinary,
           input.urinaryCreatinineUnit);
    readIn(working, QStringLiteral("Plasma Cr"), input.plasmaCreatinine, typedPlasma, plasma,
           input.plasmaCreatinineUnit);
    read(working, QStringLiteral("BSA"), input.bodySurfaceArea, s, QStringLiteral("m2"));
    GfrResult clearance;
    // Has to precede the GetValue below: the factor of unit 1 is 1.72 divided by this area.
    clearance.SetBodySurfaceArea(s);

    // Both concentrations must share a unit so that it cancels in the quotient and leaves ml/min.
    const float u = urinary.GetValue(0); // umol/l
    const float p = plasma.GetValue(0);  // umol/l
    const float n = u * v;
    step(working, QStringLiteral("Urinary Cr \u00D7 volume"), num(u) + QStringLiteral(" \u00D7 ") + num(v),
         n);
    // The collection time is typed in hours, the clearance is per minute.
    const float minutes = t * 60.0f;
    step(working, QStringLiteral("Time in minutes"), num(t) + QStringLiteral(" \u00D7 60"), minutes);
    const float d = minutes * p;
    step(working, QStringLiteral("Minutes \u00D7 plasma Cr"),
         num(minutes) + QStringLiteral(" \u00D7 ") + num(p), d);
    // With 10000 umol/l in 1440 ml over 24 hours and 100 umol/l in plasma: 14400000 / (1440 × 100)
    // = 100 ml/min. A zero time or plasma value makes d zero, and the quotient infinity or NaN.
    const float q = n / d; // ml/min
    step(working, QStringLiteral("Clearance"), num(n) + QStringLiteral(" \u00F7 ") + num(d), q,
         QStringLiteral("ml/min"));

    clearance.SetValue(0, q);
    const float r = clearance.GetValue(input.clearanceUnit);
    // Unit 0 is q itself and needs no extra line. For unit 1, 100 ml/min at 2.0 m2 becomes 86.
    if (input.clearanceUnit == 1)
        step(working, QStringLiteral("Per 1.72 m2"),
             QCoreApplication::translate("Working", "%1 × 1.72 ÷ %2 (factor %3)")
                 .arg(num(q), num(s), num(clearance.factors[1])),
             r, QStringLiteral("ml/min/1.72m2"));
    const QString shown = FormatResult(r, ResultFormat::Fixed1Blank);
    // Mapping the choice to 0 or 1 keeps the index within the two names.
    result(working, QStringLiteral("Clearance"), shown,
           clearance.unitNames[std::size_t(input.clearanceUnit == 1 ? 1 : 0)]);
    reference(working, QStringLiteral("KDIGO 2012 CKD guideline. Kidney Int Suppl 2013;3:1\u2013150"));
    return shown;
}
