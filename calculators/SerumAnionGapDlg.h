// Serum anion gap form (dialog 205).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>
#include <QStringView>

// Pure computation

// The gap of the three typed values in mmol/L: Na - (Cl + HCO3), with "%0.2f". Always shown.
QString SerumAnionGap(QStringView sodium, QStringView chloride, QStringView bicarbonate);

// The form

// Sodium, chloride and bicarbonate in mmol/L; no unit lists and no saved choices.
class SerumAnionGapDlg : public CalculatorForm {
public:
    explicit SerumAnionGapDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classSerumAnionGapDlg;

protected:
    const platform::MessageMap* GetMessageMap() const override;

private:
    void OnCalculate();
    void OnReset();
};
