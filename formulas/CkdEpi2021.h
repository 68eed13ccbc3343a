// eGFR by the race-free CKD-EPI 2021 creatinine equation (Inker, N Engl J Med 2021), for adults.
#pragma once

#include "formulas/Category.h"
#include "formulas/EquationSupport.h"
#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <optional>

struct CkdEpi2021Input {
    QString age; // years
    Sex sex = Sex::None;
    QString creatinine; // in creatinineUnit of a creatinine record
    int creatinineUnit = 0;
};

// 142 x min(Scr/k, 1)^a x max(Scr/k, 1)^-1.200 x 0.9938^age [x 1.012 female], Scr in mg/dl, k 0.7
// (female) or 0.9, a -0.241 (female) or -0.302; ml/min/1.73 m2 with "%0.0f". Not computed when the age,
// the creatinine or the sex is missing; "N/A" when the arithmetic is not finite.
FormulaResult CkdEpi2021(const CkdEpi2021Input& input, Working* working = nullptr);

// The KDIGO heat map of CKD prognosis by G and A category (KDIGO 2012 and 2024): low, moderately
// increased, high and very high risk.
enum class KdigoRisk { Low, Moderate, High, VeryHigh };
KdigoRisk KdigoRiskOf(GfrStage g, AlbuminuriaStage a);
Category KdigoRiskCategory(KdigoRisk risk);
// "G3a A2: high risk", the line shown beside the grid.
QString KdigoRiskText(GfrStage g, AlbuminuriaStage a);

// The albumin/creatinine ratio's unit for the A table: unit 0 of its record is mg/g, unit 1 mg/mmol.
AcrUnit AcrUnitOf(int recordUnit);

// The patient's place in the heat map: the G stage of the eGFR as shown, the A stage of the ratio as
// typed (none when it reads as 0), and the text of the KDIGO box, empty without both.
struct KdigoPlace {
    std::optional<GfrStage> g;
    std::optional<AlbuminuriaStage> a;
    QString text;
};
KdigoPlace KdigoPlaceOf(const QString& shownEgfr, const QString& acr, int acrUnit,
                        Working* working = nullptr);
