#include "formulas/CCorrectedSodiumLipid.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString CorrectedSodiumLipid(QStringView sodium, QStringView triglyceride, int triglycerideUnit)
{
    PlasmaTriglycerideResult triglycerideRecord;
    PlasmaSodiumResult measured;
    triglycerideRecord.SetValue(triglycerideUnit, TextToFloat(triglyceride));
    measured.SetValue(0, TextToFloat(sodium));
    const float na = measured.GetValue(0);
    const float x = triglycerideRecord.GetValue(0); // mmol/l

    const double correctedExact = static_cast<double>(x) * 0.2 + static_cast<double>(na); // double
    PlasmaSodiumResult corrected;
    corrected.SetValue(0, static_cast<float>(correctedExact));
    return FormatResult(corrected.GetValue(0), ResultFormat::Fixed0Blank);
}
