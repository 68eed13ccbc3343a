// eGFR by CKD-EPI 2021 (dialog 240), with the KDIGO albuminuria category and the G x A risk grid.
#pragma once

#include "calculators/EquationForm.h"

class CCkdEpi2021 : public EquationForm {
public:
    explicit CCkdEpi2021(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCkdEpi2021;

    PlasmaCreatinineResult creatinine;
    AlbuminCreatinineRatioResult acr;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
    class KdigoRiskGrid* m_grid;
};
