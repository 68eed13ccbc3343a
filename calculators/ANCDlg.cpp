#include "calculators/ANCDlg.h"

#include "quantities/NumberText.h"

namespace {
constexpr int kTotalWbc = 1048;
constexpr int kPolys = 1049;
constexpr int kBands = 1050;
constexpr int kResult = 1061;
} // namespace

const platform::RuntimeClass ANCDlg::classANCDlg{"ANCDlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

ANCDlg::ANCDlg(QWidget* parent)
    : CalculatorForm(203, parent)
{
    // Fixed units, shown as labels: no unit lists and no saved choices.
    declare({
        .numberPad = 1051,
        .padTargets = {kTotalWbc, kPolys, kBands},
    });
}

const platform::RuntimeClass* ANCDlg::GetRuntimeClass() const
{
    return &classANCDlg;
}

const platform::MessageMap* ANCDlg::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &ANCDlg::OnCalculate),
                                              platform::onCommand(cmd::Reset, &ANCDlg::OnReset),
                                          });
    return &map;
}

void ANCDlg::OnCalculate()
{
    showResult(kResult, AbsoluteNeutrophilCount(fieldText(kTotalWbc), fieldText(kPolys), fieldText(kBands)));
}

void ANCDlg::OnReset()
{
    clearFields({kTotalWbc, kPolys, kBands}); // the result stays
}
