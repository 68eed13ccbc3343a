// Body surface area form (dialog 210).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>
#include <QStringList>
#include <optional>

// Pure computation

enum class BsaEquation { Dubois = 0, Haycock = 1, Mosteller = 2 };

// The equation list's entries, in index order.
QStringList BodySurfaceAreaEquations();

// Body surface area in m2 by equation index 0 Dubois, 1 Haycock, 2 Mosteller, shown with "%0.2f";
// nothing when the weight or the height is 0, or for an index outside 0..2.
std::optional<QString> BodySurfaceArea(const QString& weightText, int weightUnit, const QString& heightText,
                                       int heightUnit, int equation);

// The form

class BSADlg : public CalculatorForm {
public:
    explicit BSADlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classBSADlg;

    WeightResult weight;
    HeightResult height;
    std::int32_t equationIndex = 0;

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate();
    void OnReset();
    void OnEquationChanged();
};
