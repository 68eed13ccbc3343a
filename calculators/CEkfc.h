// eGFR by the EKFC creatinine equation (dialog 263).
#pragma once

#include "calculators/EquationForm.h"

class CEkfc : public EquationForm {
    Q_OBJECT

public:
    explicit CEkfc(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCEkfc;

    PlasmaCreatinineResult creatinine;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
