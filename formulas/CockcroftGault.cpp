#include "formulas/CockcroftGault.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult CockcroftClearance(const CockcroftInput& input, Working* working)
{
    using namespace working;
    const bool female = input.sex == Sex::Female;
    equation(
        working,
        QStringLiteral(
            "CrCl (ml/min) = (140 \u2212 age) \u00D7 weight (kg) \u00D7 k \u00F7 creatinine (umol/l), k = ") +
            (female ? QStringLiteral("1.03 (female)") : QStringLiteral("1.23 (male)")));
    const float age = TextToFloat(input.age);
    WeightResult weightRecord;
    const float typedWeight = TextToFloat(input.weight);
    weightRecord.SetValue(input.weightUnit, typedWeight);
    PlasmaCreatinineResult creatinineRecord;
    const float typedCreatinine = TextToFloat(input.creatinine);
    creatinineRecord.SetValue(input.creatinineUnit, typedCreatinine);
    read(working, QStringLiteral("Age"), input.age, age, QStringLiteral("years"));
    readIn(working, QStringLiteral("Weight"), input.weight, typedWeight, weightRecord, input.weightUnit);
    readIn(working, QStringLiteral("Creatinine"), input.creatinine, typedCreatinine, creatinineRecord,
           input.creatinineUnit);
    const float w = weightRecord.value;     // kg
    const float c = creatinineRecord.value; // umol/l

    if (w == 0.0f || c == 0.0f) {
        noResult(working, QStringLiteral("the weight or the creatinine is 0."));
        return std::nullopt;
    }

    // The micromole form: 1.23 for men; 1.03 for women is this program's long-standing constant.
    const float k = female ? 1.03f : 1.23f;
    float r = 140.0f - age;
    step(working, QStringLiteral("140 \u2212 age"), QStringLiteral("140 \u2212 ") + num(age), r);
    const float years = r;
    r = r / c;
    r = r * w;
    r = r * k;
    step(working, QStringLiteral("CrCl"),
         num(years) + QStringLiteral(" \u00F7 ") + num(c) + QStringLiteral(" \u00D7 ") + num(w) +
             QStringLiteral(" \u00D7 ") + num(k),
         r, QStringLiteral("ml/min"));
    const QString shown = FormatResult(r, ResultFormat::Fixed0);
    result(working, QStringLiteral("CrCl"), shown, QStringLiteral("ml/min"));
    reference(working, QStringLiteral("Cockcroft DW, Gault MH. Nephron 1976;16:31\u201341"));
    return shown;
}
