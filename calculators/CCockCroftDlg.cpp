#include "calculators/CCockCroftDlg.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {
constexpr int kAge = 1037;
constexpr int kWeight = 1010;
constexpr int kCreatinine = 1039;
constexpr int kGender = 1047;
constexpr int kResult = 1046;
} // namespace

const platform::RuntimeClass CCockCroftDlg::classCCockCroftDlg{"CCockCroftDlg", 0xFFFF,
                                                               &platform::Dialog::classDialog, nullptr};

CCockCroftDlg::CCockCroftDlg(QWidget* parent)
    : CalculatorForm(202, parent)
{
    declare({
        .numberPad = 1021,
        .padTargets = {kAge, kWeight, kCreatinine},
        .unitLists = {{1040, weight}, {1041, creatinine}},
        .savedSlots = {weight, creatinine},
    });
}

const platform::RuntimeClass* CCockCroftDlg::GetRuntimeClass() const
{
    return &classCCockCroftDlg;
}

const platform::MessageMap* CCockCroftDlg::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(), {
                                             platform::onCommand(cmd::Calculate, &CCockCroftDlg::OnCalculate),
                                             platform::onCommand(cmd::Reset, &CCockCroftDlg::OnReset),
                                         });
    return &map;
}

void CCockCroftDlg::OnInitForm()
{
    // The list shows "Male". No handler: it is read at Calculate.
    addListEntries(kGender, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(kGender, 0);
}

void CCockCroftDlg::OnCalculate()
{
    showResult(kResult, CockcroftClearance({
                            .age = fieldText(kAge),
                            .weight = fieldText(kWeight),
                            .creatinine = fieldText(kCreatinine),
                            .weightUnit = weight.selectedUnit,
                            .creatinineUnit = creatinine.selectedUnit,
                            .gender = listSelection(kGender),
                        }));
}

void CCockCroftDlg::OnReset()
{
    clearFields({kAge, kWeight, kCreatinine, kResult});
}
