#include "formulas/CFENa.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString FractionalExcretionOfSodium(const FENaInput& input)
{
    PlasmaCreatinineResult plasmaCreatinine;
    plasmaCreatinine.SetValue(input.plasmaCreatinineUnit, TextToFloat(input.plasmaCreatinine));
    PlasmaSodiumResult plasmaSodium;
    plasmaSodium.SetValue(0, TextToFloat(input.plasmaSodium));
    PlasmaCreatinineResult urinaryCreatinine;
    urinaryCreatinine.SetValue(input.urinaryCreatinineUnit, TextToFloat(input.urinaryCreatinine));
    PlasmaSodiumResult urinarySodium;
    urinarySodium.SetValue(0, TextToFloat(input.urinarySodium));

    const float pcr = plasmaCreatinine.GetValue(0);
    const float pna = plasmaSodium.GetValue(0);
    const float ucr = urinaryCreatinine.GetValue(0);
    const float una = urinarySodium.GetValue(0);
    const float n = pcr * una;
    const float d = ucr * pna;
    const float f = n / d;
    const float p = f * 100.0f;
    // Two decimals: the decision point is 1 %, and whole percents hid which side a value lay on.
    return FormatResult(p, ResultFormat::Fixed2Blank);
}
