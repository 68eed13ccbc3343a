// Creatinine clearance estimated by Cockcroft and Gault from age, weight, plasma creatinine and
// gender, in ml/min, with the actual, the ideal or the adjusted weight.
#pragma once

#include "calculators/EquationForm.h"
#include "formulas/CockcroftGault.h"

#include <QString>
#include <cstdint>
#include <optional>

class CCockCroftDlg : public EquationForm {
public:
    explicit CCockCroftDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    const platform::MessageMap* GetMessageMap() const override;
    static const platform::RuntimeClass classCCockCroftDlg;

    WeightResult weight;
    PlasmaCreatinineResult creatinine;
    WeightResult idealWeight;
    std::int32_t weightUsed = 0; // a CockcroftWeight

protected:
    void OnInitForm() override;
    std::vector<CopyRecord::Value> choiceValues() const override;

private:
    CockcroftInput input(Sex sex) const;
    void OnWeightUsedChanged();
    void OnCalculate() override;
    void OnReset() override;
};
