#include "calculators/CAlveolarArterialGrad.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <cmath>

namespace {
constexpr int kMmHg = 1;
} // namespace

QString AlveolarArterialGradient(const AlveolarArterialInput& input)
{
    PressureResult pao2;
    pao2.SetValue(input.pao2Unit, TextToFloat(input.pao2));
    const float arterialO2 = pao2.GetValue(kMmHg);

    PressureResult paco2;
    paco2.SetValue(input.paco2Unit, TextToFloat(input.paco2));
    const float arterialCo2 = paco2.GetValue(kMmHg);

    AltitudeResult altitude;
    altitude.SetValue(input.altitudeUnit, TextToFloat(input.altitude));
    const float metres = altitude.value;

    const float fio2 = TextToFloat(input.fio2);
    const float quotient = TextToFloat(input.respiratoryQuotient);

    // Barometric pressure in mmHg; the exponential is taken in double.
    const float scaleHeight = -1.0f / 7000.0f;
    const float x = metres * scaleHeight;
    const float barometric = static_cast<float>(760.0 * std::exp(static_cast<double>(x)));

    // Water vapour pressure 47 mmHg.
    float t = barometric - 47.0f;
    t = t * fio2;
    t = t * 0.01f;
    t = t - arterialO2;
    const float q = arterialCo2 / quotient;
    const float gradient = t - q;

    PressureResult result;
    result.SetValue(kMmHg, gradient);
    if (result.value < 0.0f)
        return QStringLiteral("Negative");
    return FormatResult(result.GetValue(input.resultUnit), ResultFormat::Fixed0);
}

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
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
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
