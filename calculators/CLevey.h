// Glomerular filtration rate by the six-variable MDRD equation (Levey 1999) from age, gender,
// black race, plasma creatinine, blood urea nitrogen or urea, and albumin, in ml/min/1.72m2.
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/CLevey.h"

#include <QString>

class CLevey : public CalculatorForm {
public:
    explicit CLevey(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCLevey;

    PlasmaCreatinineResult creatinine;
    PlasmaUreaResult urea; // its unit is not saved: mmol/l each time the form opens
    PlasmaBunResult bun;
    PlasmaAlbuminResult albumin;

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    // The record that the nitrogen field holds, as the BUN/Urea list says.
    Result& nitrogenRecord();
    void fillNitrogenUnits();
    void OnNitrogenChoiceChanged();
    void OnNitrogenUnitPicked();
    void OnCalculate();
    void OnReset();
};
