#include "formulas/CMicroalbuminuria.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString AlbuminCreatinineRatio(const AlbuminCreatinineInput& input)
{
    PlasmaAlbuminResult albumin;
    albumin.SetValue(input.albuminUnit, TextToFloat(input.albumin));
    PlasmaCreatinineResult creatinine;
    creatinine.SetValue(input.creatinineUnit, TextToFloat(input.creatinine));
    // Micrograms of albumin per milligram of creatinine is mg/g.
    const float a = albumin.GetValue(3);    // ug/dL
    const float c = creatinine.GetValue(2); // mg/dl
    const float r = a / c;
    return FormatResult(r, ResultFormat::Fixed1);
}
