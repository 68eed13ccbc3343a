#include "calculators/ANCDlg.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "resources/CardioIds.h"

namespace ctl = idc::ANCDlg;

const platform::RuntimeClass ANCDlg::classANCDlg{"ANCDlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(ANCDlg::classANCDlg, &makeForm<ANCDlg>);
} // namespace

ANCDlg::ANCDlg(QWidget* parent)
    : CalculatorForm(203, parent)
{
    // Fixed units, shown as labels: no unit lists and no saved choices.
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::TotalWbc, ctl::Polys, ctl::Bands},
        .inputs =
            {
                {.edit = ctl::TotalWbc,
                 .label = QStringLiteral("Total WBC"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kWhiteCellCount},
                {.edit = ctl::Polys,
                 .label = QStringLiteral("Polys"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kDifferential},
                {.edit = ctl::Bands,
                 .label = QStringLiteral("Bands"),
                 .plausible = &plausible::kDifferential},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("ANC"),
                 .unit = QStringLiteral("c/mm3"),
                 .category = &NeutrophilCategory},
            },
    });
}

const platform::RuntimeClass* ANCDlg::GetRuntimeClass() const
{
    return &classANCDlg;
}

void ANCDlg::OnCalculate()
{
    showResult(ctl::Result, AbsoluteNeutrophilCount(fieldText(ctl::TotalWbc), fieldText(ctl::Polys),
                                                    fieldText(ctl::Bands), working()));
}

void ANCDlg::OnReset()
{
    clearFields({ctl::TotalWbc, ctl::Polys, ctl::Bands}); // the result stays
}
