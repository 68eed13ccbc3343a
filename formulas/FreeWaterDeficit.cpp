/*
 * Estimates total body water from weight, age and sex, then derives from it the water deficit and
 * the sodium change per litre of a chosen infusate. The three results fail separately: a missing
 * weight, age, sodium or adult sex stops everything, while a missing target or infusate leaves
 * just its own result empty. FreeWaterDeficit wraps the computation and adds the result and
 * reference lines to the working whatever the outcome. SodiumChangeCategory reads only the sign of
 * a change.
 */
#include "formulas/FreeWaterDeficit.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>
#include <array>
#include <cmath>

namespace {

// Indexed by the constants of namespace infusate, so the rows must keep their order. A new
// infusate needs a constant, a higher count and a row here; a row left out would be zero-filled,
// with a null name.
constexpr std::array<Infusate, infusate::count> kInfusates{{
    {"5% dextrose", 0.0, 0.0},
    {"0.45% saline", 77.0, 0.0},
    {"Ringer's lactate", 130.0, 4.0},
    {"0.9% saline", 154.0, 0.0},
    {"3% saline", 513.0, 0.0},
}};

} // namespace

const Infusate& InfusateOf(int pick)
{
    // A pick outside the list, none included, gives row 0, the dextrose. Callers that must tell
    // "no pick" from dextrose have to check the range themselves, as computeFreeWaterDeficit does.
    return kInfusates[std::size_t(pick >= 0 && pick < infusate::count ? pick : 0)];
}

namespace {

FormulaResult computeFreeWaterDeficit(const FreeWaterDeficitInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate("Working",
                                                      "Deficit = TBW × (Na / target − 1); change per litre = "
                                                      "(infusate Na + K − Na) / (TBW + 1)"));
    WeightResult weight;
    const float typedWeight = StoreTyped(weight, input.weightUnit, input.weight);
    const float age = TextToFloat(input.age);
    const float sodium = TextToFloat(input.sodium);
    const float target = TextToFloat(input.target);
    // Age 0 stands for a missing age, not a newborn, so it does not count as a child. Without an
    // age, an unpicked sex is therefore reported missing too.
    const bool child = age > 0.0f && age < 18.0f;
    const bool sexPicked = input.sex == Sex::Male || input.sex == Sex::Female;
    if (typedWeight == 0.0f)
        working::missing(working, QStringLiteral("Weight"));
    if (age == 0.0f)
        working::missing(working, QStringLiteral("Age"));
    if (!child && !sexPicked)
        working::missing(working, QStringLiteral("Sex"));
    if (sodium == 0.0f)
        working::missing(working, QStringLiteral("Sodium"));
    if (target == 0.0f)
        working::missing(working, QStringLiteral("Target sodium"));
    // The target is the deficit's alone: the body water and the change per litre do without it.
    if (typedWeight == 0.0f || age == 0.0f || (!child && !sexPicked) || sodium == 0.0f)
        return FormulaResult::named<FreeWaterDeficitResult>();
    // A unit the weight record does not have is settled before the conversion to kilograms below:
    // all three results then read "N/A", which counts as computed text, unlike the missing inputs
    // above.
    if (!weight.hasUnit(input.weightUnit)) {
        FormulaResult out = FormulaResult::named<FreeWaterDeficitResult>();
        for (const auto r : {FreeWaterDeficitResult::TotalBodyWater, FreeWaterDeficitResult::Deficit,
                             FreeWaterDeficitResult::Change})
            out.show(r, QStringLiteral("N/A"));
        return out;
    }

    constexpr int kg = unit::weight::kg;
    const double kilograms = double(weight.GetValue(kg));
    const bool male = input.sex == Sex::Male;
    // The child's fraction holds for both sexes, so a sex picked for someone under 18 changes
    // nothing. For adults age 65 itself already counts as older.
    double fraction = 0.6;
    QString who = QCoreApplication::translate("Working", "child");
    if (!child) {
        const bool older = age >= 65.0f;
        fraction = male ? (older ? 0.5 : 0.6) : (older ? 0.45 : 0.5);
        who = male ? (older ? QCoreApplication::translate("Working", "man 65 or older")
                            : QCoreApplication::translate("Working", "man under 65"))
                   : (older ? QCoreApplication::translate("Working", "woman 65 or older")
                            : QCoreApplication::translate("Working", "woman under 65"));
    }
    // The later formulas use this unrounded value, not the one-decimal text shown. A man of 70
    // years and 70 kg gets 70 x 0.5 = 35 L.
    const double tbw = kilograms * fraction;
    using R = FreeWaterDeficitResult;
    FormulaResult out = FormulaResult::named<R>();
    out.show(R::TotalBodyWater, FormatFixed(tbw, 1));
    working::add(working,
                 working::conversion(QStringLiteral("Weight"), typedWeight, weight, input.weightUnit, kg, 1));
    working::add(working, QCoreApplication::translate("Working", "TBW = %1 x %2 (%3) = %4 L")
                              .arg(working::fixed(kilograms, 1), working::fixed(fraction, 2), who,
                                   out.shown(R::TotalBodyWater)));
    // A missing target skips only the deficit; control goes on to the infusate part, which does
    // not use the target.
    if (target == 0.0f) {
        // Named by the missing-target line above; the deficit stays empty.
    } else if (sodium > target) {
        // With 35 L, sodium 160 and target 140: 35 x (160 / 140 - 1) = 5.0 L. The comparison is
        // strict, so a sodium equal to the target reads "Not applicable" and not 0.0.
        const double deficit = tbw * (double(sodium) / double(target) - 1.0);
        out.show(R::Deficit, FormatFixed(deficit, 1));
        working::add(working, QCoreApplication::translate("Working", "Deficit = %1 x (%2 / %3 - 1) = %4 L")
                                  .arg(working::fixed(tbw, 2), working::typed(sodium), working::typed(target),
                                       out.shown(R::Deficit)));
    } else {
        out.show(R::Deficit, QStringLiteral("Not applicable"));
        // The reason is kept in the result for the hint line, and the same sentence goes to the
        // working, so the two cannot differ.
        out[R::Deficit].why = QCoreApplication::translate(
                                  "Working", "No free water deficit: sodium %1 is not above the target %2.")
                                  .arg(working::typed(sodium), working::typed(target));
        working::add(working, out[R::Deficit].why);
    }
    // This range test must come before InfusateOf, which would otherwise silently compute with
    // dextrose when nothing is picked.
    if (input.infusate < 0 || input.infusate >= infusate::count) {
        working::missing(working, QStringLiteral("Infusate (change per litre)"));
    } else {
        const Infusate& fluid = InfusateOf(input.infusate);
        // The added 1 is the infused litre itself, which joins the body water. For 35 L and sodium
        // 160, 5% dextrose gives (0 + 0 - 160) / 36 = -4.44: negative means the sodium falls.
        const double change = (fluid.sodium + fluid.potassium - double(sodium)) / (tbw + 1.0);
        out.show(R::Change, FormatFixed(change, 2));
        working::add(working, QCoreApplication::translate(
                                  "Working", "Change = (%1 + %2 - %3) / (%4 + 1) = %5 mmol/l per "
                                             "litre of %6")
                                  .arg(working::fixed(fluid.sodium, 0), working::fixed(fluid.potassium, 0),
                                       working::typed(sodium), working::fixed(tbw, 2), out.shown(R::Change),
                                       display::text(display::kList, QLatin1String(fluid.name))));
    }
    return out;
}

} // namespace

FormulaResult FreeWaterDeficit(const FreeWaterDeficitInput& input, Working* working)
{
    using R = FreeWaterDeficitResult;
    const FormulaResult out = computeFreeWaterDeficit(input, working);
    // shown() gives an empty string for a result not computed, so all three lines are handed over
    // even after an early return.
    working::results(
        working, {{QStringLiteral("Total body water"), out.shown(R::TotalBodyWater), QStringLiteral("L")},
                  {QStringLiteral("Free water deficit"), out.shown(R::Deficit), QStringLiteral("L")},
                  {QStringLiteral("Na change per litre"), out.shown(R::Change), QStringLiteral("mmol/l")}});
    working::reference(working,
                       QStringLiteral("Adrogue HJ, Madias NE. N Engl J Med 2000;342:1493-9, 1581-9"));
    return out;
}

std::optional<Category> SodiumChangeCategory(double mmolPerL)
{
    // NaN would fail both sign tests below and be reported as no change.
    if (!std::isfinite(mmolPerL))
        return std::nullopt;
    // The sign is taken from the number as passed: 0.004 still counts as raising, although two
    // decimals show 0.00. Exactly zero, as with 0.9% saline at sodium 154, reaches the last
    // return.
    if (mmolPerL > 0.0)
        return Category{QStringLiteral("Raises Na: chronic hyponatraemia at most 8-10 mmol/l in 24 h"),
                        Severity::Note};
    if (mmolPerL < 0.0)
        return Category{QStringLiteral("Lowers Na: hypernatraemia about 10-12 mmol/l a day at most"),
                        Severity::Note};
    return Category{QStringLiteral("No change in sodium"), Severity::Note};
}
