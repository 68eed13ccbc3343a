#include "calculators/UrinaryAnionGapDlg.h"

#include "quantities/NumberText.h"
#include "resources/ElectrolyteIds.h"

namespace ctl = idc::UrinaryAnionGapDlg;

const platform::RuntimeClass UrinaryAnionGapDlg::classUrinaryAnionGapDlg{
    "UrinaryAnionGapDlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

UrinaryAnionGapDlg::UrinaryAnionGapDlg(QWidget* parent)
    : CalculatorForm(204, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Sodium, ctl::Potassium, ctl::Chloride},
        .inputs =
            {
                {.edit = ctl::Sodium,
                 .label = "Urinary Na",
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineSodium},
                {.edit = ctl::Potassium,
                 .label = "Urinary K",
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrinePotassium},
                {.edit = ctl::Chloride,
                 .label = "Urinary Cl",
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineChloride},
            },
        .results =
            {
                {.field = ctl::Result, .label = "Urinary anion gap", .unit = "mmol/L"},
            },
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
    showResult(ctl::Result, UrinaryAnionGap(fieldText(ctl::Sodium), fieldText(ctl::Potassium),
                                            fieldText(ctl::Chloride), working()));
}

void UrinaryAnionGapDlg::OnReset()
{
    clearFields({ctl::Sodium, ctl::Potassium, ctl::Chloride, ctl::Result});
}
