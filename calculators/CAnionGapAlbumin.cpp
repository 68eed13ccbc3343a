#include "calculators/CAnionGapAlbumin.h"

#include "formulas/CAnionGapAlbumin.h"
#include "resources/NewEquationIds.h"

using namespace neweqids::aggap;

const platform::RuntimeClass CAnionGapAlbumin::classCAnionGapAlbumin{"CAnionGapAlbumin", 0xFFFF,
                                                                     &platform::Dialog::classDialog, nullptr};

const platform::RuntimeClass* CAnionGapAlbumin::GetRuntimeClass() const
{
    return &classCAnionGapAlbumin;
}

const platform::MessageMap* CAnionGapAlbumin::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CAnionGapAlbumin::OnCalculate),
            platform::onCommand(cmd::Reset, &CAnionGapAlbumin::OnReset),
        });
    return &map;
}

CAnionGapAlbumin::CAnionGapAlbumin(QWidget* parent)
    : EquationForm(245, parent)
{
    declare({
        .numberPad = neweqids::kPad,
        .padTargets = {Sodium, Chloride, Bicarbonate, Albumin},
        .unitLists = {{AlbuminUnit, albumin}},
        .savedSlots = {albumin},
        .inputs =
            {
                {.edit = Sodium, .label = QStringLiteral("Serum sodium"), .feeds = {Gap, Corrected, Ratio}},
                {.edit = Chloride,
                 .label = QStringLiteral("Serum chloride"),
                 .feeds = {Gap, Corrected, Ratio}},
                {.edit = Bicarbonate,
                 .label = QStringLiteral("Bicarbonate"),
                 .feeds = {Gap, Corrected, Ratio}},
                {.edit = Albumin,
                 .unitList = AlbuminUnit,
                 .label = QStringLiteral("Albumin"),
                 .feeds = {Corrected, Ratio}},
            },
    });
}

void CAnionGapAlbumin::OnInitForm() {}

void CAnionGapAlbumin::OnCalculate()
{
    const AnionGapAlbuminOutput out = AnionGapAlbumin({
        .sodium = fieldText(Sodium),
        .chloride = fieldText(Chloride),
        .bicarbonate = fieldText(Bicarbonate),
        .albumin = fieldText(Albumin),
        .albuminUnit = albumin.selectedUnit,
    });
    showResult(Gap, out.gap);
    showResult(Corrected, out.corrected);
    showResult(Ratio, out.ratio);
}

void CAnionGapAlbumin::OnReset()
{
    clearFields({Sodium, Chloride, Bicarbonate, Albumin, Gap, Corrected, Ratio});
}
