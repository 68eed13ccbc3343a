#include "calculators/CLevey4Var.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/RenalIds.h"

#include <QCheckBox>
#include <cmath>

namespace ctl = idc::CLevey4Var;

const platform::RuntimeClass CLevey4Var::classCLevey4Var{"CLevey4Var", 0xFFFF, &platform::Dialog::classDialog,
                                                         nullptr};

namespace {
const FormRegistration registration(CLevey4Var::classCLevey4Var, &makeForm<CLevey4Var>);
} // namespace

CLevey4Var::CLevey4Var(QWidget* parent)
    : EquationForm(221, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Creatinine},
        .unitLists = {{ctl::CreatinineUnits, creatinine}},
        .savedSlots = {creatinine},
        .inputs =
            {
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kAdultAge,
                 .unit = QStringLiteral("Years")},
                {.edit = ctl::Creatinine,
                 .unitList = ctl::CreatinineUnits,
                 .label = QStringLiteral("Plasma creatinine"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumCreatinine},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("GFR"),
                 .unit = QStringLiteral("ml/min/1.73m2"),
                 .category = &GfrCategory},
            },
        .choices = {genderList(ctl::Gender), blackRaceCheck(ctl::Black)},
    });
}

const platform::RuntimeClass* CLevey4Var::GetRuntimeClass() const
{
    return &classCLevey4Var;
}

void CLevey4Var::OnInitForm()
{
    // The sex list and the check box have no handlers: Calculate reads them.
    fillSexList(ctl::Gender);
}

void CLevey4Var::OnCalculate()
{
    const Sex sex = pickedSex(ctl::Gender);
    if (sex == Sex::None) {
        showResult(ctl::Result, std::nullopt);
        return;
    }
    const auto* black = item<QCheckBox>(ctl::Black);
    showResult(ctl::Result, FourVariableGfr(
                                {
                                    .age = fieldText(ctl::Age),
                                    .creatinine = fieldText(ctl::Creatinine),
                                    .creatinineUnit = creatinine.selectedUnit,
                                    .sex = sex,
                                    .black = black && black->isChecked(),
                                },
                                working()));
}

void CLevey4Var::OnReset()
{
    // The menu offers Reset here too; it clears what the six-variable form's Reset clears.
    clearFields({ctl::Age, ctl::Creatinine, ctl::Result});
}
