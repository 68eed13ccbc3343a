#include "calculators/BMIDlg.h"

#include "formulas/BodySize.h"
#include "quantities/NumberText.h"

namespace {
constexpr int kWeight = 1010;
constexpr int kHeight = 1012;
constexpr int kResult = 1110;
} // namespace

const platform::RuntimeClass BMIDlg::classBMIDlg{"BMIDlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

BMIDlg::BMIDlg(QWidget* parent)
    : CalculatorForm(102, parent)
{
    declare({
        .numberPad = 1021,
        .padTargets = {kWeight, kHeight},
        .unitLists = {{1011, weight}, {1013, height}},
        .savedSlots = {weight, height},
        .inputs =
            {
                {.edit = kWeight, .unitList = 1011, .label = "Weight", .feeds = {kResult}},
                {.edit = kHeight, .unitList = 1013, .label = "Height", .feeds = {kResult}},
            },
    });
}

const platform::RuntimeClass* BMIDlg::GetRuntimeClass() const
{
    return &classBMIDlg;
}

const platform::MessageMap* BMIDlg::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &BMIDlg::OnCalculate),
                                              platform::onCommand(cmd::Reset, &BMIDlg::OnReset),
                                          });
    return &map;
}

void BMIDlg::OnCalculate()
{
    showResult(kResult, BodyMassIndex(fieldText(kWeight), weight.selectedUnit, fieldText(kHeight),
                                      height.selectedUnit));
}

void BMIDlg::OnReset()
{
    clearFields({kWeight, kHeight}); // the result stays
}
