#include "calculators/BSADlg.h"

#include "formulas/BodySize.h"
#include "quantities/NumberText.h"

#include <cmath>

namespace {
constexpr int kWeight = 1010;
constexpr int kHeight = 1012;
constexpr int kEquation = 1026;
constexpr int kResult = 1034;
} // namespace

const platform::RuntimeClass BSADlg::classBSADlg{"BSADlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

BSADlg::BSADlg(QWidget* parent)
    : CalculatorForm(210, parent)
{
    declare({
        .numberPad = 1028,
        .padTargets = {kWeight, kHeight},
        .unitLists = {{1011, weight}, {1013, height}},
        .savedSlots = {weight, height, {equationIndex, 3}},
    });
}

const platform::RuntimeClass* BSADlg::GetRuntimeClass() const
{
    return &classBSADlg;
}

const platform::MessageMap* BSADlg::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &BSADlg::OnCalculate),
            platform::onCommand(cmd::Reset, &BSADlg::OnReset),
            platform::onNotify(platform::Notify::SelChange, kEquation, &BSADlg::OnEquationChanged),
        });
    return &map;
}

void BSADlg::OnInitForm()
{
    addListEntries(kEquation, BodySurfaceAreaEquations());
    selectListEntry(kEquation, equationIndex); // shows the saved equation's name
}

void BSADlg::OnEquationChanged()
{
    equationIndex = listSelection(kEquation);
}

void BSADlg::OnCalculate()
{
    // Kept even when nothing can be computed, so the choice is saved.
    equationIndex = listSelection(kEquation);
    showResult(kResult, BodySurfaceArea(fieldText(kWeight), weight.selectedUnit, fieldText(kHeight),
                                        height.selectedUnit, equationIndex));
}

void BSADlg::OnReset()
{
    clearFields({kWeight, kHeight, kResult});
}
