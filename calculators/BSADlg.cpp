#include "calculators/BSADlg.h"

#include "calculators/FormRegistry.h"

#include "formulas/BodySize.h"
#include "quantities/NumberText.h"
#include "resources/BodySizeIds.h"

#include <cmath>

namespace ctl = idc::BSADlg;

const platform::RuntimeClass BSADlg::classBSADlg{"BSADlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(BSADlg::classBSADlg, &makeForm<BSADlg>);
} // namespace

BSADlg::BSADlg(QWidget* parent)
    : CalculatorForm(210, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Weight, ctl::Height},
        .unitLists = {{ctl::WeightUnits, weight}, {ctl::HeightUnits, height}},
        .savedSlots = {weight, height, {equationIndex, 3}},
        .inputs =
            {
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
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("BSA"),
                 .unit = QStringLiteral("m2"),
                 .patientKind = PatientKind::BodySurfaceArea},
            },
        .choices = {{.control = ctl::Equation,
                     .label = QStringLiteral("BSA equation"),
                     .name = QStringLiteral("equation")}},
    });
}

const platform::RuntimeClass* BSADlg::GetRuntimeClass() const
{
    return &classBSADlg;
}

const platform::MessageMap* BSADlg::GetMessageMap() const
{
    static const platform::MessageMap messages(
        CalculatorForm::GetMessageMap(),
        {
            platform::onNotify(platform::Notify::SelChange, ctl::Equation, &BSADlg::OnEquationChanged),
        });
    return &messages;
}

void BSADlg::OnInitForm()
{
    addListEntries(ctl::Equation, BodySurfaceAreaEquations());
    selectListEntry(ctl::Equation, equationIndex); // shows the saved equation's name
}

void BSADlg::OnEquationChanged()
{
    equationIndex = listSelection(ctl::Equation);
}

void BSADlg::OnCalculate()
{
    // Kept even when nothing can be computed, so the choice is saved.
    equationIndex = listSelection(ctl::Equation);
    showResult(ctl::Result,
               BodySurfaceArea(fieldText(ctl::Weight), weight.selectedUnit, fieldText(ctl::Height),
                               height.selectedUnit, equationIndex, working()));
}

void BSADlg::OnReset()
{
    clearFields({ctl::Weight, ctl::Height, ctl::Result});
}
