// Free water deficit and the sodium change per litre of an infusate (dialog 265).
#pragma once

#include "calculators/EquationForm.h"

class CFreeWaterDeficit : public EquationForm {
    Q_OBJECT

public:
    explicit CFreeWaterDeficit(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCFreeWaterDeficit;

    WeightResult weight;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
