// Fractional excretion of sodium, in percent, from plasma and urinary sodium and creatinine.
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>

// Pure computation

struct FENaInput {
    QString plasmaSodium;      // mmol/l
    QString plasmaCreatinine;  // in plasmaCreatinineUnit of a creatinine record
    QString urinarySodium;     // mmol/l
    QString urinaryCreatinine; // in urinaryCreatinineUnit of a creatinine record
    int plasmaCreatinineUnit = 0;
    int urinaryCreatinineUnit = 0;
};

// The percentage text with two decimals and a trailing blank ("%0.2f ").
QString FractionalExcretionOfSodium(const FENaInput& input);

// The form

class CFENa : public CalculatorForm {
public:
    explicit CFENa(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCFENa;

    PlasmaCreatinineResult plasmaCreatinine;
    PlasmaCreatinineResult urinaryCreatinine;

protected:
    const platform::MessageMap* GetMessageMap() const override;

private:
    void OnCalculate();
    void OnReset();
};
