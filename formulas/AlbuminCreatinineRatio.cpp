#include "formulas/AlbuminCreatinineRatio.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult AlbuminCreatinineRatio(const AlbuminCreatinineInput& input, Working* working)
{
    using namespace working;
    equation(working,
             QStringLiteral("ACR (mg/g) = urinary albumin (ug/dL) \u00F7 urinary creatinine (mg/dl)"));
    const float typedAlbumin = TextToFloat(input.albumin);
    const float typedCreatinine = TextToFloat(input.creatinine);
    UrineAlbuminResult albumin;
    albumin.SetValue(input.albuminUnit, typedAlbumin);
    PlasmaCreatinineResult creatinine;
    creatinine.SetValue(input.creatinineUnit, typedCreatinine);
    readIn(working, QStringLiteral("Urinary albumin"), input.albumin, typedAlbumin, albumin,
           input.albuminUnit);
    readIn(working, QStringLiteral("Urinary creatinine"), input.creatinine, typedCreatinine, creatinine,
           input.creatinineUnit);
    // Micrograms of albumin per milligram of creatinine is mg/g.
    const float a = albumin.GetValue(3); // ug/dL
    step(working, QStringLiteral("Albumin in ug/dL"),
         num(albumin.value) + QStringLiteral(" \u00D7 ") + num(albumin.factors[3]), a);
    const float c = creatinine.GetValue(2); // mg/dl
    step(working, QStringLiteral("Creatinine in mg/dl"),
         num(creatinine.value) + QStringLiteral(" \u00D7 ") + num(creatinine.factors[2]), c);
    const float r = a / c;
    step(working, QStringLiteral("ACR"), num(a) + QStringLiteral(" \u00F7 ") + num(c), r,
         QStringLiteral("mg/g"));
    AlbuminCreatinineRatioResult ratio;
    ratio.SetValue(0, r);
    const bool perMmol = input.resultUnit == 1;
    const float shownRatio = ratio.GetValue(perMmol ? 1 : 0);
    if (perMmol)
        step(working, QStringLiteral("ACR in mg/mmol (113.12 g/mol creatinine)"),
             num(r) + QStringLiteral(" × ") + num(ratio.factors[1]), shownRatio, QStringLiteral("mg/mmol"));
    const QString shown = FormatResult(shownRatio, ResultFormat::Fixed1);
    result(working, QStringLiteral("ACR"), shown, ratio.unitNames[perMmol ? 1 : 0]);
    reference(working, QStringLiteral("KDIGO 2012 CKD guideline. Kidney Int Suppl 2013;3:1\u2013150"));
    return shown;
}
