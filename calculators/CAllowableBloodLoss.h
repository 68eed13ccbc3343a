// Allowable blood loss form (dialog 234).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/AllowableBloodLoss.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class CAllowableBloodLoss : public CalculatorForm {
public:
    explicit CAllowableBloodLoss(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCAllowableBloodLoss;

    WeightResult weight;
    std::int32_t ageGroup = 0; // position in the shown (sorted) age group list
    float lastResult = 0.0f;   // millilitres

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
    void OnWeightUnitChanged();
    void OnAgeGroupChanged();
};
