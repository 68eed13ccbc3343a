#include "calculators/CMeanArterialPressure.h"

#include "calculators/FormRegistry.h"

#include "formulas/MeanArterialPressure.h"
#include "quantities/Units.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CMeanArterialPressure;

const platform::RuntimeClass CMeanArterialPressure::classCMeanArterialPressure{
    "CMeanArterialPressure", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CMeanArterialPressure::classCMeanArterialPressure,
                                    &makeForm<CMeanArterialPressure>);
} // namespace

const platform::RuntimeClass* CMeanArterialPressure::GetRuntimeClass() const
{
    return &classCMeanArterialPressure;
}

CMeanArterialPressure::CMeanArterialPressure(QWidget* parent)
    : EquationForm(251, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Systolic, ctl::Diastolic},
        .unitLists = {{ctl::SystolicUnit, systolic},
                      {ctl::DiastolicUnit, diastolic},
                      {ctl::MapUnit, map, ctl::Map}},
        // The slots came after the catalogue files: one never saved opens in mmHg.
        .savedSlots = {SavedSlot::unsavedOpensIn(systolic, unit::pressure::mmHg),
                       SavedSlot::unsavedOpensIn(diastolic, unit::pressure::mmHg),
                       SavedSlot::unsavedOpensIn(map, unit::pressure::mmHg)},
        .inputs =
            {
                {.edit = ctl::Systolic,
                 .unitList = ctl::SystolicUnit,
                 .label = QStringLiteral("Systolic"),
                 .feeds = {ctl::Map},
                 .plausible = &plausible::kSystolicPressure},
                {.edit = ctl::Diastolic,
                 .unitList = ctl::DiastolicUnit,
                 .label = QStringLiteral("Diastolic"),
                 .feeds = {ctl::Map},
                 .plausible = &plausible::kDiastolicPressure},
            },
        .results =
            {
                {.field = ctl::Map,
                 .label = QStringLiteral("MAP"),
                 .unitList = ctl::MapUnit,
                 .category = &MapCategory,
                 .categoryUnit = unit::pressure::mmHg,
                 .patientKind = PatientKind::MeanArterialPressure},
            },
    });
}

void CMeanArterialPressure::OnInitForm() {}

void CMeanArterialPressure::OnCalculate()
{
    const FormulaResult out = MeanArterialPressure({.systolic = fieldText(ctl::Systolic),
                                                    .systolicUnit = systolic.selectedUnit,
                                                    .diastolic = fieldText(ctl::Diastolic),
                                                    .diastolicUnit = diastolic.selectedUnit,
                                                    .resultUnit = map.selectedUnit},
                                                   working());
    if (!out.why().isEmpty())
        addHint(ctl::Systolic, HintKind::Impossible, out.why());
    showResult(ctl::Map, out);
}

void CMeanArterialPressure::OnReset()
{
    clearFields({ctl::Systolic, ctl::Diastolic, ctl::Map});
}
