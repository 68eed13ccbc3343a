// Alveolar-arterial oxygen gradient form (dialog 206).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>

// Pure computation

struct AlveolarArterialInput {
    QString pao2;
    int pao2Unit = 0; // selectedUnit of a pressure record: 0 "kPa", 1 "mmHg", 2 "cmH20"
    QString paco2;
    int paco2Unit = 0;
    QString altitude;
    int altitudeUnit = 0; // 0 "meters", 1 "feet"
    QString fio2;         // percent
    QString respiratoryQuotient;
    int resultUnit = 0; // pressure unit of the gradient
};

// PAO2 - PaO2 by the alveolar gas equation, with the barometric pressure 760 mmHg x exp(-h / 7000 m).
// A gradient below 0 (including minus infinity from a quotient of 0) is "Negative"; otherwise
// "%0.0f" in the result unit, "N/A" when undefined.
QString AlveolarArterialGradient(const AlveolarArterialInput& input);

// The form

class CAlveolarArterialGrad : public CalculatorForm {
public:
    explicit CAlveolarArterialGrad(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCAlveolarArterialGrad;

    PressureResult pao2;
    PressureResult paco2;
    PressureResult gradient;
    AltitudeResult altitude;

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate();
    void OnReset();
};
