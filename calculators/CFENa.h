// Fractional excretion of sodium, in percent, from plasma and urinary sodium and creatinine.
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/FractionalExcretionSodium.h"

#include <QString>

class CFENa : public CalculatorForm {
public:
    explicit CFENa(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCFENa;

    PlasmaCreatinineResult plasmaCreatinine;
    PlasmaCreatinineResult urinaryCreatinine;

private:
    void OnCalculate() override;
    void OnReset() override;
};
