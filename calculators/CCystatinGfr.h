// eGFR from cystatin C, alone (CKD-EPI 2012) and with creatinine (CKD-EPI 2021), dialog 241.
#pragma once

#include "calculators/EquationForm.h"

class CCystatinGfr : public EquationForm {
public:
    explicit CCystatinGfr(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCystatinGfr;

    PlasmaCreatinineResult creatinine;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
