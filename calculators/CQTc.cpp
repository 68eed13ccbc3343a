#include "calculators/CQTc.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

namespace {
constexpr int kQt = 1089;
constexpr int kRr = 1090;
constexpr int kResult = 1146;
} // namespace

const platform::RuntimeClass CQTc::classCQTc{"CQTc", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CQTc::CQTc(QWidget* parent)
    : CalculatorForm(222, parent)
{
    // This form's pad has its own id, 1145.
    declare({
        .numberPad = 1145,
        .padTargets = {kQt, kRr},
        .unitLists = {{1094, rr}, {1092, qt}, {1095, qtc}},
        .savedSlots = {qt, rr, qtc},
    });
}

const platform::RuntimeClass* CQTc::GetRuntimeClass() const
{
    return &classCQTc;
}

const platform::MessageMap* CQTc::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CQTc::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CQTc::OnReset),
                                          });
    return &map;
}

void CQTc::OnCalculate()
{
    showResult(kResult, CorrectedQT({
                            .qt = fieldText(kQt),
                            .qtUnit = qt.selectedUnit,
                            .rr = fieldText(kRr),
                            .rrUnit = rr.selectedUnit,
                            .resultUnit = qtc.selectedUnit,
                        }));
}

void CQTc::OnReset()
{
    clearFields({kQt, kRr, kResult});
}
