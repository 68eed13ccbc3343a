// Plasma osmolar gap (dialog 219).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringList>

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

// What Calculate shows, both always computed, with "%0.1f".
enum class PlasmaOsmolarGapResult {
    Calculated, // 2 Na + glucose + urea, mosm/kg
    Gap,        // measured - calculated
    Count
};

FormulaResult PlasmaOsmolarGap(const PlasmaOsmolarGapInput& input, Working* working = nullptr);

// The entries of the list that says what the nitrogen field holds, in index order.
QStringList NitrogenChoices();
