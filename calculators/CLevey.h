// Glomerular filtration rate by the six-variable MDRD equation (Levey 1999) from age, gender,
// black race, plasma creatinine, blood urea nitrogen or urea, and albumin, in ml/min/1.72m2.
#pragma once

#include "calculators/EquationForm.h"
#include "formulas/Mdrd6.h"

#include <QString>

class CLevey : public EquationForm {
public:
    explicit CLevey(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCLevey;

    PlasmaCreatinineResult creatinine;
    PlasmaUreaResult urea; // behind the nitrogen unit list while "Urea" is chosen; its unit is not saved
    PlasmaBunResult bun;   // behind it while "BUN" is chosen
    PlasmaAlbuminResult albumin;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
