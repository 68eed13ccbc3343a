// Alveolar-arterial oxygen gradient form (dialog 206).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/AlveolarArterialGradient.h"

#include <QString>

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
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
