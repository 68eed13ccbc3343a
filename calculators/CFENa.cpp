#include "calculators/CFENa.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {
constexpr int kPlasmaSodium = 1089;
constexpr int kUrinarySodium = 1090;
constexpr int kPlasmaCreatinine = 1091;
constexpr int kUrinaryCreatinine = 1092;
constexpr int kResult = 1130;
} // namespace

const platform::RuntimeClass CFENa::classCFENa{"CFENa", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CFENa::CFENa(QWidget* parent)
    : CalculatorForm(217, parent)
{
    declare({
        .numberPad = 1131,
        .padTargets = {kPlasmaSodium, kPlasmaCreatinine, kUrinarySodium, kUrinaryCreatinine},
        .unitLists = {{1094, plasmaCreatinine}, {1095, urinaryCreatinine}},
        .savedSlots = {plasmaCreatinine, urinaryCreatinine},
    });
}

const platform::RuntimeClass* CFENa::GetRuntimeClass() const
{
    return &classCFENa;
}

const platform::MessageMap* CFENa::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CFENa::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CFENa::OnReset),
                                          });
    return &map;
}

void CFENa::OnCalculate()
{
    showResult(kResult, FractionalExcretionOfSodium({
                            .plasmaSodium = fieldText(kPlasmaSodium),
                            .plasmaCreatinine = fieldText(kPlasmaCreatinine),
                            .urinarySodium = fieldText(kUrinarySodium),
                            .urinaryCreatinine = fieldText(kUrinaryCreatinine),
                            .plasmaCreatinineUnit = plasmaCreatinine.selectedUnit,
                            .urinaryCreatinineUnit = urinaryCreatinine.selectedUnit,
                        }));
}

void CFENa::OnReset()
{
    clearFields({kPlasmaSodium, kUrinarySodium, kPlasmaCreatinine, kUrinaryCreatinine, kResult});
}
