// Urinary anion gap form (dialog 204).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/UrinaryAnionGap.h"

#include <QString>
#include <QStringView>

// Urinary sodium, potassium and chloride in mmol/L; no unit lists and no saved choices.
class UrinaryAnionGapDlg : public CalculatorForm {
public:
    explicit UrinaryAnionGapDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classUrinaryAnionGapDlg;

private:
    void OnCalculate() override;
    void OnReset() override;
};
