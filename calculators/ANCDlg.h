// Absolute neutrophil count form (dialog 203).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>
#include <QStringView>
#include <optional>

// Pure computation

// ANC in cells/mm3 from the total white cell count and the poly and band percentages, shown as
// "%0.0f " (trailing blank). A total count of 0 (also empty or unreadable) gives nothing, so the
// form keeps its previous result.
std::optional<QString> AbsoluteNeutrophilCount(QStringView totalWbc, QStringView polys, QStringView bands);

// The form

class ANCDlg : public CalculatorForm {
public:
    explicit ANCDlg(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classANCDlg;

protected:
    const platform::MessageMap* GetMessageMap() const override;

private:
    void OnCalculate();
    void OnReset();
};
