#include "formulas/FickCardiacOutput.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult CardiacOutputFick(const FickInput& input, Working* working)
{
    using namespace working;
    equation(
        working,
        QStringLiteral("CO (l/min) = VO2 (ml/min) \u00F7 ((SaO2 \u2212 SvO2) \u00D7 Hb (g/dL) \u00D7 13.4)"));
    const float vo2 = TextToFloat(input.vo2);
    const float typedSa = TextToFloat(input.sao2);
    const float typedSv = TextToFloat(input.svo2);
    const float sa = typedSa * 0.01f;
    const float sv = typedSv * 0.01f;
    PlasmaHemoglobineResult hb;
    const float typedHb = TextToFloat(input.hb);
    hb.SetValue(input.hbUnit, typedHb);
    read(working, QStringLiteral("VO2"), input.vo2, vo2, QStringLiteral("ml/min"));
    readIn(working, QStringLiteral("Hb"), input.hb, typedHb, hb, input.hbUnit);
    read(working, QStringLiteral("SaO2"), input.sao2, typedSa, QStringLiteral("%"));
    read(working, QStringLiteral("SvO2"), input.svo2, typedSv, QStringLiteral("%"));
    const float gramsPerDl = hb.GetValue(0);

    // Oxygen content difference (mL O2 per litre) in double: 1.34 mL O2 per g of haemoglobin x 10 dL/L.
    const float saturationDrop = sa - sv;
    step(working, QStringLiteral("SaO2 \u2212 SvO2"), num(sa) + QStringLiteral(" \u2212 ") + num(sv),
         saturationDrop);
    double content = static_cast<double>(saturationDrop) * static_cast<double>(gramsPerDl);
    content = content * 13.4;
    step(working, QStringLiteral("a\u2013v O2 difference"),
         num(saturationDrop) + QStringLiteral(" \u00D7 ") + num(gramsPerDl) + QStringLiteral(" \u00D7 13.4"),
         content, QStringLiteral("ml O2/l"));
    const float output = static_cast<float>(static_cast<double>(vo2) / content);
    step(working, QStringLiteral("CO"),
         num(vo2) + QStringLiteral(" ml/min \u00F7 ") + num(content) + QStringLiteral(" ml O2/l"), output,
         QStringLiteral("l/min"));
    const auto cite = [working] {
        reference(working,
                  QStringLiteral("Fick A. 1870; LaFarge CG, Miettinen OS. Cardiovasc Res 1970;4:23\u201330"));
    };
    if (input.mode == FickMode::Absolute) {
        const QString shown = FormatResult(output, ResultFormat::Fixed1);
        result(working, QStringLiteral("Cardiac output"), shown, QStringLiteral("l/min"));
        cite();
        return FormulaResult::withValue(shown, double(output));
    }
    const float bsa = TextToFloat(input.bsa);
    read(working, QStringLiteral("BSA"), input.bsa, bsa, QStringLiteral("m2"));
    if (bsa == 0.0f) {
        noResult(working, QStringLiteral("the cardiac index needs the BSA."));
        return FormulaResult::withValue(QString(), 0.0);
    }
    const float index = output / bsa;
    step(working, QStringLiteral("CI"),
         num(output) + QStringLiteral(" l/min \u00F7 ") + num(bsa) + QStringLiteral(" m2"), index,
         QStringLiteral("l/min/m2"));
    const QString shown = FormatResult(index, ResultFormat::Fixed1);
    result(working, QStringLiteral("Cardiac index"), shown, QStringLiteral("l/min/m2"));
    cite();
    return FormulaResult::withValue(shown, double(index));
}
