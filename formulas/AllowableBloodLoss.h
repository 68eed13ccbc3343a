// Allowable blood loss (dialog 234).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// Age groups in the order the sorted list shows them; the index is the list position.
enum class BloodLossAgeGroup {
    AdultMen = 0,
    AdultWomen = 1,
    FullTermNeonates = 2,
    Infants = 3,
    PrematureNeonates = 4,
};

// The age group list's entries in the order they are added; the sorted list shows them in the
// order of BloodLossAgeGroup.
QStringList BloodLossAgeGroupNames();

struct AllowableBloodLossInput {
    QString startingHct;  // percent
    QString allowableHct; // percent
    QString weight;
    int weightUnit = 0; // selectedUnit of the weight record: 0 "kg", 1 "lb"
    int ageGroup = 0;   // list position, see BloodLossAgeGroup; anything else has no blood volume
};

// EABL = weight x volume / Hs x (Hs - Ha) x 1000, in millilitres, "%0.0f"; "N/A" when undefined (a
// starting haematocrit of 0). The value is the float millilitres, which the form keeps as its last
// result.
FormulaResult AllowableBloodLoss(const AllowableBloodLossInput& input, Working* working = nullptr);
