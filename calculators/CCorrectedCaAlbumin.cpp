#include "calculators/CCorrectedCaAlbumin.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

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
