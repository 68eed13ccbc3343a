#include "calculators/CAnionGapAlbumin.h"

#include "calculators/FormRegistry.h"

#include "formulas/AlbuminCorrectedAnionGap.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CAnionGapAlbumin;

const platform::RuntimeClass CAnionGapAlbumin::classCAnionGapAlbumin{"CAnionGapAlbumin", 0xFFFF,
                                                                     &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CAnionGapAlbumin::classCAnionGapAlbumin, &makeForm<CAnionGapAlbumin>);
} // namespace

const platform::RuntimeClass* CAnionGapAlbumin::GetRuntimeClass() const
{
    return &classCAnionGapAlbumin;
}

CAnionGapAlbumin::CAnionGapAlbumin(QWidget* parent)
    : EquationForm(245, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Sodium, ctl::Chloride, ctl::Bicarbonate, ctl::Albumin},
        .unitLists = {{ctl::AlbuminUnit, albumin}},
        .savedSlots = {albumin},
        .inputs =
            {
                {.edit = ctl::Sodium,
                 .label = QStringLiteral("Serum sodium"),
                 .feeds = {ctl::Gap, ctl::Corrected, ctl::Ratio},
                 .plausible = &plausible::kSerumSodium},
                {.edit = ctl::Chloride,
                 .label = QStringLiteral("Serum chloride"),
                 .feeds = {ctl::Gap, ctl::Corrected, ctl::Ratio},
                 .plausible = &plausible::kSerumChloride},
                {.edit = ctl::Bicarbonate,
                 .label = QStringLiteral("Bicarbonate"),
                 .feeds = {ctl::Gap, ctl::Corrected, ctl::Ratio},
                 .plausible = &plausible::kBicarbonate},
                {.edit = ctl::Albumin,
                 .unitList = ctl::AlbuminUnit,
                 .label = QStringLiteral("Albumin"),
                 .feeds = {ctl::Corrected, ctl::Ratio},
                 .plausible = &plausible::kSerumAlbumin},
            },
        .results =
            {
                {.field = ctl::Gap, .label = QStringLiteral("Anion gap"), .unit = QStringLiteral("mmol/l")},
                // Read against the serum anion gap form's range: one range for the same gap.
                {.field = ctl::Corrected,
                 .label = QStringLiteral("Corrected anion gap"),
                 .unit = QStringLiteral("mmol/l"),
                 .category = &SerumAnionGapCategory},
                {.field = ctl::Ratio,
                 .label = QStringLiteral("Delta ratio"),
                 .category = &DeltaRatioCategory},
            },
    });
}

void CAnionGapAlbumin::OnInitForm() {}

void CAnionGapAlbumin::OnCalculate()
{
    const FormulaResult out = AnionGapAlbumin(
        {
            .sodium = fieldText(ctl::Sodium),
            .chloride = fieldText(ctl::Chloride),
            .bicarbonate = fieldText(ctl::Bicarbonate),
            .albumin = fieldText(ctl::Albumin),
            .albuminUnit = albumin.selectedUnit,
        },
        working());
    showResult(ctl::Gap, out[AnionGapAlbuminResult::Gap]);
    showResult(ctl::Corrected, out[AnionGapAlbuminResult::Corrected]);
    showResult(ctl::Ratio, out[AnionGapAlbuminResult::Ratio]);
    if (!out[AnionGapAlbuminResult::Ratio].why.isEmpty())
        addHint(ctl::Ratio, HintKind::NotApplicable, out[AnionGapAlbuminResult::Ratio].why);
}

void CAnionGapAlbumin::OnReset()
{
    clearFields(
        {ctl::Sodium, ctl::Chloride, ctl::Bicarbonate, ctl::Albumin, ctl::Gap, ctl::Corrected, ctl::Ratio});
}
