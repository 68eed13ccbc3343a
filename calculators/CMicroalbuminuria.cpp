#include "calculators/CMicroalbuminuria.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {
constexpr int kAlbumin = 1089;
constexpr int kCreatinine = 1090;
constexpr int kResult = 1135;
} // namespace

const platform::RuntimeClass CMicroalbuminuria::classCMicroalbuminuria{
    "CMicroalbuminuria", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CMicroalbuminuria::CMicroalbuminuria(QWidget* parent)
    : CalculatorForm(218, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kAlbumin, kCreatinine},
        .unitLists = {{1092, creatinine}, {1094, albumin}},
        .savedSlots = {albumin, creatinine},
    });
}

const platform::RuntimeClass* CMicroalbuminuria::GetRuntimeClass() const
{
    return &classCMicroalbuminuria;
}

const platform::MessageMap* CMicroalbuminuria::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CMicroalbuminuria::OnCalculate),
            platform::onCommand(cmd::Reset, &CMicroalbuminuria::OnReset),
        });
    return &map;
}

void CMicroalbuminuria::OnCalculate()
{
    showResult(kResult, AlbuminCreatinineRatio({
                            .albumin = fieldText(kAlbumin),
                            .creatinine = fieldText(kCreatinine),
                            .albuminUnit = albumin.selectedUnit,
                            .creatinineUnit = creatinine.selectedUnit,
                        }));
}

void CMicroalbuminuria::OnReset()
{
    clearFields({kAlbumin, kCreatinine, kResult});
}
