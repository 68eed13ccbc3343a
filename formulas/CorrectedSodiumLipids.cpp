#include "formulas/CorrectedSodiumLipids.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult CorrectedSodiumLipid(QStringView sodium, QStringView triglyceride, int triglycerideUnit,
                                   Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("Corrected Na = Na + 0.2 \u00D7 triglyceride (mmol/l)"));
    PlasmaTriglycerideResult triglycerideRecord;
    PlasmaSodiumResult measured;
    const float typedTriglyceride = TextToFloat(triglyceride);
    const float typedSodium = TextToFloat(sodium);
    triglycerideRecord.SetValue(triglycerideUnit, typedTriglyceride);
    measured.SetValue(0, typedSodium);
    read(working, QStringLiteral("Sodium"), sodium, typedSodium, QStringLiteral("mmol/l"));
    readIn(working, QStringLiteral("Triglyceride"), triglyceride, typedTriglyceride, triglycerideRecord,
           triglycerideUnit);
    const float na = measured.GetValue(0);
    const float x = triglycerideRecord.GetValue(0);                                       // mmol/l
    const double correctedExact = static_cast<double>(x) * 0.2 + static_cast<double>(na); // double
    step(working, QStringLiteral("Corrected Na"), num(na) + QStringLiteral(" + 0.2 \u00D7 ") + num(x),
         static_cast<float>(correctedExact), QStringLiteral("mmol/l"));
    PlasmaSodiumResult corrected;
    corrected.SetValue(0, static_cast<float>(correctedExact));
    const QString shown = FormatResult(corrected.GetValue(0), ResultFormat::Fixed0Blank);
    result(working, QStringLiteral("Corrected Na"), shown, QStringLiteral("mmol/l"));
    reference(working, QStringLiteral("Weisberg LS. Am J Med 1989;86:315\u2013318"));
    return shown;
}
