#include "calculators/CLevey.h"

#include "calculators/SwitchedUnitList.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCheckBox>
#include <QComboBox>
#include <cmath>

namespace {
constexpr int kAge = 1089;
constexpr int kCreatinine = 1090;
constexpr int kNitrogen = 1091;
constexpr int kAlbumin = 1093;
constexpr int kNitrogenChoice = 1094; // "BUN" or "Urea": what the nitrogen field holds
constexpr int kNitrogenUnit = 1098;
constexpr int kGender = 1097;
constexpr int kBlack = 1143;
constexpr int kResult = 1144;
} // namespace

const platform::RuntimeClass CLevey::classCLevey{"CLevey", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CLevey::CLevey(QWidget* parent)
    : CalculatorForm(220, parent)
{
    // The nitrogen unit list is filled and handled here: it follows the BUN/Urea choice.
    declare({
        .numberPad = 1021,
        .padTargets = {kAge, kCreatinine, kNitrogen, kAlbumin},
        .unitLists = {{1092, creatinine}, {1095, albumin}},
        .savedSlots = {bun, creatinine, albumin},
    });
}

const platform::RuntimeClass* CLevey::GetRuntimeClass() const
{
    return &classCLevey;
}

const platform::MessageMap* CLevey::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CLevey::OnCalculate),
            platform::onCommand(cmd::Reset, &CLevey::OnReset),
            platform::onNotify(platform::Notify::SelChange, kNitrogenChoice,
                               &CLevey::OnNitrogenChoiceChanged),
            platform::onNotify(platform::Notify::SelChange, kNitrogenUnit, &CLevey::OnNitrogenUnitPicked),
        });
    return &map;
}

void CLevey::OnInitForm()
{
    addListEntries(kNitrogenChoice, {QStringLiteral("BUN"), QStringLiteral("Urea")});
    selectListEntry(kNitrogenChoice, 0);
    fillNitrogenUnits();
    // The gender list and the check box have no handlers: Calculate reads them.
    addListEntries(kGender, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(kGender, 0);
}

Result& CLevey::nitrogenRecord()
{
    if (listSelection(kNitrogenChoice) == 0)
        return bun;
    return urea;
}

void CLevey::fillNitrogenUnits()
{
    // Urea has a unit that urea nitrogen lacks, and the field is read in the chosen record's unit,
    // so the list always offers and shows that record's units.
    if (auto* list = item<QComboBox>(kNitrogenUnit))
        RefillUnitList(*list, nitrogenRecord());
}

void CLevey::OnNitrogenChoiceChanged()
{
    fillNitrogenUnits();
}

void CLevey::OnNitrogenUnitPicked()
{
    const int picked = listSelection(kNitrogenUnit);
    Result& record = nitrogenRecord();
    if (picked < 0 || picked >= record.unitCount())
        return;
    record.selectedUnit = picked;
    setFieldText(kNitrogenUnit, SelectedUnitName(record));
}

void CLevey::OnCalculate()
{
    const auto* black = item<QCheckBox>(kBlack);
    showResult(kResult, SixVariableGfr({
                            .age = fieldText(kAge),
                            .creatinine = fieldText(kCreatinine),
                            .nitrogen = fieldText(kNitrogen),
                            .albumin = fieldText(kAlbumin),
                            .creatinineUnit = creatinine.selectedUnit,
                            .nitrogenChoice = listSelection(kNitrogenChoice),
                            .bunUnit = bun.selectedUnit,
                            .ureaUnit = urea.selectedUnit,
                            .albuminUnit = albumin.selectedUnit,
                            .gender = listSelection(kGender),
                            .black = black && black->isChecked(),
                        }));
}

void CLevey::OnReset()
{
    clearFields({kAge, kCreatinine, kNitrogen, kAlbumin, kResult});
}
