#include "calculators/CIdealBodyWeight.h"

#include "quantities/NumberText.h"

namespace {
constexpr int kGender = 1092;
constexpr int kHeight = 1089;
constexpr int kResult = 1133;
} // namespace

const platform::RuntimeClass CIdealBodyWeight::classCIdealBodyWeight{"CIdealBodyWeight", 0xFFFF,
                                                                     &platform::Dialog::classDialog, nullptr};

CIdealBodyWeight::CIdealBodyWeight(QWidget* parent)
    : CalculatorForm(216, parent)
{
    declare({
        .numberPad = 1132,
        .padTargets = {kHeight},
        .unitLists = {{1095, height}, {1094, resultWeight}},
        .savedSlots = {height, resultWeight},
    });
}

const platform::RuntimeClass* CIdealBodyWeight::GetRuntimeClass() const
{
    return &classCIdealBodyWeight;
}

const platform::MessageMap* CIdealBodyWeight::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CIdealBodyWeight::OnCalculate),
            platform::onCommand(cmd::Reset, &CIdealBodyWeight::OnReset),
        });
    return &map;
}

void CIdealBodyWeight::OnInitForm()
{
    // The gender list has no handler: Calculate reads it.
    addListEntries(kGender, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(kGender, 0);
}

void CIdealBodyWeight::OnCalculate()
{
    showResult(kResult, IdealBodyWeight(fieldText(kHeight), height.selectedUnit, listSelection(kGender),
                                        resultWeight.selectedUnit));
}

void CIdealBodyWeight::OnReset()
{
    clearFields({kHeight, kResult});
}
