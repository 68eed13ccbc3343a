#include "calculators/CLevey.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/RenalIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <cmath>

namespace ctl = idc::CLevey;

const platform::RuntimeClass CLevey::classCLevey{"CLevey", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CLevey::classCLevey, &makeForm<CLevey>);
} // namespace

CLevey::CLevey(QWidget* parent)
    : EquationForm(220, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Creatinine, ctl::Nitrogen, ctl::Albumin},
        .unitLists = {{ctl::CreatinineUnits, creatinine}, {ctl::AlbuminUnits, albumin}},
        .savedSlots = {bun, creatinine, albumin},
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
                {.edit = ctl::Nitrogen,
                 .unitList = ctl::NitrogenUnit,
                 .label = QStringLiteral("BUN or urea"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUreaNitrogen},
                {.edit = ctl::Albumin,
                 .unitList = ctl::AlbuminUnits,
                 .label = QStringLiteral("Albumin"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumAlbumin},
            },
        .switchedUnitLists = {{ctl::NitrogenUnit, ctl::NitrogenChoice, {&bun, &urea}}},
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("GFR"),
                 .unit = QStringLiteral("ml/min/1.73m2"),
                 .category = &GfrCategory},
            },
        .choices = {genderList(ctl::Gender),
                    blackRaceCheck(ctl::Black),
                    {ctl::NitrogenChoice, QStringLiteral("BUN or urea choice")}},
    });
}

const platform::RuntimeClass* CLevey::GetRuntimeClass() const
{
    return &classCLevey;
}

void CLevey::OnInitForm()
{
    addListEntries(ctl::NitrogenChoice, {QStringLiteral("BUN"), QStringLiteral("Urea")});
    selectListEntry(ctl::NitrogenChoice, 0);
    // The sex list and the check box have no handlers: Calculate reads them.
    fillSexList(ctl::Gender);
}

void CLevey::OnCalculate()
{
    const Sex sex = pickedSex(ctl::Gender);
    if (sex == Sex::None) {
        showResult(ctl::Result, std::nullopt);
        return;
    }
    const auto* black = item<QCheckBox>(ctl::Black);
    showResult(ctl::Result, SixVariableGfr(
                                {
                                    .age = fieldText(ctl::Age),
                                    .creatinine = fieldText(ctl::Creatinine),
                                    .nitrogen = fieldText(ctl::Nitrogen),
                                    .albumin = fieldText(ctl::Albumin),
                                    .creatinineUnit = creatinine.selectedUnit,
                                    .nitrogenChoice = listSelection(ctl::NitrogenChoice),
                                    .bunUnit = bun.selectedUnit,
                                    .ureaUnit = urea.selectedUnit,
                                    .albuminUnit = albumin.selectedUnit,
                                    .sex = sex,
                                    .black = black && black->isChecked(),
                                },
                                working()));
}

void CLevey::OnReset()
{
    clearFields({ctl::Age, ctl::Creatinine, ctl::Nitrogen, ctl::Albumin, ctl::Result});
}
