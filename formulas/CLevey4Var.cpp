#include "formulas/CLevey4Var.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

QString FourVariableGfr(const FourVariableGfrInput& input)
{
    const bool female = input.gender != 0;
    PlasmaCreatinineResult creatinine;
    creatinine.SetValue(input.creatinineUnit, TextToFloat(input.creatinine));
    const float age = TextToFloat(input.age);
    const double c = creatinine.GetValue(2); // mg/dl

    // In double; the estimate is rounded to float after the product and after each multiplier.
    double t = std::pow(static_cast<double>(age), -0.203) * std::pow(c, -1.154);
    t = t * 186.0;
    float e = static_cast<float>(t);
    if (input.black)
        e = static_cast<float>(static_cast<double>(e) * 1.21);
    if (female)
        e = static_cast<float>(static_cast<double>(e) * 0.742);
    return FormatResult(e, ResultFormat::Fixed0);
}
