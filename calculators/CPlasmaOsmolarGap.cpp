#include "calculators/CPlasmaOsmolarGap.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/ElectrolyteIds.h"

#include <QComboBox>

namespace ctl = idc::CPlasmaOsmolarGap;

namespace {
constexpr int kBunEntry = 0;
constexpr int kUreaEntry = 1;
} // namespace

const platform::RuntimeClass CPlasmaOsmolarGap::classCPlasmaOsmolarGap{
    "CPlasmaOsmolarGap", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CPlasmaOsmolarGap::classCPlasmaOsmolarGap, &makeForm<CPlasmaOsmolarGap>);
} // namespace

CPlasmaOsmolarGap::CPlasmaOsmolarGap(QWidget* parent)
    : CalculatorForm(219, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Sodium, ctl::Nitrogen, ctl::Glucose, ctl::Measured},
        .unitLists = {{ctl::GlucoseUnits, glucose}},
        .savedSlots = {bun, glucose, SavedSlot::flag(bunChosen)},
        .inputs =
            {
                {.edit = ctl::Sodium,
                 .label = QStringLiteral("Sodium"),
                 .feeds = {ctl::Calculated, ctl::Gap},
                 .plausible = &plausible::kSerumSodium},
                {.edit = ctl::Nitrogen,
                 .unitList = ctl::NitrogenUnit,
                 .label = QStringLiteral("BUN or urea"),
                 .feeds = {ctl::Calculated, ctl::Gap},
                 .plausible = &plausible::kUreaNitrogen},
                {.edit = ctl::Glucose,
                 .unitList = ctl::GlucoseUnits,
                 .label = QStringLiteral("Glucose"),
                 .feeds = {ctl::Calculated, ctl::Gap},
                 .plausible = &plausible::kGlucose},
                {.edit = ctl::Measured,
                 .label = QStringLiteral("Measured osmolality"),
                 .feeds = {ctl::Gap},
                 .plausible = &plausible::kOsmolality},
            },
        .switchedUnitLists = {{ctl::NitrogenUnit, ctl::NitrogenChoice, {&bun, &urea}}},
        .results =
            {
                {.field = ctl::Calculated,
                 .label = QStringLiteral("Calculated osmolality"),
                 .unit = QStringLiteral("mosm/kg")},
                {.field = ctl::Gap,
                 .label = QStringLiteral("Osmolar gap"),
                 .unit = QStringLiteral("mosm/kg"),
                 .category = &OsmolarGapCategory},
            },
        .choices = {{ctl::NitrogenChoice, QStringLiteral("BUN or urea choice")}},
    });
}

const platform::RuntimeClass* CPlasmaOsmolarGap::GetRuntimeClass() const
{
    return &classCPlasmaOsmolarGap;
}

const platform::MessageMap* CPlasmaOsmolarGap::GetMessageMap() const
{
    static const platform::MessageMap messages(
        CalculatorForm::GetMessageMap(),
        {
            platform::onNotify(platform::Notify::SelChange, ctl::NitrogenChoice,
                               &CPlasmaOsmolarGap::OnNitrogenChoice),
        });
    return &messages;
}

void CPlasmaOsmolarGap::OnInitForm()
{
    addListEntries(ctl::NitrogenChoice, NitrogenChoices());
    selectListEntry(ctl::NitrogenChoice, bunChosen != 0 ? kBunEntry : kUreaEntry);
}

void CPlasmaOsmolarGap::OnNitrogenChoice()
{
    bunChosen = listSelection(ctl::NitrogenChoice) == kBunEntry ? 1 : 0;
    switchUnitList(ctl::NitrogenUnit);
}

void CPlasmaOsmolarGap::OnCalculate()
{
    PlasmaOsmolarGapInput input;
    input.sodium = fieldText(ctl::Sodium);
    input.nitrogen = fieldText(ctl::Nitrogen);
    input.glucose = fieldText(ctl::Glucose);
    input.measured = fieldText(ctl::Measured);
    input.nitrogenChoice = listSelection(ctl::NitrogenChoice);
    input.bunUnit = bun.selectedUnit;
    input.ureaUnit = urea.selectedUnit;
    input.glucoseUnit = glucose.selectedUnit;
    const FormulaResult shown = PlasmaOsmolarGap(input, working());
    showResult(ctl::Calculated, shown[PlasmaOsmolarGapResult::Calculated]);
    showResult(ctl::Gap, shown[PlasmaOsmolarGapResult::Gap]);
}

void CPlasmaOsmolarGap::OnReset()
{
    // The calculated field is emptied too, not set back to "N/A".
    clearFields({ctl::Sodium, ctl::Nitrogen, ctl::Glucose, ctl::Measured, ctl::Calculated, ctl::Gap});
}
