#include "calculators/UrinaryAnionGapDlg.h"

#include "quantities/NumberText.h"

namespace {
constexpr int kSodium = 1062;
constexpr int kPotassium = 1063;
constexpr int kChloride = 1064;
constexpr int kResult = 1072;
} // namespace

const platform::RuntimeClass UrinaryAnionGapDlg::classUrinaryAnionGapDlg{
    "UrinaryAnionGapDlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

UrinaryAnionGapDlg::UrinaryAnionGapDlg(QWidget* parent)
    : CalculatorForm(204, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kSodium, kPotassium, kChloride},
    });
}

const platform::RuntimeClass* UrinaryAnionGapDlg::GetRuntimeClass() const
{
    return &classUrinaryAnionGapDlg;
}

const platform::MessageMap* UrinaryAnionGapDlg::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &UrinaryAnionGapDlg::OnCalculate),
            platform::onCommand(cmd::Reset, &UrinaryAnionGapDlg::OnReset),
        });
    return &map;
}

void UrinaryAnionGapDlg::OnCalculate()
{
    showResult(kResult, UrinaryAnionGap(fieldText(kSodium), fieldText(kPotassium), fieldText(kChloride)));
}

void UrinaryAnionGapDlg::OnReset()
{
    clearFields({kSodium, kPotassium, kChloride, kResult});
}
