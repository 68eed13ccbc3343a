#include "calculators/CIdealBodyWeight.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "resources/BodySizeIds.h"

namespace ctl = idc::CIdealBodyWeight;

const platform::RuntimeClass CIdealBodyWeight::classCIdealBodyWeight{"CIdealBodyWeight", 0xFFFF,
                                                                     &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CIdealBodyWeight::classCIdealBodyWeight, &makeForm<CIdealBodyWeight>);
} // namespace

CIdealBodyWeight::CIdealBodyWeight(QWidget* parent)
    : EquationForm(216, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Height},
        .unitLists = {{ctl::HeightUnits, height}, {ctl::ResultWeightUnits, resultWeight}},
        .savedSlots = {height, resultWeight},
        .inputs =
            {
                {.edit = ctl::Height,
                 .unitList = ctl::HeightUnits,
                 .label = QStringLiteral("Height"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kHeight},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("IBW"),
                 .unitList = ctl::ResultWeightUnits,
                 .patientKind = PatientKind::IdealWeight},
            },
        .choices = {genderList(ctl::Gender)},
    });
}

const platform::RuntimeClass* CIdealBodyWeight::GetRuntimeClass() const
{
    return &classCIdealBodyWeight;
}

void CIdealBodyWeight::OnInitForm()
{
    // The sex list has no handler: Calculate reads it.
    fillSexList(ctl::Gender);
}

void CIdealBodyWeight::OnCalculate()
{
    const Sex sex = pickedSex(ctl::Gender);
    if (sex == Sex::None) {
        showResult(ctl::Result, std::nullopt);
        return;
    }
    showResult(ctl::Result, IdealBodyWeight(fieldText(ctl::Height), height.selectedUnit, sex,
                                            resultWeight.selectedUnit, working()));
}

void CIdealBodyWeight::OnReset()
{
    clearFields({ctl::Height, ctl::Result});
}
