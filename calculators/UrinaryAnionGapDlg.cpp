#include "calculators/UrinaryAnionGapDlg.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "resources/ElectrolyteIds.h"

namespace ctl = idc::UrinaryAnionGapDlg;

const platform::RuntimeClass UrinaryAnionGapDlg::classUrinaryAnionGapDlg{
    "UrinaryAnionGapDlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(UrinaryAnionGapDlg::classUrinaryAnionGapDlg,
                                    &makeForm<UrinaryAnionGapDlg>);
} // namespace

UrinaryAnionGapDlg::UrinaryAnionGapDlg(QWidget* parent)
    : CalculatorForm(204, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Sodium, ctl::Potassium, ctl::Chloride},
        .inputs =
            {
                {.edit = ctl::Sodium,
                 .label = QStringLiteral("Urinary Na"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineSodium,
                 .unit = QStringLiteral("mmol/L")},
                {.edit = ctl::Potassium,
                 .label = QStringLiteral("Urinary K"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrinePotassium,
                 .unit = QStringLiteral("mmol/L")},
                {.edit = ctl::Chloride,
                 .label = QStringLiteral("Urinary Cl"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineChloride,
                 .unit = QStringLiteral("mmol/L")},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("Urinary anion gap"),
                 .unit = QStringLiteral("mmol/L")},
            },
    });
}

const platform::RuntimeClass* UrinaryAnionGapDlg::GetRuntimeClass() const
{
    return &classUrinaryAnionGapDlg;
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
