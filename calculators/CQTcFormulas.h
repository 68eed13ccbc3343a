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
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate();
    void OnReset();
};
