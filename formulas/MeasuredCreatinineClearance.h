// Creatinine clearance measured from a timed urine collection, in ml/min or normalised to 1.72 m2.
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>

struct MeasuredClearanceInput {
    QString time;              // collection time, hours
    QString urineVolume;       // ml
    QString urinaryCreatinine; // in urinaryCreatinineUnit of a creatinine record
    QString plasmaCreatinine;  // in plasmaCreatinineUnit of a creatinine record
    QString bodySurfaceArea;   // m2
    int urinaryCreatinineUnit = 0;
    int plasmaCreatinineUnit = 0;
    int clearanceUnit = 0; // 0 "ml/min", 1 "ml/min/1.72m2"
};

// The clearance text ("%0.1f ", trailing blank included) in clearanceUnit.
FormulaResult MeasuredClearance(const MeasuredClearanceInput& input, Working* working = nullptr);
