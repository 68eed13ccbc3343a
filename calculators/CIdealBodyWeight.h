// Ideal body weight form (dialog 216).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/CIdealBodyWeight.h"

#include <QString>

class CIdealBodyWeight : public CalculatorForm {
public:
    explicit CIdealBodyWeight(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCIdealBodyWeight;

    HeightResult height;
    WeightResult resultWeight;

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate();
    void OnReset();
};
