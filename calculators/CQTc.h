// Heart-rate corrected QT form (dialog 222).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>

// Pure computation

struct QTcInput {
    QString qt;
    int qtUnit = 0; // selectedUnit of an ECG interval record: 0 "s", 1 "ms", 2 "box"
    QString rr;     // the R-R interval, not the heart rate
    int rrUnit = 0;
    int resultUnit = 0;
};

// Bazett: QT / sqrt(RR), both in seconds, shown with "%0.2f" in the result unit; "N/A" for an
// R-R interval of 0 or below.
QString CorrectedQT(const QTcInput& input);

// The form

class CQTc : public CalculatorForm {
public:
    explicit CQTc(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCQTc;

    EcgIntervalResult rr;
    EcgIntervalResult qt;
    EcgIntervalResult qtc;

protected:
    const platform::MessageMap* GetMessageMap() const override;

private:
    void OnCalculate();
    void OnReset();
};
