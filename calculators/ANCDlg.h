// Absolute neutrophil count form (dialog 203).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/AbsoluteNeutrophilCount.h"

#include <QString>
#include <QStringView>
#include <optional>

class ANCDlg : public CalculatorForm {
public:
    explicit ANCDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classANCDlg;

private:
    void OnCalculate() override;
    void OnReset() override;
};
