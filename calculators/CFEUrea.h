// Fractional excretion of urea (dialog 246).
#pragma once

#include "calculators/EquationForm.h"

class CFEUrea : public EquationForm {
public:
    explicit CFEUrea(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCFEUrea;

    PlasmaUreaOrBunResult plasmaUrea;
    UrineUreaOrUunResult urineUrea;
    PlasmaCreatinineResult plasmaCreatinine;
    PlasmaCreatinineResult urineCreatinine;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
