// Plasma osmolar gap form (dialog 219).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/CPlasmaOsmolarGap.h"

#include <QString>
#include <QStringList>

class CPlasmaOsmolarGap : public CalculatorForm {
public:
    explicit CPlasmaOsmolarGap(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCPlasmaOsmolarGap;

    PlasmaGlucoseResult glucose; // list 1095, saved slot 1
    PlasmaBunResult bun;         // list 1094 while "BUN" is chosen, saved slot 0
    PlasmaUreaResult urea;       // list 1094 while "Urea" is chosen; not saved
    std::int32_t bunChosen = 1;  // 1: the nitrogen field holds BUN, 0: urea; saved slot 2

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate();
    void OnReset();
    void OnNitrogenChoice();
    void OnNitrogenUnit();

    // The record behind list 1094, as list 1092 reads now.
    Result& nitrogenRecord();
    void fillNitrogenUnits();
};
