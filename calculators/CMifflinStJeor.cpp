#include "calculators/CMifflinStJeor.h"

#include "formulas/CMifflinStJeor.h"
#include "resources/NewEquationIds.h"

using namespace neweqids::mifflin;

const platform::RuntimeClass CMifflinStJeor::classCMifflinStJeor{"CMifflinStJeor", 0xFFFF,
                                                                 &platform::Dialog::classDialog, nullptr};

const platform::RuntimeClass* CMifflinStJeor::GetRuntimeClass() const
{
    return &classCMifflinStJeor;
}

const platform::MessageMap* CMifflinStJeor::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CMifflinStJeor::OnCalculate),
            platform::onCommand(cmd::Reset, &CMifflinStJeor::OnReset),
        });
    return &map;
}

CMifflinStJeor::CMifflinStJeor(QWidget* parent)
    : EquationForm(243, parent)
{
    declare({
        .numberPad = neweqids::kPad,
        .padTargets = {Weight, Height, Age},
        .unitLists = {{WeightUnit, weight}, {HeightUnit, height}, {EnergyUnit, energy, Energy}},
        .savedSlots = {weight, height, energy},
        .inputs =
            {
                {.edit = Weight,
                 .unitList = WeightUnit,
                 .label = QStringLiteral("Weight"),
                 .feeds = {Energy}},
                {.edit = Height,
                 .unitList = HeightUnit,
                 .label = QStringLiteral("Height"),
                 .feeds = {Energy}},
                {.edit = Age, .label = QStringLiteral("Age"), .feeds = {Energy}},
            },
    });
}

void CMifflinStJeor::OnInitForm()
{
    fillSexList(Sex);
}

void CMifflinStJeor::OnCalculate()
{
    showResult(Energy, MifflinStJeor({
                           .weight = fieldText(Weight),
                           .weightUnit = weight.selectedUnit,
                           .height = fieldText(Height),
                           .heightUnit = height.selectedUnit,
                           .age = fieldText(Age),
                           .sex = pickedSex(Sex),
                           .resultUnit = energy.selectedUnit,
                       }));
}

void CMifflinStJeor::OnReset()
{
    clearFields({Weight, Height, Age, Energy});
}
