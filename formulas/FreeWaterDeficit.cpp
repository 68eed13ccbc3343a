#include "formulas/FreeWaterDeficit.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <array>
#include <cmath>

namespace {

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
    return kInfusates[std::size_t(pick >= 0 && pick < infusate::count ? pick : 0)];
}

namespace {

FormulaResult computeFreeWaterDeficit(const FreeWaterDeficitInput& input, Working* working)
{
    working::add(working,
                 QString::fromUtf16(u"Deficit = TBW \u00d7 (Na / target \u2212 1); change per litre = "
                                    u"(infusate Na + K \u2212 Na) / (TBW + 1)"));
    WeightResult weight;
    const float typedWeight = StoreTyped(weight, input.weightUnit, input.weight);
    const float age = TextToFloat(input.age);
    const float sodium = TextToFloat(input.sodium);
    const float target = TextToFloat(input.target);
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
    double fraction = 0.6;
    QString who = QStringLiteral("child");
    if (!child) {
        const bool older = age >= 65.0f;
        fraction = male ? (older ? 0.5 : 0.6) : (older ? 0.45 : 0.5);
        who = (male ? QStringLiteral("man") : QStringLiteral("woman")) +
              (older ? QStringLiteral(" 65 or older") : QStringLiteral(" under 65"));
    }
    const double tbw = kilograms * fraction;
    using R = FreeWaterDeficitResult;
    FormulaResult out = FormulaResult::named<R>();
    out.show(R::TotalBodyWater, FormatFixed(tbw, 1));
    working::add(working,
                 working::conversion(QStringLiteral("Weight"), typedWeight, weight, input.weightUnit, kg, 1));
    working::add(working, QStringLiteral("TBW = ") + working::fixed(kilograms, 1) + QStringLiteral(" x ") +
                              working::fixed(fraction, 2) + QStringLiteral(" (") + who +
                              QStringLiteral(") = ") + out.shown(R::TotalBodyWater) + QStringLiteral(" L"));
    if (target == 0.0f) {
        // Named by the missing-target line above; the deficit stays empty.
    } else if (sodium > target) {
        const double deficit = tbw * (double(sodium) / double(target) - 1.0);
        out.show(R::Deficit, FormatFixed(deficit, 1));
        working::add(working, QStringLiteral("Deficit = ") + working::fixed(tbw, 2) + QStringLiteral(" x (") +
                                  working::typed(sodium) + QStringLiteral(" / ") + working::typed(target) +
                                  QStringLiteral(" - 1) = ") + out.shown(R::Deficit) + QStringLiteral(" L"));
    } else {
        out.show(R::Deficit, QStringLiteral("Not applicable"));
        out[R::Deficit].why = QStringLiteral("No free water deficit: sodium %1 is not above the target %2.")
                                  .arg(working::typed(sodium), working::typed(target));
        working::add(working, out[R::Deficit].why);
    }
    if (input.infusate < 0 || input.infusate >= infusate::count) {
        working::missing(working, QStringLiteral("Infusate (change per litre)"));
    } else {
        const Infusate& fluid = InfusateOf(input.infusate);
        const double change = (fluid.sodium + fluid.potassium - double(sodium)) / (tbw + 1.0);
        out.show(R::Change, FormatFixed(change, 2));
        working::add(working, QStringLiteral("Change = (") + working::fixed(fluid.sodium, 0) +
                                  QStringLiteral(" + ") + working::fixed(fluid.potassium, 0) +
                                  QStringLiteral(" - ") + working::typed(sodium) + QStringLiteral(") / (") +
                                  working::fixed(tbw, 2) + QStringLiteral(" + 1) = ") + out.shown(R::Change) +
                                  QStringLiteral(" mmol/l per litre of ") + QLatin1String(fluid.name));
    }
    return out;
}

} // namespace

FormulaResult FreeWaterDeficit(const FreeWaterDeficitInput& input, Working* working)
{
    using R = FreeWaterDeficitResult;
    const FormulaResult out = computeFreeWaterDeficit(input, working);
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
    if (!std::isfinite(mmolPerL))
        return std::nullopt;
    if (mmolPerL > 0.0)
        return Category{QStringLiteral("Raises Na: chronic hyponatraemia at most 8-10 mmol/l in 24 h"),
                        Severity::Note};
    if (mmolPerL < 0.0)
        return Category{QStringLiteral("Lowers Na: hypernatraemia about 10-12 mmol/l a day at most"),
                        Severity::Note};
    return Category{QStringLiteral("No change in sodium"), Severity::Note};
}
