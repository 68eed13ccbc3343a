#include "formulas/AlveolarArterialGradient.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <cmath>

FormulaResult AlveolarArterialGradient(const AlveolarArterialInput& input, Working* working)
{
    using namespace working;
    equation(working,
             QStringLiteral(
                 "A\u2013a gradient = FiO2 \u00D7 (PB \u2212 47) \u2212 PaCO2 \u00F7 RQ \u2212 PaO2 (mmHg)"));
    equation(working, QStringLiteral("PB = 760 \u00D7 e^(\u2212altitude (m) \u00F7 7000)"));
    PressureResult pao2;
    const float typedPao2 = TextToFloat(input.pao2);
    pao2.SetValue(input.pao2Unit, typedPao2);
    const float arterialO2 = pao2.GetValue(unit::pressure::mmHg);
    read(working, QStringLiteral("PaO2"), input.pao2, typedPao2, pao2.unitNames[std::size_t(input.pao2Unit)]);
    if (input.pao2Unit != unit::pressure::mmHg)
        step(working, QStringLiteral("PaO2 in mmHg"),
             num(pao2.value) + QStringLiteral(" kPa \u00D7 ") + num(pao2.factors[unit::pressure::mmHg]),
             arterialO2, QStringLiteral("mmHg"));

    PressureResult paco2;
    const float typedPaco2 = TextToFloat(input.paco2);
    paco2.SetValue(input.paco2Unit, typedPaco2);
    const float arterialCo2 = paco2.GetValue(unit::pressure::mmHg);
    read(working, QStringLiteral("PaCO2"), input.paco2, typedPaco2,
         paco2.unitNames[std::size_t(input.paco2Unit)]);
    if (input.paco2Unit != unit::pressure::mmHg)
        step(working, QStringLiteral("PaCO2 in mmHg"),
             num(paco2.value) + QStringLiteral(" kPa \u00D7 ") + num(paco2.factors[unit::pressure::mmHg]),
             arterialCo2, QStringLiteral("mmHg"));

    AltitudeResult altitude;
    const float typedAltitude = TextToFloat(input.altitude);
    altitude.SetValue(input.altitudeUnit, typedAltitude);
    const float metres = altitude.value;
    readIn(working, QStringLiteral("Altitude"), input.altitude, typedAltitude, altitude, input.altitudeUnit);

    const float fio2 = TextToFloat(input.fio2);
    const float quotient = TextToFloat(input.respiratoryQuotient);
    read(working, QStringLiteral("FiO2"), input.fio2, fio2, QStringLiteral("%"));
    read(working, QStringLiteral("RQ"), input.respiratoryQuotient, quotient, QString());

    // Barometric pressure in mmHg; the exponential is taken in double.
    const float scaleHeight = -1.0f / 7000.0f;
    const float x = metres * scaleHeight;
    const float barometric = static_cast<float>(760.0 * std::exp(static_cast<double>(x)));
    step(working, QStringLiteral("PB (Quorvane's estimate, scale height 7000 m)"),
         QStringLiteral("760 \u00D7 e^(") + num(x) + QLatin1Char(')'), barometric, QStringLiteral("mmHg"));

    // Water vapour pressure 47 mmHg.
    float t = barometric - 47.0f;
    t = t * fio2;
    t = t * 0.01f;
    step(working, QStringLiteral("Inspired PO2"),
         QLatin1Char('(') + num(barometric) + QStringLiteral(" \u2212 47) \u00D7 ") + num(fio2) +
             QStringLiteral(" %"),
         t, QStringLiteral("mmHg"));
    const float inspired = t;
    t = t - arterialO2;
    const float q = arterialCo2 / quotient;
    step(working, QStringLiteral("PaCO2 \u00F7 RQ"),
         num(arterialCo2) + QStringLiteral(" \u00F7 ") + num(quotient), q, QStringLiteral("mmHg"));
    const float gradient = t - q;
    step(working, QStringLiteral("Gradient"),
         num(inspired) + QStringLiteral(" \u2212 ") + num(arterialO2) + QStringLiteral(" \u2212 ") + num(q),
         gradient, QStringLiteral("mmHg"));

    PressureResult result;
    result.SetValue(unit::pressure::mmHg, gradient);
    const QString unit = result.unitNames[std::size_t(input.resultUnit)];
    QString shown;
    if (result.value < 0.0f) {
        shown = QStringLiteral("Negative");
    } else {
        const float shownValue = result.GetValue(input.resultUnit);
        if (input.resultUnit != unit::pressure::mmHg)
            step(working, QStringLiteral("In ") + unit,
                 num(result.value) + QStringLiteral(" kPa \u00D7 ") +
                     num(result.factors[std::size_t(input.resultUnit)]),
                 shownValue, unit);
        // 1 kPa is 7.5 mmHg and a normal gradient is under 2 kPa: kPa needs a decimal.
        shown = FormatResult(shownValue, input.resultUnit == unit::pressure::kPa ? ResultFormat::Fixed1
                                                                                 : ResultFormat::Fixed0);
    }
    working::result(working, QStringLiteral("A\u2013a gradient"), shown,
                    shown == QStringLiteral("Negative") ? QString() : unit);
    // The pressure model is this program's own simple exponential, not West's model atmosphere.
    reference(working, QStringLiteral("Alveolar gas equation; PB by Quorvane's exponential estimate, not "
                                      "West's model atmosphere; Mellemgaard K. Acta Physiol Scand "
                                      "1966;67:10\u201320"));
    return shown;
}
