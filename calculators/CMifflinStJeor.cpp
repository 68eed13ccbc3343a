#include "calculators/CMifflinStJeor.h"

#include "calculators/FormRegistry.h"

#include "formulas/MifflinStJeor.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CMifflinStJeor;

const platform::RuntimeClass CMifflinStJeor::classCMifflinStJeor{"CMifflinStJeor", 0xFFFF,
                                                                 &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CMifflinStJeor::classCMifflinStJeor, &makeForm<CMifflinStJeor>);
} // namespace

const platform::RuntimeClass* CMifflinStJeor::GetRuntimeClass() const
{
    return &classCMifflinStJeor;
}

CMifflinStJeor::CMifflinStJeor(QWidget* parent)
    : EquationForm(243, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Weight, ctl::Height, ctl::Age},
        .unitLists = {{ctl::WeightUnit, weight},
                      {ctl::HeightUnit, height},
                      {ctl::EnergyUnit, energy, ctl::Energy}},
        .savedSlots = {weight, height, energy},
        .inputs =
            {
                {.edit = ctl::Weight,
                 .unitList = ctl::WeightUnit,
                 .label = QStringLiteral("Weight"),
                 .feeds = {ctl::Energy},
                 .plausible = &plausible::kWeight},
                {.edit = ctl::Height,
                 .unitList = ctl::HeightUnit,
                 .label = QStringLiteral("Height"),
                 .feeds = {ctl::Energy},
                 .plausible = &plausible::kHeight},
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::Energy},
                 .plausible = &plausible::kAdultAge,
                 .unit = QStringLiteral("Years")},
            },
        .results =
            {
                {.field = ctl::Energy,
                 .label = QStringLiteral("Resting energy"),
                 .unitList = ctl::EnergyUnit},
            },
        .choices = {{ctl::Sex, QStringLiteral("Sex"), PatientKind::Sex}},
    });
}

void CMifflinStJeor::OnInitForm()
{
    fillSexList(ctl::Sex);
}

void CMifflinStJeor::OnCalculate()
{
    showResult(ctl::Energy, MifflinStJeor(
                                {
                                    .weight = fieldText(ctl::Weight),
                                    .weightUnit = weight.selectedUnit,
                                    .height = fieldText(ctl::Height),
                                    .heightUnit = height.selectedUnit,
                                    .age = fieldText(ctl::Age),
                                    .sex = pickedSex(ctl::Sex),
                                    .resultUnit = energy.selectedUnit,
                                },
                                working()));
}

void CMifflinStJeor::OnReset()
{
    clearFields({ctl::Weight, ctl::Height, ctl::Age, ctl::Energy});
}
