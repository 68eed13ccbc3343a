// QTc by Bazett, Fridericia, Framingham and Hodges (dialog 242).
#pragma once

#include "calculators/EquationForm.h"

class CQTcFormulas : public EquationForm {
public:
    explicit CQTcFormulas(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCQTcFormulas;

    EcgIntervalResult qt;
    EcgIntervalResult rr;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
