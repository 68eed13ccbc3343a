#include "calculators/CFEUrea.h"

#include "calculators/FormRegistry.h"

#include "formulas/FractionalExcretionUrea.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CFEUrea;

const platform::RuntimeClass CFEUrea::classCFEUrea{"CFEUrea", 0xFFFF, &platform::Dialog::classDialog,
                                                   nullptr};

namespace {
const FormRegistration registration(CFEUrea::classCFEUrea, &makeForm<CFEUrea>);
} // namespace

const platform::RuntimeClass* CFEUrea::GetRuntimeClass() const
{
    return &classCFEUrea;
}

CFEUrea::CFEUrea(QWidget* parent)
    : EquationForm(246, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::PlasmaUrea, ctl::UrineUrea, ctl::PlasmaCreatinine, ctl::UrineCreatinine},
        .unitLists = {{ctl::PlasmaUreaUnit, plasmaUrea},
                      {ctl::UrineUreaUnit, urineUrea},
                      {ctl::PlasmaCreatinineUnit, plasmaCreatinine},
                      {ctl::UrineCreatinineUnit, urineCreatinine}},
        .savedSlots = {plasmaUrea, urineUrea, plasmaCreatinine, urineCreatinine},
        .inputs =
            {
                {.edit = ctl::PlasmaUrea,
                 .unitList = ctl::PlasmaUreaUnit,
                 .label = QStringLiteral("Plasma urea"),
                 .feeds = {ctl::Percent},
                 .plausible = &plausible::kUreaNitrogen},
                {.edit = ctl::UrineUrea,
                 .unitList = ctl::UrineUreaUnit,
                 .label = QStringLiteral("Urine urea"),
                 .feeds = {ctl::Percent},
                 .plausible = &plausible::kUrineUrea},
                {.edit = ctl::PlasmaCreatinine,
                 .unitList = ctl::PlasmaCreatinineUnit,
                 .label = QStringLiteral("Plasma creatinine"),
                 .feeds = {ctl::Percent},
                 .plausible = &plausible::kSerumCreatinine},
                {.edit = ctl::UrineCreatinine,
                 .unitList = ctl::UrineCreatinineUnit,
                 .label = QStringLiteral("Urine creatinine"),
                 .feeds = {ctl::Percent},
                 .plausible = &plausible::kUrineCreatinine},
            },
        .results =
            {
                {.field = ctl::Percent,
                 .label = QStringLiteral("FEUrea"),
                 .unit = QStringLiteral("%"),
                 .category = &FEUreaCategory},
            },
    });
}

void CFEUrea::OnInitForm() {}

void CFEUrea::OnCalculate()
{
    showResult(ctl::Percent, FEUrea(
                                 {
                                     .plasmaUrea = fieldText(ctl::PlasmaUrea),
                                     .plasmaUreaUnit = plasmaUrea.selectedUnit,
                                     .urineUrea = fieldText(ctl::UrineUrea),
                                     .urineUreaUnit = urineUrea.selectedUnit,
                                     .plasmaCreatinine = fieldText(ctl::PlasmaCreatinine),
                                     .plasmaCreatinineUnit = plasmaCreatinine.selectedUnit,
                                     .urineCreatinine = fieldText(ctl::UrineCreatinine),
                                     .urineCreatinineUnit = urineCreatinine.selectedUnit,
                                 },
                                 working()));
}

void CFEUrea::OnReset()
{
    clearFields({ctl::PlasmaUrea, ctl::UrineUrea, ctl::PlasmaCreatinine, ctl::UrineCreatinine, ctl::Percent});
}
