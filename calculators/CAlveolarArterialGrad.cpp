#include "calculators/CAlveolarArterialGrad.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

namespace {
constexpr int kPao2 = 1077;
constexpr int kPaco2 = 1078;
constexpr int kAltitude = 1079;
constexpr int kFio2 = 1080;
constexpr int kQuotient = 1081;
constexpr int kResult = 1087;
} // namespace

const platform::RuntimeClass CAlveolarArterialGrad::classCAlveolarArterialGrad{
    "CAlveolarArterialGrad", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CAlveolarArterialGrad::CAlveolarArterialGrad(QWidget* parent)
    : CalculatorForm(206, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kPao2, kPaco2, kAltitude, kFio2, kQuotient},
        .unitLists = {{1084, pao2}, {1085, paco2}, {1088, gradient}, {1086, altitude}},
        .savedSlots = {pao2, paco2, altitude, gradient},
    });
}

const platform::RuntimeClass* CAlveolarArterialGrad::GetRuntimeClass() const
{
    return &classCAlveolarArterialGrad;
}

const platform::MessageMap* CAlveolarArterialGrad::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CAlveolarArterialGrad::OnCalculate),
            platform::onCommand(cmd::Reset, &CAlveolarArterialGrad::OnReset),
        });
    return &map;
}

void CAlveolarArterialGrad::OnInitForm()
{
    OnReset(); // the defaults: altitude, FiO2 and R.Q.
}

void CAlveolarArterialGrad::OnCalculate()
{
    showResult(kResult, AlveolarArterialGradient({
                            .pao2 = fieldText(kPao2),
                            .pao2Unit = pao2.selectedUnit,
                            .paco2 = fieldText(kPaco2),
                            .paco2Unit = paco2.selectedUnit,
                            .altitude = fieldText(kAltitude),
                            .altitudeUnit = altitude.selectedUnit,
                            .fio2 = fieldText(kFio2),
                            .respiratoryQuotient = fieldText(kQuotient),
                            .resultUnit = gradient.selectedUnit,
                        }));
}

void CAlveolarArterialGrad::OnReset()
{
    // The defaults are the same numbers whatever units are chosen; the result stays.
    clearFields({kPao2, kPaco2});
    setFieldText(kAltitude, QStringLiteral("372"));
    setFieldText(kFio2, QStringLiteral("21"));
    setFieldText(kQuotient, QStringLiteral("0.8"));
}
