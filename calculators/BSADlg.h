// Body surface area form (dialog 210).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/BodySurfaceArea.h"

#include <QString>
#include <QStringList>
#include <optional>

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
    void OnCalculate() override;
    void OnReset() override;
    void OnEquationChanged();
};
