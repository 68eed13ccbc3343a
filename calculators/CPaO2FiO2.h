// The PaO2/FiO2 ratio with its Berlin band (dialog 247).
#pragma once

#include "calculators/EquationForm.h"

class CPaO2FiO2 : public EquationForm {
public:
    explicit CPaO2FiO2(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCPaO2FiO2;

    PressureResult pao2;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
