#include "calculators/CPlasmaOsmolarGap.h"

#include "calculators/SwitchedUnitList.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QComboBox>

namespace {
constexpr int kSodium = 1089;
constexpr int kNitrogen = 1090;
constexpr int kGlucose = 1091;
constexpr int kMeasured = 1093;
constexpr int kNitrogenChoice = 1092;
constexpr int kNitrogenUnit = 1094;
constexpr int kCalculated = 1137;
constexpr int kGap = 1138;
constexpr int kBunEntry = 0;
constexpr int kUreaEntry = 1;
} // namespace

const platform::RuntimeClass CPlasmaOsmolarGap::classCPlasmaOsmolarGap{
    "CPlasmaOsmolarGap", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CPlasmaOsmolarGap::CPlasmaOsmolarGap(QWidget* parent)
    : CalculatorForm(219, parent)
{
    // List 1094 changes its record with the nitrogen choice, so the form fills and follows it itself.
    declare({
        .numberPad = 1051,
        .padTargets = {kSodium, kNitrogen, kGlucose, kMeasured},
        .unitLists = {{1095, glucose}},
        .savedSlots = {bun, glucose, SavedSlot::flag(bunChosen)},
    });
}

const platform::RuntimeClass* CPlasmaOsmolarGap::GetRuntimeClass() const
{
    return &classCPlasmaOsmolarGap;
}

const platform::MessageMap* CPlasmaOsmolarGap::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CPlasmaOsmolarGap::OnCalculate),
            platform::onCommand(cmd::Reset, &CPlasmaOsmolarGap::OnReset),
            platform::onNotify(platform::Notify::SelChange, kNitrogenChoice,
                               &CPlasmaOsmolarGap::OnNitrogenChoice),
            platform::onNotify(platform::Notify::SelChange, kNitrogenUnit,
                               &CPlasmaOsmolarGap::OnNitrogenUnit),
        });
    return &map;
}

void CPlasmaOsmolarGap::OnInitForm()
{
    addListEntries(kNitrogenChoice, NitrogenChoices());
    selectListEntry(kNitrogenChoice, bunChosen != 0 ? kBunEntry : kUreaEntry);
    fillNitrogenUnits();
}

Result& CPlasmaOsmolarGap::nitrogenRecord()
{
    if (listSelection(kNitrogenChoice) == kBunEntry)
        return bun;
    return urea;
}

void CPlasmaOsmolarGap::fillNitrogenUnits()
{
    if (auto* list = item<QComboBox>(kNitrogenUnit))
        RefillUnitList(*list, nitrogenRecord());
}

void CPlasmaOsmolarGap::OnNitrogenChoice()
{
    bunChosen = listSelection(kNitrogenChoice) == kBunEntry ? 1 : 0;
    fillNitrogenUnits();
}

void CPlasmaOsmolarGap::OnNitrogenUnit()
{
    const int picked = listSelection(kNitrogenUnit);
    if (picked < 0)
        return;
    Result& record = nitrogenRecord();
    record.selectedUnit = picked;
    setFieldText(kNitrogenUnit, SelectedUnitName(record));
}

void CPlasmaOsmolarGap::OnCalculate()
{
    PlasmaOsmolarGapInput input;
    input.sodium = fieldText(kSodium);
    input.nitrogen = fieldText(kNitrogen);
    input.glucose = fieldText(kGlucose);
    input.measured = fieldText(kMeasured);
    input.nitrogenChoice = listSelection(kNitrogenChoice);
    input.bunUnit = bun.selectedUnit;
    input.ureaUnit = urea.selectedUnit;
    input.glucoseUnit = glucose.selectedUnit;
    const PlasmaOsmolarGapTexts shown = PlasmaOsmolarGap(input);
    showResult(kCalculated, shown.calculated);
    showResult(kGap, shown.gap);
}

void CPlasmaOsmolarGap::OnReset()
{
    // The calculated field is emptied too, not set back to "N/A".
    clearFields({kSodium, kNitrogen, kGlucose, kMeasured, kCalculated, kGap});
}
