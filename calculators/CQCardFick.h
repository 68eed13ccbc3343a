// Cardiac output by the Fick principle (dialog 235).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/FickCardiacOutput.h"

#include <QString>
#include <QStringView>

// Always opens in the absolute mode, shown by the BSA check box and the VO2 and result lists.
class CQCardFick : public CalculatorForm {
public:
    explicit CQCardFick(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCQCardFick;
    // Its mode is a member of its own that its set-up leaves as it was.
    bool restorable() const override { return false; }

    PlasmaHemoglobineResult hemoglobin; // not saved: starts at "g/dL" every time
    float lastResult = 0.0f;            // litres per minute (per m2 in that mode)
    FickMode mode = FickMode::Absolute; // per square metre: the result is the cardiac index

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
    void OnBsaClicked();
    void OnResultUnitChanged();
    void switchMode(FickMode target);
};
