#include "calculators/CMeasuredCreatClearence.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/RenalIds.h"

namespace ctl = idc::CMeasuredCreatClearence;

const platform::RuntimeClass CMeasuredCreatClearence::classCMeasuredCreatClearence{
    "CMeasuredCreatClearence", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CMeasuredCreatClearence::classCMeasuredCreatClearence,
                                    &makeForm<CMeasuredCreatClearence>);
} // namespace

CMeasuredCreatClearence::CMeasuredCreatClearence(QWidget* parent)
    : CalculatorForm(215, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Time, ctl::Volume, ctl::Urinary, ctl::Plasma, ctl::BodySurface},
        .unitLists = {{ctl::UrinaryCreatinineUnits, urinaryCreatinine},
                      {ctl::PlasmaCreatinineUnits, plasmaCreatinine},
                      {ctl::ClearanceUnits, clearance, ctl::Result}},
        .savedSlots = {urinaryCreatinine, plasmaCreatinine, clearance},
        .inputs =
            {
                {.edit = ctl::Time,
                 .label = QStringLiteral("Time"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kCollectionTime},
                {.edit = ctl::Volume,
                 .label = QStringLiteral("Urine volume"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineVolume},
                {.edit = ctl::Urinary,
                 .unitList = ctl::UrinaryCreatinineUnits,
                 .label = QStringLiteral("Urinary creatinine"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineCreatinine},
                {.edit = ctl::Plasma,
                 .unitList = ctl::PlasmaCreatinineUnits,
                 .label = QStringLiteral("Plasma creatinine"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumCreatinine},
                // Optional: without it the clearance is not normalised.
                {.edit = ctl::BodySurface,
                 .label = QStringLiteral("BSA"),
                 .plausible = &plausible::kBodySurfaceArea},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("Creatinine clearance"),
                 .unitList = ctl::ClearanceUnits},
            },
    });
}

const platform::RuntimeClass* CMeasuredCreatClearence::GetRuntimeClass() const
{
    return &classCMeasuredCreatClearence;
}

void CMeasuredCreatClearence::OnInitForm()
{
    // Opens with a 24 hour collection; the body surface area is the patient's, so it starts empty.
    OnReset();
}

void CMeasuredCreatClearence::OnCalculate()
{
    // A clearance per 1.72 m2 needs the patient's surface area: without it the raw clearance is
    // shown in the unit it is in, and the hint says so.
    if (clearance.selectedUnit == 1 && TextToFloat(fieldText(ctl::BodySurface)) == 0.0f) {
        clearance.selectedUnit = 0;
        selectListEntry(ctl::ClearanceUnits, 0);
        addHint(ctl::BodySurface, HintKind::Missing,
                CalculatorForm::tr("Clearance in ml/min, not normalised: no BSA."));
    }
    showResult(ctl::Result, MeasuredClearance(
                                {
                                    .time = fieldText(ctl::Time),
                                    .urineVolume = fieldText(ctl::Volume),
                                    .urinaryCreatinine = fieldText(ctl::Urinary),
                                    .plasmaCreatinine = fieldText(ctl::Plasma),
                                    .bodySurfaceArea = fieldText(ctl::BodySurface),
                                    .urinaryCreatinineUnit = urinaryCreatinine.selectedUnit,
                                    .plasmaCreatinineUnit = plasmaCreatinine.selectedUnit,
                                    .clearanceUnit = clearance.selectedUnit,
                                },
                                working()));
}

void CMeasuredCreatClearence::OnReset()
{
    setFieldText(ctl::Time, QStringLiteral("24"));
    clearFields({ctl::Volume, ctl::Urinary, ctl::Plasma, ctl::BodySurface, ctl::Result});
}
