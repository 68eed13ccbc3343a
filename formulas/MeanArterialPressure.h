// Mean arterial pressure from the systolic and diastolic pressures, with the sepsis target of the
// Surviving Sepsis Campaign (2021).
#pragma once

#include "formulas/Category.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <optional>

struct MeanArterialPressureInput {
    QString systolic;
    int systolicUnit = 0; // a pressure unit
    QString diastolic;
    int diastolicUnit = 0;
    int resultUnit = 0;
};

// MAP = DBP + (SBP - DBP) / 3, in the result unit: mmHg and cmH20 "%0.1f", kPa "%0.2f". Not computed
// when a pressure is missing, or (saying why: SystolicBelowDiastolicHint) when the systolic is below
// the diastolic.
FormulaResult MeanArterialPressure(const MeanArterialPressureInput& input, Working* working = nullptr);

// MAP in mmHg: below 65 under the initial target in septic shock; 65 or more at or above it.
std::optional<Category> MapCategory(double mmHg);

// The hint when the systolic pressure is below the diastolic.
QString SystolicBelowDiastolicHint();
