// Cardiac output by the Fick principle (dialog 235).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// The form's two modes: absolute values, or values per square metre of body surface.
enum class FickMode {
    Absolute,
    PerSquareMetre,
};

struct FickInput {
    QString vo2; // mL/min, the whole body's uptake in both modes
    QString hb;
    int hbUnit = 0; // selectedUnit of the haemoglobin record: 0 "g/dL", 1 "g/L"
    QString sao2;   // percent
    QString svo2;   // percent
    FickMode mode = FickMode::Absolute;
    QString bsa; // m2; used only per square metre
};

// CO = VO2 / ((SaO2 - SvO2) x Hb x 13.4), l/min, "%0.1f"; "N/A" for equal saturations or no
// haemoglobin; not computed per square metre without a BSA. The value is the float output (per m2 in
// that mode), which the form keeps as its last result. Per square metre the cardiac index is that output
// divided by the BSA typed: VO2 is never indexed first, so the BSA divides exactly once.
FormulaResult CardiacOutputFick(const FickInput& input, Working* working = nullptr);
