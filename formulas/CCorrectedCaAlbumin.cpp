#include "formulas/CCorrectedCaAlbumin.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString CorrectedCalciumAlbumin(QStringView calcium, int calciumUnit, QStringView albumin, int albuminUnit,
                                int resultUnit)
{
    PlasmaAlbuminResult albuminRecord;
    PlasmaCalciumResult measured;
    albuminRecord.SetValue(albuminUnit, TextToFloat(albumin));
    measured.SetValue(calciumUnit, TextToFloat(calcium));
    const float ca = measured.GetValue(0);     // mmol/L
    const float a = albuminRecord.GetValue(0); // g/l

    const float deficit = 40.0f - a;
    const double correctedExact = static_cast<double>(deficit) * 0.02 + static_cast<double>(ca); // double
    PlasmaCalciumResult corrected;
    corrected.SetValue(0, static_cast<float>(correctedExact));
    return FormatResult(corrected.GetValue(resultUnit), ResultFormat::Fixed2Blank);
}
