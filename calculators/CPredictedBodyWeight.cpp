#include "calculators/CPredictedBodyWeight.h"

#include "formulas/CPredictedBodyWeight.h"
#include "resources/NewEquationIds.h"

using namespace neweqids::pbw;

const platform::RuntimeClass CPredictedBodyWeight::classCPredictedBodyWeight{
    "CPredictedBodyWeight", 0xFFFF, &platform::Dialog::classDialog, nullptr};

const platform::RuntimeClass* CPredictedBodyWeight::GetRuntimeClass() const
{
    return &classCPredictedBodyWeight;
}

const platform::MessageMap* CPredictedBodyWeight::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CPredictedBodyWeight::OnCalculate),
            platform::onCommand(cmd::Reset, &CPredictedBodyWeight::OnReset),
        });
    return &map;
}

CPredictedBodyWeight::CPredictedBodyWeight(QWidget* parent)
    : EquationForm(244, parent)
{
    declare({
        .numberPad = neweqids::kPad,
        .padTargets = {Height, Weight},
        .unitLists = {{HeightUnit, height},
                      {WeightUnit, actualWeight},
                      {ResultUnit, resultWeight, Predicted}},
        .savedSlots = {height, actualWeight, resultWeight},
        .inputs =
            {
                {.edit = Height,
                 .unitList = HeightUnit,
                 .label = QStringLiteral("Height"),
                 .feeds = {Predicted, Tidal6, Tidal8, Adjusted}},
                {.edit = Weight, .unitList = WeightUnit, .label = QStringLiteral("Actual weight")},
            },
    });
}

void CPredictedBodyWeight::OnInitForm()
{
    fillSexList(Sex);
    // The unit beside the adjusted weight is text on the background, like the labels.
    if (auto* unit = item<QWidget>(AdjustedUnit))
        unit->setAutoFillBackground(false);
}

void CPredictedBodyWeight::OnCalculate()
{
    const PredictedBodyWeightOutput out = PredictedBodyWeight({
        .height = fieldText(Height),
        .heightUnit = height.selectedUnit,
        .sex = pickedSex(Sex),
        .weight = fieldText(Weight),
        .weightUnit = actualWeight.selectedUnit,
        .resultUnit = resultWeight.selectedUnit,
    });
    showResult(Predicted, out.predicted);
    showResult(Tidal6, out.tidal6);
    showResult(Tidal8, out.tidal8);
    showResult(Adjusted, out.adjusted);
    // The adjusted weight is in the unit picked for the predicted one.
    setFieldText(AdjustedUnit, out.adjusted.isEmpty()
                                   ? QString()
                                   : resultWeight.unitNames[size_t(resultWeight.selectedUnit)]);
}

void CPredictedBodyWeight::OnReset()
{
    clearFields({Height, Weight, Predicted, Tidal6, Tidal8, Adjusted, AdjustedUnit});
}
