#include "calculators/CBasalEnergyExpen.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {
constexpr int kAge = 1089;
constexpr int kWeight = 1090;
constexpr int kHeight = 1091;
constexpr int kGender = 1092;
constexpr int kCorrection = 1093;
constexpr int kResult = 1096;
} // namespace

const platform::RuntimeClass CBasalEnergyExpen::classCBasalEnergyExpen{
    "CBasalEnergyExpen", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CBasalEnergyExpen::CBasalEnergyExpen(QWidget* parent)
    : CalculatorForm(208, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kAge, kWeight, kHeight, kCorrection},
        .unitLists = {{1094, weight}, {1095, height}, {1097, energy}},
        .savedSlots = {weight, height, energy},
    });
}

const platform::RuntimeClass* CBasalEnergyExpen::GetRuntimeClass() const
{
    return &classCBasalEnergyExpen;
}

const platform::MessageMap* CBasalEnergyExpen::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CBasalEnergyExpen::OnCalculate),
            platform::onCommand(cmd::Reset, &CBasalEnergyExpen::OnReset),
        });
    return &map;
}

void CBasalEnergyExpen::OnInitForm()
{
    OnReset(); // the correction factor starts at 1
    // The gender list has no handler: Calculate reads it.
    addListEntries(kGender, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(kGender, 0);
}

void CBasalEnergyExpen::OnCalculate()
{
    showResult(kResult, BasalEnergyExpenditure({
                            .age = fieldText(kAge),
                            .weight = fieldText(kWeight),
                            .weightUnit = weight.selectedUnit,
                            .height = fieldText(kHeight),
                            .heightUnit = height.selectedUnit,
                            .gender = listSelection(kGender),
                            .correction = fieldText(kCorrection),
                            .energyUnit = energy.selectedUnit,
                        }));
}

void CBasalEnergyExpen::OnReset()
{
    setFieldText(kCorrection, QStringLiteral("1"));
    clearFields({kAge, kWeight, kHeight, kResult});
}
