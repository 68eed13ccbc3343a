// Glomerular filtration rate by the four-variable MDRD equation (186, pre-standardisation) from
// age, gender, black race and plasma creatinine, in ml/min/1.72m2.
#pragma once

#include "calculators/EquationForm.h"
#include "formulas/Mdrd4.h"

#include <QString>

class CLevey4Var : public EquationForm {
public:
    explicit CLevey4Var(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCLevey4Var;

    PlasmaCreatinineResult creatinine;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
