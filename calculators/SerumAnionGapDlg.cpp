#include "calculators/SerumAnionGapDlg.h"

#include "quantities/NumberText.h"
#include "resources/ElectrolyteIds.h"

namespace ctl = idc::SerumAnionGapDlg;

const platform::RuntimeClass SerumAnionGapDlg::classSerumAnionGapDlg{"SerumAnionGapDlg", 0xFFFF,
                                                                     &platform::Dialog::classDialog, nullptr};

SerumAnionGapDlg::SerumAnionGapDlg(QWidget* parent)
    : CalculatorForm(205, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Sodium, ctl::Chloride, ctl::Bicarbonate},
        .inputs =
            {
                {.edit = ctl::Sodium,
                 .label = "Serum Na",
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumSodium},
                {.edit = ctl::Chloride,
                 .label = "Serum Cl",
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumChloride},
                {.edit = ctl::Bicarbonate,
                 .label = "Serum HCO3",
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kBicarbonate},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = "Serum anion gap",
                 .unit = "mmol/L",
                 .category = &SerumAnionGapCategory},
            },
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
    showResult(ctl::Result, SerumAnionGap(fieldText(ctl::Sodium), fieldText(ctl::Chloride),
                                          fieldText(ctl::Bicarbonate), working()));
}

void SerumAnionGapDlg::OnReset()
{
    // The middle field keeps its text: Reset has always left it alone.
    clearFields({ctl::Sodium, ctl::Bicarbonate, ctl::Result});
}
