#include "formulas/CMeasuredCreatClearence.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString MeasuredClearance(const MeasuredClearanceInput& input)
{
    const float s = TextToFloat(input.bodySurfaceArea);
    const float v = TextToFloat(input.urineVolume);
    const float t = TextToFloat(input.time);
    PlasmaCreatinineResult plasma;
    plasma.SetValue(input.plasmaCreatinineUnit, TextToFloat(input.plasmaCreatinine));
    PlasmaCreatinineResult urinary;
    urinary.SetValue(input.urinaryCreatinineUnit, TextToFloat(input.urinaryCreatinine));
    GfrResult clearance;
    clearance.SetBodySurfaceArea(s);

    const float u = urinary.GetValue(0); // umol/l
    const float p = plasma.GetValue(0);  // umol/l
    const float n = u * v;
    const float minutes = t * 60.0f;
    const float d = minutes * p;
    const float q = n / d; // ml/min

    clearance.SetValue(0, q);
    const float r = clearance.GetValue(input.clearanceUnit);
    return FormatResult(r, ResultFormat::Fixed1Blank);
}
