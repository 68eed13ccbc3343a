// The 4-variable kidney failure risk equation (Tangri, JAMA 2011; recalibrated for regions outside
// North America, JAMA 2016): the risk of kidney failure in 2 and 5 years in CKD G3 to G5.
#pragma once

#include "formulas/Category.h"
#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <optional>

// Selections of the region list; none is picked until the user picks, as the baseline differs.
namespace kfre {
inline constexpr int none = -1;
inline constexpr int northAmerica = 0;
inline constexpr int elsewhere = 1;
} // namespace kfre

struct KidneyFailureRiskInput {
    QString age;         // years
    Sex sex = Sex::None; // selection of the sex list
    QString egfr;        // ml/min/1.73 m2
    QString acr;         // in acrUnit of an albumin/creatinine ratio record
    int acrUnit = 0;
    int region = kfre::none;
};

// The results, in the form's order, percent with "%0.1f":
enum class KidneyFailureRiskResult { TwoYear, FiveYear, Count };
// What the computation met besides its results.
enum class KidneyFailureRiskCondition {
    EgfrAbovePopulation, // the eGFR is 60 or more: outside the population the equation was made for
};

// Risk(t) = 1 - S0(t)^exp(-0.2201 (age/10 - 7.036) + 0.2467 (male - 0.5642) - 0.5567 (eGFR/5 - 7.222)
// + 0.4510 (ln ACR mg/g - 5.137)), S0 0.9750 and 0.9240 (North America) or 0.9832 and 0.9365, in
// double. Not computed when an input or the region is missing; "N/A" when the arithmetic is not finite.
FormulaResult KidneyFailureRisk(const KidneyFailureRiskInput& input, Working* working = nullptr);

// The risk as shown, percent: the thresholds of KDIGO 2024 for 2 years (over 10 % multidisciplinary
// care, over 40 % preparation for kidney replacement therapy) and of NICE NG203 for 5 years (over
// 5 % referral to a nephrologist).
std::optional<Category> KidneyFailureTwoYearCategory(double percent);
std::optional<Category> KidneyFailureFiveYearCategory(double percent);
