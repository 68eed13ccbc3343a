// Body mass index form (dialog 102).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/BodyMassIndex.h"

#include <QString>
#include <optional>

class BMIDlg : public CalculatorForm {
public:
    explicit BMIDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classBMIDlg;

    WeightResult weight;
    HeightResult height;

private:
    void OnCalculate() override;
    void OnReset() override;
};
