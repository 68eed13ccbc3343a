#include "calculators/CLevey4Var.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCheckBox>
#include <cmath>

namespace {
constexpr int kAge = 1089;
constexpr int kCreatinine = 1090;
constexpr int kGender = 1097;
constexpr int kBlack = 1143;
constexpr int kResult = 1144;
} // namespace

const platform::RuntimeClass CLevey4Var::classCLevey4Var{"CLevey4Var", 0xFFFF, &platform::Dialog::classDialog,
                                                         nullptr};

CLevey4Var::CLevey4Var(QWidget* parent)
    : CalculatorForm(221, parent)
{
    declare({
        .numberPad = 1021,
        .padTargets = {kAge, kCreatinine},
        .unitLists = {{1092, creatinine}},
        .savedSlots = {creatinine},
    });
}

const platform::RuntimeClass* CLevey4Var::GetRuntimeClass() const
{
    return &classCLevey4Var;
}

const platform::MessageMap* CLevey4Var::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CLevey4Var::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CLevey4Var::OnReset),
                                          });
    return &map;
}

void CLevey4Var::OnInitForm()
{
    // The gender list and the check box have no handlers: Calculate reads them.
    addListEntries(kGender, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(kGender, 0);
}

void CLevey4Var::OnCalculate()
{
    const auto* black = item<QCheckBox>(kBlack);
    showResult(kResult, FourVariableGfr({
                            .age = fieldText(kAge),
                            .creatinine = fieldText(kCreatinine),
                            .creatinineUnit = creatinine.selectedUnit,
                            .gender = listSelection(kGender),
                            .black = black && black->isChecked(),
                        }));
}

void CLevey4Var::OnReset()
{
    // The menu offers Reset here too; it clears what the six-variable form's Reset clears.
    clearFields({kAge, kCreatinine, kResult});
}
