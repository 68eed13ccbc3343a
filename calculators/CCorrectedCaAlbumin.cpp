#include "calculators/CCorrectedCaAlbumin.h"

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

namespace {
constexpr int kCalcium = 1089;
constexpr int kAlbumin = 1090;
constexpr int kResult = 1117;
} // namespace

const platform::RuntimeClass CCorrectedCaAlbumin::classCCorrectedCaAlbumin{
    "CCorrectedCaAlbumin", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CCorrectedCaAlbumin::CCorrectedCaAlbumin(QWidget* parent)
    : CalculatorForm(211, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kCalcium, kAlbumin},
        .unitLists = {{1092, calcium}, {1094, correctedCalcium}, {1093, albumin}},
        .savedSlots = {calcium, albumin, correctedCalcium},
    });
}

const platform::RuntimeClass* CCorrectedCaAlbumin::GetRuntimeClass() const
{
    return &classCCorrectedCaAlbumin;
}

const platform::MessageMap* CCorrectedCaAlbumin::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CCorrectedCaAlbumin::OnCalculate),
            platform::onCommand(cmd::Reset, &CCorrectedCaAlbumin::OnReset),
        });
    return &map;
}

void CCorrectedCaAlbumin::OnCalculate()
{
    showResult(kResult,
               CorrectedCalciumAlbumin(fieldText(kCalcium), calcium.selectedUnit, fieldText(kAlbumin),
                                       albumin.selectedUnit, correctedCalcium.selectedUnit));
}

void CCorrectedCaAlbumin::OnReset()
{
    clearFields({kCalcium, kAlbumin, kResult});
}
