#include "calculators/CPaO2FiO2.h"

#include "formulas/CPaO2FiO2.h"
#include "resources/NewEquationIds.h"

using namespace neweqids::pf;

const platform::RuntimeClass CPaO2FiO2::classCPaO2FiO2{"CPaO2FiO2", 0xFFFF, &platform::Dialog::classDialog,
                                                       nullptr};

const platform::RuntimeClass* CPaO2FiO2::GetRuntimeClass() const
{
    return &classCPaO2FiO2;
}

const platform::MessageMap* CPaO2FiO2::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CPaO2FiO2::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CPaO2FiO2::OnReset),
                                          });
    return &map;
}

CPaO2FiO2::CPaO2FiO2(QWidget* parent)
    : EquationForm(247, parent)
{
    declare({
        .numberPad = neweqids::kPad,
        .padTargets = {PaO2, FiO2},
        .unitLists = {{PaO2Unit, pao2}},
        .savedSlots = {pao2},
        .inputs =
            {
                {.edit = PaO2, .unitList = PaO2Unit, .label = QStringLiteral("PaO2"), .feeds = {Ratio}},
                {.edit = FiO2, .label = QStringLiteral("FiO2"), .feeds = {Ratio}},
            },
    });
}

void CPaO2FiO2::OnInitForm() {}

void CPaO2FiO2::OnCalculate()
{
    showResult(Ratio, PaO2FiO2Ratio(
                          {.pao2 = fieldText(PaO2), .pao2Unit = pao2.selectedUnit, .fio2 = fieldText(FiO2)}));
}

void CPaO2FiO2::OnReset()
{
    clearFields({PaO2, FiO2, Ratio});
}
