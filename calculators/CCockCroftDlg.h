// Creatinine clearance estimated by Cockcroft and Gault from age, weight, plasma creatinine and
// gender, in ml/min.
#pragma once

#include "calculators/EquationForm.h"
#include "formulas/CockcroftGault.h"

#include <QString>
#include <optional>

class CCockCroftDlg : public EquationForm {
public:
    explicit CCockCroftDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCockCroftDlg;

    WeightResult weight;
    PlasmaCreatinineResult creatinine;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
