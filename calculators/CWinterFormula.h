// Expected PaCO2 by Winter's formula (dialog 266), and what a measured PaCO2 says.
#pragma once

#include "calculators/EquationForm.h"

class CWinterFormula : public EquationForm {
public:
    explicit CWinterFormula(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCWinterFormula;

    PressureResult paco2;
    PressureResult expected;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
