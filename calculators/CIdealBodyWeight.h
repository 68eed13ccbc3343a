// Ideal body weight form (dialog 216).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>

// Pure computation

// Ideal body weight from the height (read in inches) and the gender list's selection (0 male,
// anything else female), shown in `resultUnit` of a weight record with "%0.0f " (trailing blank).
// Every input gives a number: an empty height counts as 0.
QString IdealBodyWeight(const QString& heightText, int heightUnit, int gender, int resultUnit);

// The form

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
