#include "calculators/CCorrectedCaAlbumin.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"
#include "resources/ElectrolyteIds.h"

namespace ctl = idc::CCorrectedCaAlbumin;

const platform::RuntimeClass CCorrectedCaAlbumin::classCCorrectedCaAlbumin{
    "CCorrectedCaAlbumin", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CCorrectedCaAlbumin::classCCorrectedCaAlbumin,
                                    &makeForm<CCorrectedCaAlbumin>);
} // namespace

CCorrectedCaAlbumin::CCorrectedCaAlbumin(QWidget* parent)
    : CalculatorForm(211, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Calcium, ctl::Albumin},
        .unitLists = {{ctl::CalciumUnits, calcium},
                      {ctl::CorrectedCalciumUnits, correctedCalcium, ctl::Result},
                      {ctl::AlbuminUnits, albumin}},
        .savedSlots = {calcium, albumin, correctedCalcium},
        .inputs =
            {
                {.edit = ctl::Calcium,
                 .unitList = ctl::CalciumUnits,
                 .label = QStringLiteral("Calcium"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kCalcium},
                {.edit = ctl::Albumin,
                 .unitList = ctl::AlbuminUnits,
                 .label = QStringLiteral("Albumin"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumAlbumin},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("Corrected calcium"),
                 .unitList = ctl::CorrectedCalciumUnits,
                 .category = &CorrectedCalciumCategory,
                 .categoryUnit = unit::calcium::mmolL},
            },
    });
}

const platform::RuntimeClass* CCorrectedCaAlbumin::GetRuntimeClass() const
{
    return &classCCorrectedCaAlbumin;
}

void CCorrectedCaAlbumin::OnCalculate()
{
    showResult(ctl::Result,
               CorrectedCalciumAlbumin(fieldText(ctl::Calcium), calcium.selectedUnit, fieldText(ctl::Albumin),
                                       albumin.selectedUnit, correctedCalcium.selectedUnit, working()));
}

void CCorrectedCaAlbumin::OnReset()
{
    clearFields({ctl::Calcium, ctl::Albumin, ctl::Result});
}
