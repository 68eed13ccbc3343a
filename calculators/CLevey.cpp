#include "calculators/CLevey.h"

#include "calculators/SwitchedUnitList.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/RenalIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <cmath>

namespace ctl = idc::CLevey;

const platform::RuntimeClass CLevey::classCLevey{"CLevey", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CLevey::CLevey(QWidget* parent)
    : CalculatorForm(220, parent)
{
    // The nitrogen unit list is filled and handled here: it follows the BUN/Urea choice.
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Creatinine, ctl::Nitrogen, ctl::Albumin},
        .unitLists = {{ctl::CreatinineUnits, creatinine}, {ctl::AlbuminUnits, albumin}},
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
            platform::onNotify(platform::Notify::SelChange, ctl::NitrogenChoice,
                               &CLevey::OnNitrogenChoiceChanged),
            platform::onNotify(platform::Notify::SelChange, ctl::NitrogenUnit, &CLevey::OnNitrogenUnitPicked),
        });
    return &map;
}

void CLevey::OnInitForm()
{
    addListEntries(ctl::NitrogenChoice, {QStringLiteral("BUN"), QStringLiteral("Urea")});
    selectListEntry(ctl::NitrogenChoice, 0);
    fillNitrogenUnits();
    // The gender list and the check box have no handlers: Calculate reads them.
    addListEntries(ctl::Gender, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(ctl::Gender, 0);
}

Result& CLevey::nitrogenRecord()
{
    if (listSelection(ctl::NitrogenChoice) == 0)
        return bun;
    return urea;
}

void CLevey::fillNitrogenUnits()
{
    // Urea has a unit that urea nitrogen lacks, and the field is read in the chosen record's unit,
    // so the list always offers and shows that record's units.
    if (auto* list = item<QComboBox>(ctl::NitrogenUnit))
        RefillUnitList(*list, nitrogenRecord());
}

void CLevey::OnNitrogenChoiceChanged()
{
    fillNitrogenUnits();
}

void CLevey::OnNitrogenUnitPicked()
{
    const int picked = listSelection(ctl::NitrogenUnit);
    Result& record = nitrogenRecord();
    if (picked < 0 || picked >= record.unitCount())
        return;
    record.selectedUnit = picked;
    setFieldText(ctl::NitrogenUnit, SelectedUnitName(record));
}

void CLevey::OnCalculate()
{
    const auto* black = item<QCheckBox>(ctl::Black);
    showResult(ctl::Result, SixVariableGfr({
                                .age = fieldText(ctl::Age),
                                .creatinine = fieldText(ctl::Creatinine),
                                .nitrogen = fieldText(ctl::Nitrogen),
                                .albumin = fieldText(ctl::Albumin),
                                .creatinineUnit = creatinine.selectedUnit,
                                .nitrogenChoice = listSelection(ctl::NitrogenChoice),
                                .bunUnit = bun.selectedUnit,
                                .ureaUnit = urea.selectedUnit,
                                .albuminUnit = albumin.selectedUnit,
                                .gender = listSelection(ctl::Gender),
                                .black = black && black->isChecked(),
                            }));
}

void CLevey::OnReset()
{
    clearFields({ctl::Age, ctl::Creatinine, ctl::Nitrogen, ctl::Albumin, ctl::Result});
}
