// Plasma osmolar gap form (dialog 219).
#pragma once

#include "forms/CalculatorForm.h"

#include <QString>
#include <QStringList>

// Pure computation

// What Calculate reads. The unit indices are the records' selectedUnit values.
struct PlasmaOsmolarGapInput {
    QString sodium;   // mmol/l
    QString nitrogen; // blood urea nitrogen or urea, as nitrogenChoice says
    QString glucose;
    QString measured;       // measured osmolality, mosm/kg
    int nitrogenChoice = 0; // index in the "BUN" / "Urea" list: 0 is "BUN", anything else "Urea"
    int bunUnit = 0;        // used only with "BUN"
    int ureaUnit = 0;       // used only with "Urea"
    int glucoseUnit = 0;
};

// What Calculate shows, both always written with "%0.1f".
struct PlasmaOsmolarGapTexts {
    QString calculated; // 2 Na + glucose + urea, mosm/kg
    QString gap;        // measured - calculated
};

PlasmaOsmolarGapTexts PlasmaOsmolarGap(const PlasmaOsmolarGapInput& input);

// The entries of the list that says what the nitrogen field holds, in index order.
QStringList NitrogenChoices();

// The form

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
