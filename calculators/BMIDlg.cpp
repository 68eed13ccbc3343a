#include "calculators/BMIDlg.h"

#include "calculators/FormRegistry.h"

#include "formulas/BodySize.h"
#include "quantities/NumberText.h"
#include "resources/BodySizeIds.h"

namespace ctl = idc::BMIDlg;

const platform::RuntimeClass BMIDlg::classBMIDlg{"BMIDlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(BMIDlg::classBMIDlg, &makeForm<BMIDlg>);
} // namespace

BMIDlg::BMIDlg(QWidget* parent)
    : CalculatorForm(102, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Weight, ctl::Height},
        .unitLists = {{ctl::WeightUnits, weight}, {ctl::HeightUnits, height}},
        .savedSlots = {weight, height},
        .inputs =
            {
                {.edit = ctl::Weight,
                 .unitList = ctl::WeightUnits,
                 .label = QStringLiteral("Weight"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kWeight},
                {.edit = ctl::Height,
                 .unitList = ctl::HeightUnits,
                 .label = QStringLiteral("Height"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kHeight},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("BMI"),
                 .unit = QStringLiteral("kg/m2"),
                 .category = &BmiCategory},
            },
    });
}

const platform::RuntimeClass* BMIDlg::GetRuntimeClass() const
{
    return &classBMIDlg;
}

void BMIDlg::OnCalculate()
{
    showResult(ctl::Result, BodyMassIndex(fieldText(ctl::Weight), weight.selectedUnit, fieldText(ctl::Height),
                                          height.selectedUnit, working()));
}

void BMIDlg::OnReset()
{
    clearFields({ctl::Weight, ctl::Height}); // the result stays
}
