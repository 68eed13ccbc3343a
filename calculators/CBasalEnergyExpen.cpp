#include "calculators/CBasalEnergyExpen.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/CardioIds.h"

namespace ctl = idc::CBasalEnergyExpen;

const platform::RuntimeClass CBasalEnergyExpen::classCBasalEnergyExpen{
    "CBasalEnergyExpen", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CBasalEnergyExpen::classCBasalEnergyExpen, &makeForm<CBasalEnergyExpen>);
} // namespace

CBasalEnergyExpen::CBasalEnergyExpen(QWidget* parent)
    : EquationForm(208, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Weight, ctl::Height, ctl::Correction},
        .unitLists = {{ctl::WeightUnits, weight},
                      {ctl::HeightUnits, height},
                      {ctl::EnergyUnits, energy, ctl::Result}},
        .savedSlots = {weight, height, energy},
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
                {.edit = ctl::Height,
                 .unitList = ctl::HeightUnits,
                 .label = QStringLiteral("Height"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kHeight},
                {.edit = ctl::Correction,
                 .label = QStringLiteral("Correction"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kEnergyFactor,
                 .unit = QStringLiteral("(x B.E.E.)")},
            },
        .results =
            {
                {.field = ctl::Result, .label = QStringLiteral("Energy"), .unitList = ctl::EnergyUnits},
            },
        .choices = {genderList(ctl::Gender)},
    });
}

const platform::RuntimeClass* CBasalEnergyExpen::GetRuntimeClass() const
{
    return &classCBasalEnergyExpen;
}

void CBasalEnergyExpen::OnInitForm()
{
    OnReset(); // the correction factor starts at 1
    // The sex list has no handler: Calculate reads it.
    fillSexList(ctl::Gender);
}

void CBasalEnergyExpen::OnCalculate()
{
    const Sex sex = pickedSex(ctl::Gender);
    if (sex == Sex::None) {
        showResult(ctl::Result, std::nullopt);
        return;
    }
    showResult(ctl::Result, BasalEnergyExpenditure(
                                {
                                    .age = fieldText(ctl::Age),
                                    .weight = fieldText(ctl::Weight),
                                    .weightUnit = weight.selectedUnit,
                                    .height = fieldText(ctl::Height),
                                    .heightUnit = height.selectedUnit,
                                    .sex = sex,
                                    .correction = fieldText(ctl::Correction),
                                    .energyUnit = energy.selectedUnit,
                                },
                                working()));
}

void CBasalEnergyExpen::OnReset()
{
    setFieldText(ctl::Correction, QStringLiteral("1"));
    clearFields({ctl::Age, ctl::Weight, ctl::Height, ctl::Result});
}
