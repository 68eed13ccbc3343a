// What the body size computations share: a typed weight and height, stored into their records in
// the units picked for them and read back in kg and cm.
#pragma once

#include "formulas/Working.h"

#include <QString>

struct WeightAndHeight {
    float kg = 0.0f;
    float cm = 0.0f;
    bool bothNonZero() const { return kg != 0.0f && cm != 0.0f; }
};

// Writes both inputs, with their conversions, to `working` when given.
WeightAndHeight ReadWeightAndHeight(const QString& weightText, int weightUnit, const QString& heightText,
                                    int heightUnit, Working* working = nullptr);
