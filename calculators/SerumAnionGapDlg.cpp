#include "calculators/SerumAnionGapDlg.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "resources/ElectrolyteIds.h"

namespace ctl = idc::SerumAnionGapDlg;

const platform::RuntimeClass SerumAnionGapDlg::classSerumAnionGapDlg{"SerumAnionGapDlg", 0xFFFF,
                                                                     &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(SerumAnionGapDlg::classSerumAnionGapDlg, &makeForm<SerumAnionGapDlg>);
} // namespace

SerumAnionGapDlg::SerumAnionGapDlg(QWidget* parent)
    : CalculatorForm(205, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Sodium, ctl::Chloride, ctl::Bicarbonate},
        .inputs =
            {
                {.edit = ctl::Sodium,
                 .label = QStringLiteral("Serum Na"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumSodium,
                 .unit = QStringLiteral("mmol/L")},
                {.edit = ctl::Chloride,
                 .label = QStringLiteral("Serum Cl"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumChloride,
                 .unit = QStringLiteral("mmol/L")},
                {.edit = ctl::Bicarbonate,
                 .label = QStringLiteral("Serum HCO3"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kBicarbonate,
                 .unit = QStringLiteral("mmol/L")},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("Serum anion gap"),
                 .unit = QStringLiteral("mmol/L"),
                 .category = &SerumAnionGapCategory},
            },
    });
}

const platform::RuntimeClass* SerumAnionGapDlg::GetRuntimeClass() const
{
    return &classSerumAnionGapDlg;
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
