#include "calculators/CFEUrea.h"

#include "formulas/CFEUrea.h"
#include "resources/NewEquationIds.h"

using namespace neweqids::feurea;

const platform::RuntimeClass CFEUrea::classCFEUrea{"CFEUrea", 0xFFFF, &platform::Dialog::classDialog,
                                                   nullptr};

const platform::RuntimeClass* CFEUrea::GetRuntimeClass() const
{
    return &classCFEUrea;
}

const platform::MessageMap* CFEUrea::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CFEUrea::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CFEUrea::OnReset),
                                          });
    return &map;
}

CFEUrea::CFEUrea(QWidget* parent)
    : EquationForm(246, parent)
{
    declare({
        .numberPad = neweqids::kPad,
        .padTargets = {PlasmaUrea, UrineUrea, PlasmaCreatinine, UrineCreatinine},
        .unitLists = {{PlasmaUreaUnit, plasmaUrea},
                      {UrineUreaUnit, urineUrea},
                      {PlasmaCreatinineUnit, plasmaCreatinine},
                      {UrineCreatinineUnit, urineCreatinine}},
        .savedSlots = {plasmaUrea, urineUrea, plasmaCreatinine, urineCreatinine},
        .inputs =
            {
                {.edit = PlasmaUrea,
                 .unitList = PlasmaUreaUnit,
                 .label = QStringLiteral("Plasma urea"),
                 .feeds = {Percent}},
                {.edit = UrineUrea,
                 .unitList = UrineUreaUnit,
                 .label = QStringLiteral("Urine urea"),
                 .feeds = {Percent}},
                {.edit = PlasmaCreatinine,
                 .unitList = PlasmaCreatinineUnit,
                 .label = QStringLiteral("Plasma creatinine"),
                 .feeds = {Percent}},
                {.edit = UrineCreatinine,
                 .unitList = UrineCreatinineUnit,
                 .label = QStringLiteral("Urine creatinine"),
                 .feeds = {Percent}},
            },
    });
}

void CFEUrea::OnInitForm() {}

void CFEUrea::OnCalculate()
{
    showResult(Percent, FEUrea({
                            .plasmaUrea = fieldText(PlasmaUrea),
                            .plasmaUreaUnit = plasmaUrea.selectedUnit,
                            .urineUrea = fieldText(UrineUrea),
                            .urineUreaUnit = urineUrea.selectedUnit,
                            .plasmaCreatinine = fieldText(PlasmaCreatinine),
                            .plasmaCreatinineUnit = plasmaCreatinine.selectedUnit,
                            .urineCreatinine = fieldText(UrineCreatinine),
                            .urineCreatinineUnit = urineCreatinine.selectedUnit,
                        }));
}

void CFEUrea::OnReset()
{
    clearFields({PlasmaUrea, UrineUrea, PlasmaCreatinine, UrineCreatinine, Percent});
}
