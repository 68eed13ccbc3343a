#include "formulas/CCockCroftDlg.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

std::optional<QString> CockcroftClearance(const CockcroftInput& input)
{
    const float age = TextToFloat(input.age);
    WeightResult weightRecord;
    weightRecord.SetValue(input.weightUnit, TextToFloat(input.weight));
    PlasmaCreatinineResult creatinineRecord;
    creatinineRecord.SetValue(input.creatinineUnit, TextToFloat(input.creatinine));
    const float w = weightRecord.value;     // kg
    const float c = creatinineRecord.value; // umol/l
    const bool female = input.gender == 1;

    if (w == 0.0f || c == 0.0f)
        return std::nullopt;

    // The micromole form: 1.23 for men; 1.03 for women is this program's long-standing constant.
    const float k = female ? 1.03f : 1.23f;
    float r = 140.0f - age;
    r = r / c;
    r = r * w;
    r = r * k;
    return FormatResult(r, ResultFormat::Fixed0);
}
