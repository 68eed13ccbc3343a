// The kidney failure risk equation, 4 variables (dialog 262): the 2- and 5-year risks.
#pragma once

#include "calculators/EquationForm.h"

class CKidneyFailureRisk : public EquationForm {
    Q_OBJECT

public:
    explicit CKidneyFailureRisk(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCKidneyFailureRisk;

    AlbuminCreatinineRatioResult acr;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
