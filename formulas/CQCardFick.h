// Cardiac output by the Fick principle (dialog 235).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// The form's two modes: absolute values, or values per square metre of body surface.
enum class FickMode {
    Absolute,
    PerSquareMetre,
};

struct FickInput {
    QString vo2; // mL/min, or mL/min/m2 in the per-square-metre mode
    QString hb;
    int hbUnit = 0; // selectedUnit of the haemoglobin record: 0 "g/dL", 1 "g/L"
    QString sao2;   // percent
    QString svo2;   // percent
};

struct FickOutput {
    float litresPerMinute = 0.0f; // kept by the form as its last result
    QString text;                 // "%0.1f"; "N/A" for equal saturations or no haemoglobin
};

// VO2 / ((SaO2 - SvO2) x Hb x 13.4). The same quotient serves both modes: in the per-square-metre
// mode the VO2 box already holds VO2 per m2, so the quotient is the cardiac index and the body
// surface area is not divided by again.
FickOutput CardiacOutputFick(const FickInput& input, Working* working = nullptr);

// The VO2 box's text after switching to `mode`: the number divided by 1.73 m2 for the
// per-square-metre mode, multiplied by it for the absolute mode, shown with "%0.1f".
QString ConvertFickVo2(QStringView vo2, FickMode mode);
