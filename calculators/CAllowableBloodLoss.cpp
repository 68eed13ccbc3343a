#include "calculators/CAllowableBloodLoss.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/CardioIds.h"

namespace ctl = idc::CAllowableBloodLoss;

namespace {
constexpr int kAgeGroupCount = 5;
} // namespace

const platform::RuntimeClass CAllowableBloodLoss::classCAllowableBloodLoss{
    "CAllowableBloodLoss", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CAllowableBloodLoss::classCAllowableBloodLoss,
                                    &makeForm<CAllowableBloodLoss>);
} // namespace

CAllowableBloodLoss::CAllowableBloodLoss(QWidget* parent)
    : CalculatorForm(234, parent)
{
    // The result box is an edit box too, but the pad never types into it.
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::StartingHct, ctl::Weight, ctl::AllowableHct},
        .unitLists = {{ctl::WeightUnits, weight}},
        .savedSlots = {weight, {ageGroup, kAgeGroupCount}},
        .inputs =
            {
                {.edit = ctl::StartingHct,
                 .label = QStringLiteral("Starting Hct"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kHaematocrit},
                {.edit = ctl::AllowableHct,
                 .label = QStringLiteral("Allowable Hct"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kHaematocrit,
                 .patientKind = PatientKind::None}, // a target, not the patient's
                {.edit = ctl::Weight,
                 .unitList = ctl::WeightUnits,
                 .label = QStringLiteral("Weight"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kWeight},
            },
        .results =
            {
                {.field = ctl::Result, .label = QStringLiteral("EABL"), .unit = QStringLiteral("mL")},
            },
        .choices = {{.control = ctl::AgeGroup,
                     .label = QStringLiteral("Age group"),
                     .name = QStringLiteral("age")}},
    });
}

const platform::RuntimeClass* CAllowableBloodLoss::GetRuntimeClass() const
{
    return &classCAllowableBloodLoss;
}

const platform::MessageMap* CAllowableBloodLoss::GetMessageMap() const
{
    static const platform::MessageMap messages(
        CalculatorForm::GetMessageMap(), {
                                             platform::onNotify(platform::Notify::SelChange, ctl::WeightUnits,
                                                                &CAllowableBloodLoss::OnWeightUnitChanged),
                                             platform::onNotify(platform::Notify::SelChange, ctl::AgeGroup,
                                                                &CAllowableBloodLoss::OnAgeGroupChanged),
                                         });
    return &messages;
}

void CAllowableBloodLoss::OnInitForm()
{
    // A sorted list: the groups show alphabetically and the index is the shown position.
    QStringList shown = BloodLossAgeGroupNames();
    shown.sort(Qt::CaseInsensitive);
    addListEntries(ctl::AgeGroup, shown);
    selectListEntry(ctl::AgeGroup, ageGroup);
}

void CAllowableBloodLoss::OnWeightUnitChanged()
{
    // This row stands in for the frame's unit-list step: take the step, then empty the result.
    pickUnit(ctl::WeightUnits);
    clearFields({ctl::Result});
}

void CAllowableBloodLoss::OnAgeGroupChanged()
{
    ageGroup = listSelection(ctl::AgeGroup);
}

void CAllowableBloodLoss::OnCalculate()
{
    const FormulaResult out = AllowableBloodLoss(
        {
            .startingHct = fieldText(ctl::StartingHct),
            .allowableHct = fieldText(ctl::AllowableHct),
            .weight = fieldText(ctl::Weight),
            .weightUnit = weight.selectedUnit,
            .ageGroup = ageGroup,
        },
        working());
    lastResult = static_cast<float>(out.only().value.value_or(0.0));
    setFieldText(ctl::Result, out.shown());
}

void CAllowableBloodLoss::OnReset()
{
    clearFields({ctl::StartingHct, ctl::AllowableHct, ctl::Weight, ctl::Result});
}
