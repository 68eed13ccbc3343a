// Serum anion gap form (dialog 205).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/SerumAnionGap.h"

#include <QString>
#include <QStringView>

// Sodium, chloride and bicarbonate in mmol/L; no unit lists and no saved choices.
class SerumAnionGapDlg : public CalculatorForm {
public:
    explicit SerumAnionGapDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classSerumAnionGapDlg;

private:
    void OnCalculate() override;
    void OnReset() override;
};
