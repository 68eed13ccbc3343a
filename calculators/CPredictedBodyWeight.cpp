#include "calculators/CPredictedBodyWeight.h"

#include "calculators/FormRegistry.h"

#include "formulas/PredictedBodyWeight.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CPredictedBodyWeight;

const platform::RuntimeClass CPredictedBodyWeight::classCPredictedBodyWeight{
    "CPredictedBodyWeight", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CPredictedBodyWeight::classCPredictedBodyWeight,
                                    &makeForm<CPredictedBodyWeight>);
} // namespace

const platform::RuntimeClass* CPredictedBodyWeight::GetRuntimeClass() const
{
    return &classCPredictedBodyWeight;
}

CPredictedBodyWeight::CPredictedBodyWeight(QWidget* parent)
    : EquationForm(244, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Height, ctl::Weight},
        .unitLists = {{ctl::HeightUnit, height},
                      {ctl::WeightUnit, actualWeight},
                      {ctl::ResultUnit, resultWeight, ctl::Predicted}},
        .savedSlots = {height, actualWeight, resultWeight},
        .inputs =
            {
                {.edit = ctl::Height,
                 .unitList = ctl::HeightUnit,
                 .label = QStringLiteral("Height"),
                 .feeds = {ctl::Predicted, ctl::Tidal6, ctl::Tidal8, ctl::Adjusted},
                 .plausible = &plausible::kHeight},
                {.edit = ctl::Weight,
                 .unitList = ctl::WeightUnit,
                 .label = QStringLiteral("Actual weight"),
                 .plausible = &plausible::kWeight,
                 .uses = {ctl::Adjusted}},
            },
        .results =
            {
                {.field = ctl::Predicted,
                 .label = QStringLiteral("PBW"),
                 .unitList = ctl::ResultUnit,
                 .patientKind = PatientKind::IdealWeight},
                {.field = ctl::Tidal6,
                 .label = QStringLiteral("Tidal volume 6 ml/kg"),
                 .unit = QStringLiteral("ml")},
                {.field = ctl::Tidal8,
                 .label = QStringLiteral("Tidal volume 8 ml/kg"),
                 .unit = QStringLiteral("ml")},
                {.field = ctl::Adjusted,
                 .label = QStringLiteral("Adjusted body weight"),
                 .unitList = ctl::ResultUnit},
            },
        .choices = {{ctl::Sex, QStringLiteral("Sex"), PatientKind::Sex}},
    });
}

void CPredictedBodyWeight::OnInitForm()
{
    fillSexList(ctl::Sex);
    // The unit beside the adjusted weight is text on the background, like the labels.
    if (auto* unit = item<QWidget>(ctl::AdjustedUnit))
        unit->setAutoFillBackground(false);
}

void CPredictedBodyWeight::OnCalculate()
{
    const PredictedBodyWeightOutput out = PredictedBodyWeight(
        {
            .height = fieldText(ctl::Height),
            .heightUnit = height.selectedUnit,
            .sex = pickedSex(ctl::Sex),
            .weight = fieldText(ctl::Weight),
            .weightUnit = actualWeight.selectedUnit,
            .resultUnit = resultWeight.selectedUnit,
        },
        working());
    showResult(ctl::Predicted, out.predicted);
    showResult(ctl::Tidal6, out.tidal6);
    showResult(ctl::Tidal8, out.tidal8);
    showResult(ctl::Adjusted, out.adjusted);
    if (!out.shortHeight.isEmpty())
        addHint(ctl::Height, HintKind::NotApplicable, out.shortHeight);
    if (!out.noWeight.isEmpty())
        addHint(ctl::Predicted, HintKind::NotApplicable, out.noWeight);
    if (!out.noAdjusted.isEmpty())
        addHint(ctl::Adjusted, HintKind::NotApplicable, out.noAdjusted);
    // The adjusted weight is in the unit picked for the predicted one.
    setFieldText(ctl::AdjustedUnit, out.adjusted.isEmpty()
                                        ? QString()
                                        : resultWeight.unitNames[size_t(resultWeight.selectedUnit)]);
}

void CPredictedBodyWeight::OnReset()
{
    clearFields({ctl::Height, ctl::Weight, ctl::Predicted, ctl::Tidal6, ctl::Tidal8, ctl::Adjusted,
                 ctl::AdjustedUnit});
}
