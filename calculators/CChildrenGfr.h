// eGFR in children and young adults (dialog 264): bedside Schwartz and CKiD U25.
#pragma once

#include "calculators/EquationForm.h"

class CChildrenGfr : public EquationForm {
    Q_OBJECT

public:
    explicit CChildrenGfr(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCChildrenGfr;

    HeightResult height;
    PlasmaCreatinineResult creatinine;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
    bool m_underTwo = false; // the KDIGO stages are not drawn under 2 years
};
