// Body mass index form (dialog 102).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>
#include <optional>

// Pure computation

// weight / (height in m)^2 in single precision, shown with "%0.1f"; nothing when the weight or the
// height is 0 (the form then keeps its previous result). Units are the records' selectedUnit values.
std::optional<QString> BodyMassIndex(const QString& weightText, int weightUnit, const QString& heightText,
                                     int heightUnit);

// The form

class BMIDlg : public CalculatorForm {
public:
    explicit BMIDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classBMIDlg;

    WeightResult weight;
    HeightResult height;

protected:
    const platform::MessageMap* GetMessageMap() const override;

private:
    void OnCalculate();
    void OnReset();
};
