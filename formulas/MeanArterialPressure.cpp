/*
 * Works out the mean arterial pressure in the unit asked for and rates a mean in mmHg against the
 * sepsis target. The two pressures may be typed in different units; both are converted to the
 * result unit before they are compared or combined. Missing input, an unknown unit and a reversed
 * pair each end the inner computation in their own way, and the public function then adds result
 * and reference to the working in all cases.
 */
#include "formulas/MeanArterialPressure.h"

#include "formulas/EquationSupport.h"
#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>
#include <cmath>

namespace {

FormulaResult computeMeanArterialPressure(const MeanArterialPressureInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate("Working", "MAP = DBP + (SBP - DBP) / 3"));
    PressureResult systolic;
    PressureResult diastolic;
    const float typedSystolic = StoreTyped(systolic, input.systolicUnit, input.systolic);
    const float typedDiastolic = StoreTyped(diastolic, input.diastolicUnit, input.diastolic);
    // A typed 0 counts as missing, like an empty text. Both pressures are reported before the
    // return below.
    if (typedSystolic == 0.0f)
        working::missing(working, QStringLiteral("Systolic"));
    if (typedDiastolic == 0.0f)
        working::missing(working, QStringLiteral("Diastolic"));
    if (typedSystolic == 0.0f || typedDiastolic == 0.0f)
        return {};

    // A unit outside the list has no factor: no number, and no name to index.
    if (!systolic.hasUnit(input.systolicUnit) || !diastolic.hasUnit(input.diastolicUnit) ||
        !systolic.hasUnit(input.resultUnit))
        return QStringLiteral("N/A");
    // In the result unit throughout: the formula is linear, so no unit changes the mean.
    const int unit = input.resultUnit;
    const float s = systolic.GetValue(unit);
    const float d = diastolic.GetValue(unit);
    const QString unitName = systolic.unitNames[std::size_t(unit)];
    working::add(working, working::conversion(QStringLiteral("SBP"), typedSystolic, systolic,
                                              input.systolicUnit, unit, 2));
    working::add(working, working::conversion(QStringLiteral("DBP"), typedDiastolic, diastolic,
                                              input.diastolicUnit, unit, 2));
    // Compared after conversion, as typed numbers can mislead: 16 kPa over 80 mmHg is about 120
    // over 80 and valid, though 16 is less than 80. Equal pressures pass, and the mean is that
    // same pressure.
    if (s < d) {
        working::add(working, QCoreApplication::translate(
                                  "Working", "No result: the systolic pressure is below the diastolic."));
        return FormulaResult::notComputed(SystolicBelowDiastolicHint());
    }
    // 120 over 80 mmHg gives 80 + 40 / 3, shown as "93.3".
    const float map = d + (s - d) / 3.0f;
    // Unit 0 is kPa, whose numbers are smaller and get a second decimal: 16 over 10 kPa shows
    // "12.00".
    const QString shown = FormatResult(map, unit == 0 ? ResultFormat::Fixed2 : ResultFormat::Fixed1);
    working::add(working,
                 QCoreApplication::translate("Working", "MAP = %1 + (%2 - %3) / 3 = %4 %5")
                     .arg(working::fixed(double(d), 2), working::fixed(double(s), 2),
                          working::fixed(double(d), 2), shown, display::text(display::kList, unitName)));
    return shown;
}

} // namespace

FormulaResult MeanArterialPressure(const MeanArterialPressureInput& input, Working* working)
{
    const FormulaResult out = computeMeanArterialPressure(input, working);
    const PressureResult pressure;
    // An empty record serves to look up the name. The unit is checked again because this also runs
    // when the computation refused it, and indexing would then leave the list.
    const QString unitName =
        pressure.hasUnit(input.resultUnit) ? pressure.unitNames[std::size_t(input.resultUnit)] : QString();
    working::results(working, {{QStringLiteral("MAP"), out.shown(), unitName}});
    working::reference(working, QStringLiteral("Target: Evans L et al. Intensive Care Med 2021;47:1181-1247 "
                                               "(Surviving Sepsis Campaign 2021)"));
    return out;
}

std::optional<Category> MapCategory(double mmHg)
{
    if (!std::isfinite(mmHg) || mmHg < 0.0)
        return std::nullopt;
    // The limit itself is on target: 64.9 is below, 65.0 is not. The caller must convert first: 12
    // kPa is about 90 mmHg, yet passed as 12 it would rate as below.
    if (mmHg < 65.0)
        return Category{QStringLiteral("Below the septic shock target of 65 mmHg (SSC 2021)"),
                        Severity::Abnormal};
    return Category{QStringLiteral("At or above the septic shock target of 65 mmHg"), Severity::Note};
}

QString SystolicBelowDiastolicHint()
{
    // Also the reason stored in the result, so a form that shows this hint uses the same words.
    return QCoreApplication::translate("CalculatorForm", "Systolic is below diastolic: no result.");
}
