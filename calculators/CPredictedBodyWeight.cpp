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
    const FormulaResult out = PredictedBodyWeight(
        {
            .height = fieldText(ctl::Height),
            .heightUnit = height.selectedUnit,
            .sex = pickedSex(ctl::Sex),
            .weight = fieldText(ctl::Weight),
            .weightUnit = actualWeight.selectedUnit,
            .resultUnit = resultWeight.selectedUnit,
        },
        working());
    showResult(ctl::Predicted, out[PredictedBodyWeightResult::Predicted]);
    showResult(ctl::Tidal6, out[PredictedBodyWeightResult::Tidal6]);
    showResult(ctl::Tidal8, out[PredictedBodyWeightResult::Tidal8]);
    showResult(ctl::Adjusted, out[PredictedBodyWeightResult::Adjusted]);
    if (out.has(PredictedBodyWeightCondition::ShortHeight))
        addHint(ctl::Height, HintKind::NotApplicable, out.words(PredictedBodyWeightCondition::ShortHeight));
    if (!out[PredictedBodyWeightResult::Predicted].why.isEmpty())
        addHint(ctl::Predicted, HintKind::NotApplicable, out[PredictedBodyWeightResult::Predicted].why);
    if (!out[PredictedBodyWeightResult::Adjusted].why.isEmpty())
        addHint(ctl::Adjusted, HintKind::NotApplicable, out[PredictedBodyWeightResult::Adjusted].why);
    // The adjusted weight is in the unit picked for the predicted one.
    setFieldText(ctl::AdjustedUnit, out.shown(PredictedBodyWeightResult::Adjusted).isEmpty()
                                        ? QString()
                                        : resultWeight.unitNames[size_t(resultWeight.selectedUnit)]);
}

void CPredictedBodyWeight::OnReset()
{
    clearFields({ctl::Height, ctl::Weight, ctl::Predicted, ctl::Tidal6, ctl::Tidal8, ctl::Adjusted,
                 ctl::AdjustedUnit});
}
