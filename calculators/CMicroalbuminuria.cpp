#include "calculators/CMicroalbuminuria.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"
#include "resources/RenalIds.h"

namespace ctl = idc::CMicroalbuminuria;

const platform::RuntimeClass CMicroalbuminuria::classCMicroalbuminuria{
    "CMicroalbuminuria", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CMicroalbuminuria::classCMicroalbuminuria, &makeForm<CMicroalbuminuria>);
} // namespace

CMicroalbuminuria::CMicroalbuminuria(QWidget* parent)
    : CalculatorForm(218, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Albumin, ctl::Creatinine},
        .unitLists = {{ctl::CreatinineUnits, creatinine},
                      {ctl::AlbuminUnits, albumin},
                      {ctl::ResultUnits, ratio, ctl::Result}},
        .savedSlots = {albumin, creatinine, ratio},
        .inputs =
            {
                {.edit = ctl::Albumin,
                 .unitList = ctl::AlbuminUnits,
                 .label = QStringLiteral("Urinary albumin"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineAlbumin},
                {.edit = ctl::Creatinine,
                 .unitList = ctl::CreatinineUnits,
                 .label = QStringLiteral("Urinary creatinine"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineCreatinine},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("Albumin/creatinine ratio"),
                 .unitList = ctl::ResultUnits,
                 .category = [](double mgPerG) { return AlbuminuriaCategory(mgPerG, AcrUnit::MgPerG); },
                 .categoryUnit = unit::acr::mgG,
                 .patientKind = PatientKind::AlbuminCreatinineRatio},
            },
    });
}

const platform::RuntimeClass* CMicroalbuminuria::GetRuntimeClass() const
{
    return &classCMicroalbuminuria;
}

void CMicroalbuminuria::OnCalculate()
{
    showResult(ctl::Result, AlbuminCreatinineRatio(
                                {
                                    .albumin = fieldText(ctl::Albumin),
                                    .creatinine = fieldText(ctl::Creatinine),
                                    .albuminUnit = albumin.selectedUnit,
                                    .creatinineUnit = creatinine.selectedUnit,
                                    .resultUnit = ratio.selectedUnit,
                                },
                                working()));
}

void CMicroalbuminuria::OnReset()
{
    clearFields({ctl::Albumin, ctl::Creatinine, ctl::Result});
}
