#include "formulas/CLevey.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

QString SixVariableGfr(const SixVariableGfrInput& input)
{
    PlasmaBunResult bun;
    if (input.nitrogenChoice == 0) {
        bun.SetValue(input.bunUnit, TextToFloat(input.nitrogen));
    } else {
        PlasmaUreaResult urea;
        urea.SetValue(input.ureaUnit, TextToFloat(input.nitrogen));
        bun.SetValue(0, urea.UreaToBun());
    }
    const bool female = input.gender != 0;
    PlasmaCreatinineResult creatinine;
    creatinine.SetValue(input.creatinineUnit, TextToFloat(input.creatinine));
    const float age = TextToFloat(input.age);
    PlasmaAlbuminResult albumin;
    albumin.SetValue(input.albuminUnit, TextToFloat(input.albumin));

    // The equation wants mg/dl creatinine, mg/dL urea nitrogen and g/dL albumin.
    const double c = creatinine.GetValue(2);
    const double b = bun.GetValue(1);
    const double a = albumin.GetValue(1);

    // In double; the estimate is rounded to float after the product and after each multiplier.
    double t = std::pow(a, 0.318) * std::pow(b, -0.17);
    t = t * std::pow(static_cast<double>(age), -0.176);
    t = t * std::pow(c, -0.999);
    t = t * 170.0;
    float e = static_cast<float>(t);
    if (input.black)
        e = static_cast<float>(static_cast<double>(e) * 1.18);
    if (female)
        e = static_cast<float>(static_cast<double>(e) * 0.762);
    return FormatResult(e, ResultFormat::Fixed0);
}
