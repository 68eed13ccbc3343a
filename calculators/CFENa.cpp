#include "calculators/CFENa.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/RenalIds.h"

namespace ctl = idc::CFENa;

const platform::RuntimeClass CFENa::classCFENa{"CFENa", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CFENa::classCFENa, &makeForm<CFENa>);
} // namespace

CFENa::CFENa(QWidget* parent)
    : CalculatorForm(217, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::PlasmaSodium, ctl::PlasmaCreatinine, ctl::UrinarySodium, ctl::UrinaryCreatinine},
        .unitLists = {{ctl::PlasmaCreatinineUnits, plasmaCreatinine},
                      {ctl::UrinaryCreatinineUnits, urinaryCreatinine}},
        .savedSlots = {plasmaCreatinine, urinaryCreatinine},
        .inputs =
            {
                {.edit = ctl::PlasmaSodium,
                 .label = QStringLiteral("Plasma sodium"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumSodium},
                {.edit = ctl::PlasmaCreatinine,
                 .unitList = ctl::PlasmaCreatinineUnits,
                 .label = QStringLiteral("Plasma creatinine"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumCreatinine},
                {.edit = ctl::UrinarySodium,
                 .label = QStringLiteral("Urinary sodium"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineSodium},
                {.edit = ctl::UrinaryCreatinine,
                 .unitList = ctl::UrinaryCreatinineUnits,
                 .label = QStringLiteral("Urinary creatinine"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kUrineCreatinine},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("FENa"),
                 .unit = QStringLiteral("%"),
                 .category = &FenaCategory},
            },
    });
}

const platform::RuntimeClass* CFENa::GetRuntimeClass() const
{
    return &classCFENa;
}

void CFENa::OnCalculate()
{
    showResult(ctl::Result, FractionalExcretionOfSodium(
                                {
                                    .plasmaSodium = fieldText(ctl::PlasmaSodium),
                                    .plasmaCreatinine = fieldText(ctl::PlasmaCreatinine),
                                    .urinarySodium = fieldText(ctl::UrinarySodium),
                                    .urinaryCreatinine = fieldText(ctl::UrinaryCreatinine),
                                    .plasmaCreatinineUnit = plasmaCreatinine.selectedUnit,
                                    .urinaryCreatinineUnit = urinaryCreatinine.selectedUnit,
                                },
                                working()));
}

void CFENa::OnReset()
{
    clearFields(
        {ctl::PlasmaSodium, ctl::UrinarySodium, ctl::PlasmaCreatinine, ctl::UrinaryCreatinine, ctl::Result});
}
