// Heart-rate corrected QT form (dialog 222).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/QTcBazett.h"

#include <QString>

class CQTc : public CalculatorForm {
public:
    explicit CQTc(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCQTc;

    EcgIntervalResult rr;
    EcgIntervalResult qt;
    EcgIntervalResult qtc;

private:
    void OnCalculate() override;
    void OnReset() override;
};
