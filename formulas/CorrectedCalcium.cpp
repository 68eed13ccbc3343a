#include "formulas/CorrectedCalcium.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult CorrectedCalciumAlbumin(QStringView calcium, int calciumUnit, QStringView albumin,
                                      int albuminUnit, int resultUnit, Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("Corrected Ca (mmol/L) = Ca + 0.02 \u00D7 (40 \u2212 albumin (g/l))"));
    PlasmaAlbuminResult albuminRecord;
    PlasmaCalciumResult measured;
    const float typedAlbumin = TextToFloat(albumin);
    const float typedCalcium = TextToFloat(calcium);
    albuminRecord.SetValue(albuminUnit, typedAlbumin);
    measured.SetValue(calciumUnit, typedCalcium);
    readIn(working, QStringLiteral("Calcium"), calcium, typedCalcium, measured, calciumUnit);
    readIn(working, QStringLiteral("Albumin"), albumin, typedAlbumin, albuminRecord, albuminUnit);
    const float ca = measured.GetValue(0);     // mmol/L
    const float a = albuminRecord.GetValue(0); // g/l
    const float deficit = 40.0f - a;
    step(working, QStringLiteral("Albumin below 40"), QStringLiteral("40 \u2212 ") + num(a), deficit,
         QStringLiteral("g/l"));
    const double correctedExact = static_cast<double>(deficit) * 0.02 + static_cast<double>(ca); // double
    step(working, QStringLiteral("Corrected Ca"), num(ca) + QStringLiteral(" + 0.02 \u00D7 ") + num(deficit),
         static_cast<float>(correctedExact), QStringLiteral("mmol/L"));
    PlasmaCalciumResult corrected;
    corrected.SetValue(0, static_cast<float>(correctedExact));
    const float shownValue = corrected.GetValue(resultUnit);
    const QString unit = corrected.unitNames[std::size_t(resultUnit)];
    if (resultUnit != 0)
        step(working, QStringLiteral("In ") + unit,
             num(corrected.value) + QStringLiteral(" \u00D7 ") +
                 num(corrected.factors[std::size_t(resultUnit)]),
             shownValue, unit);
    const QString shown = FormatResult(shownValue, ResultFormat::Fixed2Blank);
    result(working, QStringLiteral("Corrected Ca"), shown, unit);
    reference(working, QStringLiteral("Slope 0.02 mmol/L per g/L of albumin (0.8 mg/dL per g/dL), the usual "
                                      "form of Payne RB et al. Br Med J 1973;4:643\u2013646"));
    return shown;
}
