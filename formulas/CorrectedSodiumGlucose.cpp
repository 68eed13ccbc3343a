#include "formulas/CorrectedSodiumGlucose.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult CorrectedSodiumGlucose(QStringView sodium, QStringView glucose, int glucoseUnit,
                                     Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("Corrected Na = Na + 2/7 \u00D7 (glucose (mmol/l) \u2212 5)"));
    PlasmaGlucoseResult glucoseRecord;
    PlasmaSodiumResult measured;
    const float typedGlucose = TextToFloat(glucose);
    const float typedSodium = TextToFloat(sodium);
    glucoseRecord.SetValue(glucoseUnit, typedGlucose);
    measured.SetValue(0, typedSodium);
    read(working, QStringLiteral("Sodium"), sodium, typedSodium, QStringLiteral("mmol/l"));
    readIn(working, QStringLiteral("Glucose"), glucose, typedGlucose, glucoseRecord, glucoseUnit);
    const float na = measured.GetValue(0);
    const float x = glucoseRecord.GetValue(0); // mmol/l

    // Below 5 mmol/l the correction turns negative: an empty glucose lowers the sodium.
    const float excess = x - 5.0f;
    step(working, QStringLiteral("Glucose above 5"), num(x) + QStringLiteral(" \u2212 5"), excess,
         QStringLiteral("mmol/l"));
    const double correctedExact = static_cast<double>(excess) * 0.2857142857142857 // 2/7, double
                                  + static_cast<double>(na);
    step(working, QStringLiteral("Corrected Na"), num(na) + QStringLiteral(" + 2/7 \u00D7 ") + num(excess),
         static_cast<float>(correctedExact), QStringLiteral("mmol/l"));
    PlasmaSodiumResult corrected;
    corrected.SetValue(0, static_cast<float>(correctedExact));
    const QString shown = FormatResult(corrected.GetValue(0), ResultFormat::Fixed0Blank);
    result(working, QStringLiteral("Corrected Na"), shown, QStringLiteral("mmol/l"));
    reference(working,
              QStringLiteral("Katz MA. N Engl J Med 1973;289:843\u2013844 (1.6 mmol/l per 100 mg/dl)"));
    return shown;
}
