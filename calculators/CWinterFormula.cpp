/*
 * Works out the PaCO2 to expect from a bicarbonate value, with its range, and judges a measured
 * PaCO2 against it. A single call to WinterFormula gives all three results, and OnCalculate passes
 * them to their fields. The measured and the expected pressure have separate unit records, so one
 * can be typed in a different unit from the one the other is shown in.
 */
#include "calculators/CWinterFormula.h"

#include "calculators/FormRegistry.h"

#include "formulas/WinterFormula.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CWinterFormula;

const platform::RuntimeClass CWinterFormula::classCWinterFormula{"CWinterFormula", 0xFFFF,
                                                                 &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CWinterFormula::classCWinterFormula, &makeForm<CWinterFormula>);
} // namespace

const platform::RuntimeClass* CWinterFormula::GetRuntimeClass() const
{
    return &classCWinterFormula;
}

CWinterFormula::CWinterFormula(QWidget* parent)
    : EquationForm(266, parent)
{
    // Bicarbonate feeds all three results, while the measured PaCO2 is listed under uses for the
    // verdict alone. Expected and Range name the same unit list, so one pick covers both. The
    // verdict is declared without a unit.
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Bicarbonate, ctl::Paco2},
        .unitLists = {{ctl::Paco2Unit, paco2}, {ctl::ExpectedUnit, expected, ctl::Expected}},
        .savedSlots = {paco2, expected},
        .inputs =
            {
                {.edit = ctl::Bicarbonate,
                 .label = QStringLiteral("HCO3"),
                 .feeds = {ctl::Expected, ctl::Range, ctl::Measured},
                 .plausible = &plausible::kBicarbonate},
                {.edit = ctl::Paco2,
                 .unitList = ctl::Paco2Unit,
                 .label = QStringLiteral("Measured PaCO2"),
                 .plausible = &plausible::kPaCO2,
                 .uses = {ctl::Measured}},
            },
        .results =
            {
                {.field = ctl::Expected,
                 .label = QStringLiteral("Expected PaCO2"),
                 .unitList = ctl::ExpectedUnit},
                {.field = ctl::Range,
                 .label = QStringLiteral("Expected range"),
                 .unitList = ctl::ExpectedUnit},
                {.field = ctl::Measured, .label = QStringLiteral("PaCO2 verdict")},
            },
    });
}

// Nothing needs filling here, as both lists of the form are unit lists that the constructor has
// already declared.
void CWinterFormula::OnInitForm() {}

void CWinterFormula::OnCalculate()
{
    const FormulaResult out = WinterFormula(
        {
            .bicarbonate = fieldText(ctl::Bicarbonate),
            .paco2 = fieldText(ctl::Paco2),
            .paco2Unit = paco2.selectedUnit,
            .resultUnit = expected.selectedUnit,
        },
        working());
    // A reason given by the formula for the expected value becomes a hint on that result field,
    // not on the bicarbonate entry.
    if (!out[WinterFormulaResult::Expected].why.isEmpty())
        addHint(ctl::Expected, HintKind::NotApplicable, out[WinterFormulaResult::Expected].why);
    showResult(ctl::Expected, out[WinterFormulaResult::Expected]);
    showResult(ctl::Range, out[WinterFormulaResult::Range]);
    showResult(ctl::Measured, out[WinterFormulaResult::Measured]);
}

void CWinterFormula::OnReset()
{
    clearFields({ctl::Bicarbonate, ctl::Paco2, ctl::Expected, ctl::Range, ctl::Measured});
}
