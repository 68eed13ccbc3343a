#include "calculators/CAllowableBloodLoss.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {
constexpr int kStartingHct = 1089;
constexpr int kWeight = 1090;
constexpr int kAllowableHct = 1091;
constexpr int kResult = 1092;
constexpr int kWeightUnits = 1094;
constexpr int kAgeGroup = 1095;
constexpr int kAgeGroupCount = 5;
} // namespace

const platform::RuntimeClass CAllowableBloodLoss::classCAllowableBloodLoss{
    "CAllowableBloodLoss", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CAllowableBloodLoss::CAllowableBloodLoss(QWidget* parent)
    : CalculatorForm(234, parent)
{
    // The result box is an edit box too, but the pad never types into it.
    declare({
        .numberPad = 1051,
        .padTargets = {kStartingHct, kWeight, kAllowableHct},
        .unitLists = {{kWeightUnits, weight}},
        .savedSlots = {weight, {ageGroup, kAgeGroupCount}},
    });
}

const platform::RuntimeClass* CAllowableBloodLoss::GetRuntimeClass() const
{
    return &classCAllowableBloodLoss;
}

const platform::MessageMap* CAllowableBloodLoss::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CAllowableBloodLoss::OnCalculate),
            platform::onCommand(cmd::Reset, &CAllowableBloodLoss::OnReset),
            platform::onNotify(platform::Notify::SelChange, kWeightUnits,
                               &CAllowableBloodLoss::OnWeightUnitChanged),
            platform::onNotify(platform::Notify::SelChange, kAgeGroup,
                               &CAllowableBloodLoss::OnAgeGroupChanged),
        });
    return &map;
}

void CAllowableBloodLoss::OnInitForm()
{
    // A sorted list: the groups show alphabetically and the index is the shown position.
    QStringList shown = BloodLossAgeGroupNames();
    shown.sort(Qt::CaseInsensitive);
    addListEntries(kAgeGroup, shown);
    selectListEntry(kAgeGroup, ageGroup);
}

void CAllowableBloodLoss::OnWeightUnitChanged()
{
    // This row stands in for the frame's unit-list step: take the step, then empty the result.
    pickUnit(kWeightUnits);
    clearFields({kResult});
}

void CAllowableBloodLoss::OnAgeGroupChanged()
{
    ageGroup = listSelection(kAgeGroup);
}

void CAllowableBloodLoss::OnCalculate()
{
    const AllowableBloodLossOutput out = AllowableBloodLoss({
        .startingHct = fieldText(kStartingHct),
        .allowableHct = fieldText(kAllowableHct),
        .weight = fieldText(kWeight),
        .weightUnit = weight.selectedUnit,
        .ageGroup = ageGroup,
    });
    lastResult = out.millilitres;
    setFieldText(kResult, out.text);
}

void CAllowableBloodLoss::OnReset()
{
    clearFields({kStartingHct, kAllowableHct, kWeight, kResult});
}
