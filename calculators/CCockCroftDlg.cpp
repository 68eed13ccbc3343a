#include "calculators/CCockCroftDlg.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/RenalIds.h"

namespace ctl = idc::CCockCroftDlg;

const platform::RuntimeClass CCockCroftDlg::classCCockCroftDlg{"CCockCroftDlg", 0xFFFF,
                                                               &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CCockCroftDlg::classCCockCroftDlg, &makeForm<CCockCroftDlg>);
} // namespace

CCockCroftDlg::CCockCroftDlg(QWidget* parent)
    : EquationForm(202, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Weight, ctl::Creatinine},
        .unitLists = {{ctl::WeightUnits, weight}, {ctl::CreatinineUnits, creatinine}},
        .savedSlots = {weight, creatinine},
        .inputs =
            {
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kAdultAge,
                 .unit = QStringLiteral("Years")},
                {.edit = ctl::Weight,
                 .unitList = ctl::WeightUnits,
                 .label = QStringLiteral("Weight"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kWeight},
                {.edit = ctl::Creatinine,
                 .unitList = ctl::CreatinineUnits,
                 .label = QStringLiteral("Plasma creatinine"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumCreatinine},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("CrCl"),
                 .unit = QStringLiteral("ml/min"),
                 .category = &CockcroftCategory},
            },
        .choices = {genderList(ctl::Gender)},
    });
}

const platform::RuntimeClass* CCockCroftDlg::GetRuntimeClass() const
{
    return &classCCockCroftDlg;
}

void CCockCroftDlg::OnInitForm()
{
    // No handler: the list is read at Calculate.
    fillSexList(ctl::Gender);
}

void CCockCroftDlg::OnCalculate()
{
    const Sex sex = pickedSex(ctl::Gender);
    if (sex == Sex::None) {
        showResult(ctl::Result, std::nullopt);
        return;
    }
    showResult(ctl::Result, CockcroftClearance(
                                {
                                    .age = fieldText(ctl::Age),
                                    .weight = fieldText(ctl::Weight),
                                    .creatinine = fieldText(ctl::Creatinine),
                                    .weightUnit = weight.selectedUnit,
                                    .creatinineUnit = creatinine.selectedUnit,
                                    .sex = sex,
                                },
                                working()));
}

void CCockCroftDlg::OnReset()
{
    clearFields({ctl::Age, ctl::Weight, ctl::Creatinine, ctl::Result});
}
