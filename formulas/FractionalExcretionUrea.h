// Fractional excretion of urea (Carvounis, Kidney Int 2002), in percent.
#pragma once

#include "formulas/Category.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <optional>

struct FEUreaInput {
    QString plasmaUrea;
    int plasmaUreaUnit = 0; // a unit of the plasma urea or BUN record
    QString urineUrea;
    int urineUreaUnit = 0; // a unit of the urine urea or UUN record
    QString plasmaCreatinine;
    int plasmaCreatinineUnit = 0; // a creatinine unit
    QString urineCreatinine;
    int urineCreatinineUnit = 0;
};

// (urine urea x plasma creatinine) / (plasma urea x urine creatinine) x 100, "%0.1f". Not computed when
// an input is missing.
FormulaResult FEUrea(const FEUreaInput& input, Working* working = nullptr);

// At most 35 % suggests a prerenal cause, above 50 % intrinsic renal injury, between them neither.
std::optional<Category> FEUreaCategory(double percent);
