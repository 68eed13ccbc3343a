#include "formulas/CystatinGfr.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>

namespace {

FormulaResult computeCystatinGfr(const CystatinGfrInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate(
                              "Working", "eGFRcys = 133 × min(Scys/0.8, 1)^−0.499 × "
                                         "max(Scys/0.8, 1)^−1.328 × 0.996^age × 0.932 [if female]"));
    const float age = TextToFloat(input.age);
    CystatinCResult cystatin;
    const float typedCystatin = StoreTyped(cystatin, 0, input.cystatin);
    const float scys = cystatin.GetValue(0);
    PlasmaCreatinineResult creatinine;
    const float typedCreatinine = StoreTyped(creatinine, input.creatinineUnit, input.creatinine);
    const float scr = creatinine.GetValue(unit::creatinine::mgDl);
    const bool sexKnown = input.sex != Sex::None;

    if (age == 0.0f)
        working::missing(working, QStringLiteral("Age"));
    if (typedCystatin == 0.0f)
        working::missing(working, QStringLiteral("Cystatin C"));
    if (!sexKnown)
        working::missing(working, QStringLiteral("Sex"));
    if (age == 0.0f || typedCystatin == 0.0f || !sexKnown)
        return FormulaResult::named<CystatinGfrResult>();

    const bool female = input.sex == Sex::Female;
    working::add(working, (female ? QCoreApplication::translate("Working", "Age %1 years, female")
                                  : QCoreApplication::translate("Working", "Age %1 years, male"))
                              .arg(working::typed(age)));
    working::add(working,
                 QCoreApplication::translate("Working", "Scys %1 mg/L").arg(working::typed(typedCystatin)));

    const float s = scys / 0.8f;
    const KneeFactors cys = KneeTerm(s, -0.499, -1.328);
    const float ageFactor = PowerNarrowed(0.996, static_cast<double>(age));
    float e = 133.0f * cys.low;
    e = e * cys.high;
    e = e * ageFactor;
    if (female)
        e = e * 0.932f;
    FormulaResult out = FormulaResult::named<CystatinGfrResult>();
    out.show(CystatinGfrResult::Cystatin, FormatResult(e, ResultFormat::Fixed0));
    working::add(
        working,
        QCoreApplication::translate("Working", "Scys/0.8 = %1; min term = %2, max term = %3, 0.996^age = %4")
            .arg(working::fixed(double(s), 4), working::fixed(double(cys.low), 4),
                 working::fixed(double(cys.high), 4), working::fixed(double(ageFactor), 4)));
    // Every digit the arithmetic kept, so the rounding to the shown number is plain.
    working::add(working,
                 QCoreApplication::translate("Working", "eGFRcys = %1 = %2 ml/min/1.73m2")
                     .arg(working::num(e), display::resultText(out.shown(CystatinGfrResult::Cystatin))));

    working::add(working, QCoreApplication::translate(
                              "Working", "eGFRcr-cys = 135 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^−0.544 "
                                         "× min(Scys/0.8, 1)^−0.323 × max(Scys/0.8, 1)^−0.778 × "
                                         "0.9961^age × 0.963 [if female]"));
    if (typedCreatinine == 0.0f) {
        working::add(working,
                     QCoreApplication::translate("Working", "No creatinine: eGFRcr-cys not computed"));
        return out;
    }
    const float kappa = female ? 0.7f : 0.9f;
    const double alpha = female ? -0.219 : -0.144;
    working::add(working, working::conversion(QStringLiteral("Scr"), typedCreatinine, creatinine,
                                              input.creatinineUnit, unit::creatinine::mgDl, 3));
    working::add(working, QString::fromUtf16(u"\u03ba = ") + working::fixed(double(kappa), 1) +
                              QString::fromUtf16(u", \u03b1 = ") + working::fixed(alpha, 3));
    const float r = scr / kappa;
    const KneeFactors cr = KneeTerm(r, alpha, -0.544);
    const KneeFactors cysCombined = KneeTerm(s, -0.323, -0.778);
    const float ageCombined = PowerNarrowed(0.9961, static_cast<double>(age));
    float c = 135.0f * cr.low;
    c = c * cr.high;
    c = c * cysCombined.low;
    c = c * cysCombined.high;
    c = c * ageCombined;
    if (female)
        c = c * 0.963f;
    out.show(CystatinGfrResult::Combined, FormatResult(c, ResultFormat::Fixed0));
    working::add(working,
                 QCoreApplication::translate(
                     "Working", "Scr/κ = %1; creatinine terms %2, %3; cystatin terms %4, %5; 0.9961^age = %6")
                     .arg(working::fixed(double(r), 4), working::fixed(double(cr.low), 4),
                          working::fixed(double(cr.high), 4), working::fixed(double(cysCombined.low), 4),
                          working::fixed(double(cysCombined.high), 4),
                          working::fixed(double(ageCombined), 4)));
    working::add(working,
                 QCoreApplication::translate("Working", "eGFRcr-cys = %1 = %2 ml/min/1.73m2")
                     .arg(working::num(c), display::resultText(out.shown(CystatinGfrResult::Combined))));
    return out;
}

} // namespace

FormulaResult CystatinGfr(const CystatinGfrInput& input, Working* working)
{
    const FormulaResult out = computeCystatinGfr(input, working);
    working::results(working, {{QStringLiteral("eGFRcys"), out.shown(CystatinGfrResult::Cystatin),
                                QStringLiteral("ml/min/1.73m2")},
                               {QStringLiteral("eGFRcr-cys"), out.shown(CystatinGfrResult::Combined),
                                QStringLiteral("ml/min/1.73m2")}});
    working::reference(
        working, QStringLiteral("Inker LA et al. N Engl J Med 2012;367:20-29 (CKD-EPI 2012 cystatin C); "
                                "Inker LA et al. N Engl J Med 2021;385:1737-49 (CKD-EPI 2021 cr-cys)"));
    return out;
}
