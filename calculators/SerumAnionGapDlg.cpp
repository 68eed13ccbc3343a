#include "calculators/SerumAnionGapDlg.h"

#include "quantities/NumberText.h"

namespace {
constexpr int kSodium = 1076;
constexpr int kChloride = 1075;
constexpr int kBicarbonate = 1074;
constexpr int kResult = 1072;
} // namespace

const platform::RuntimeClass SerumAnionGapDlg::classSerumAnionGapDlg{"SerumAnionGapDlg", 0xFFFF,
                                                                     &platform::Dialog::classDialog, nullptr};

SerumAnionGapDlg::SerumAnionGapDlg(QWidget* parent)
    : CalculatorForm(205, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kSodium, kChloride, kBicarbonate},
    });
}

const platform::RuntimeClass* SerumAnionGapDlg::GetRuntimeClass() const
{
    return &classSerumAnionGapDlg;
}

const platform::MessageMap* SerumAnionGapDlg::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &SerumAnionGapDlg::OnCalculate),
            platform::onCommand(cmd::Reset, &SerumAnionGapDlg::OnReset),
        });
    return &map;
}

void SerumAnionGapDlg::OnCalculate()
{
    showResult(kResult, SerumAnionGap(fieldText(kSodium), fieldText(kChloride), fieldText(kBicarbonate)));
}

void SerumAnionGapDlg::OnReset()
{
    // The middle field keeps its text: Reset has always left it alone.
    clearFields({kSodium, kBicarbonate, kResult});
}
