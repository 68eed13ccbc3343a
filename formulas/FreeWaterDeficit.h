// Free water deficit in hypernatraemia, and the change in serum sodium that one litre of an
// infusate brings (Adrogue and Madias, N Engl J Med 2000).
#pragma once

#include "formulas/Category.h"
#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <optional>

// The infusates of the list, in its order; none is picked until the user picks.
namespace infusate {
inline constexpr int none = -1;
inline constexpr int dextrose5 = 0;
inline constexpr int saline045 = 1;
inline constexpr int ringersLactate = 2;
inline constexpr int saline09 = 3;
inline constexpr int saline3 = 4;
inline constexpr int count = 5;
} // namespace infusate

struct Infusate {
    const char* name;
    double sodium;    // mmol/l
    double potassium; // mmol/l
};
// The list's entries with their sodium and potassium.
const Infusate& InfusateOf(int pick);

struct FreeWaterDeficitInput {
    QString weight;
    int weightUnit = 0;  // a weight unit
    QString age;         // years
    Sex sex = Sex::None; // selection of the sex list; not needed under 18
    QString sodium;      // mmol/l
    QString target;      // mmol/l
    int infusate = infusate::none;
};

// The results, in the form's order:
enum class FreeWaterDeficitResult {
    TotalBodyWater, // litres, "%0.1f"
    Deficit,        // litres, "%0.1f"; "Not applicable", saying why, when the sodium is not above the target
    Change,         // mmol/l per litre of the infusate, "%0.2f"; not computed without an infusate
    Count
};

// TBW = weight x 0.6 (under 18; men under 65), 0.5 (women under 65; men from 65) or 0.45 (women
// from 65); deficit = TBW x (Na / target - 1); change per litre = (infusate Na + K - Na) / (TBW + 1);
// in double. None computed when the weight, the age or the sodium is missing, or the sex for an adult; the
// deficit also without a target, the change without an infusate.
FormulaResult FreeWaterDeficit(const FreeWaterDeficitInput& input, Working* working = nullptr);

// The change per litre, mmol/l: the limits of a day's correction (chronic hyponatraemia 8 to 10
// mmol/l in 24 h, hypernatraemia about 10 to 12 mmol/l a day).
std::optional<Category> SodiumChangeCategory(double mmolPerL);
