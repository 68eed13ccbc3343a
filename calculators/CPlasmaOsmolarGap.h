// Plasma osmolar gap form (dialog 219).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/OsmolarGap.h"

#include <QString>
#include <QStringList>

class CPlasmaOsmolarGap : public CalculatorForm {
public:
    explicit CPlasmaOsmolarGap(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCPlasmaOsmolarGap;

    PlasmaGlucoseResult glucose; // the glucose unit list, saved slot 1
    PlasmaBunResult bun;         // the nitrogen unit list while "BUN" is chosen; slot 0
    PlasmaUreaResult urea;       // the nitrogen unit list while "Urea" is chosen; not saved
    std::int32_t bunChosen = 1;  // 1: the nitrogen field holds BUN, 0: urea; saved slot 2

protected:
    const platform::MessageMap* GetMessageMap() const override;
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
    void OnNitrogenChoice();
};
