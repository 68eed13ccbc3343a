#include "formulas/CFreeWaterDeficit.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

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

FreeWaterDeficitOutput FreeWaterDeficit(const FreeWaterDeficitInput& input, Working* working)
{
    WorkingLine(working,
                QString::fromUtf16(u"Deficit = TBW \u00d7 (Na / target \u2212 1); change per litre = "
                                   u"(infusate Na + K \u2212 Na) / (TBW + 1)"));
    WeightResult weight;
    const float typedWeight = StoreTyped(weight, input.weightUnit, input.weight);
    const float age = TextToFloat(input.age);
    const float sodium = TextToFloat(input.sodium);
    const float target = TextToFloat(input.target);
    const bool child = age > 0.0f && age < 18.0f;
    const bool sexPicked = input.sex == sex::male || input.sex == sex::female;
    if (typedWeight == 0.0f)
        WorkingMissing(working, QStringLiteral("Weight"));
    if (age == 0.0f)
        WorkingMissing(working, QStringLiteral("Age"));
    if (!child && !sexPicked)
        WorkingMissing(working, QStringLiteral("Sex"));
    if (sodium == 0.0f)
        WorkingMissing(working, QStringLiteral("Sodium"));
    if (target == 0.0f)
        WorkingMissing(working, QStringLiteral("Target sodium"));
    // The target is the deficit's alone: the body water and the change per litre do without it.
    if (typedWeight == 0.0f || age == 0.0f || (!child && !sexPicked) || sodium == 0.0f)
        return {};
    if (!weight.hasUnit(input.weightUnit))
        return {.totalBodyWater = QStringLiteral("N/A"),
                .deficit = QStringLiteral("N/A"),
                .change = QStringLiteral("N/A"),
                .noDeficit = QString()};

    constexpr int kg = 0;
    const double kilograms = double(weight.GetValue(kg));
    const bool male = input.sex == sex::male;
    double fraction = 0.6;
    QString who = QStringLiteral("child");
    if (!child) {
        const bool older = age >= 65.0f;
        fraction = male ? (older ? 0.5 : 0.6) : (older ? 0.45 : 0.5);
        who = (male ? QStringLiteral("man") : QStringLiteral("woman")) +
              (older ? QStringLiteral(" 65 or older") : QStringLiteral(" under 65"));
    }
    const double tbw = kilograms * fraction;
    FreeWaterDeficitOutput out;
    out.totalBodyWater = FormatFixed(tbw, 1);
    WorkingLine(working,
                WorkingConversion(QStringLiteral("Weight"), typedWeight, weight, input.weightUnit, kg, 1));
    WorkingLine(working, QStringLiteral("TBW = ") + WorkingNumber(kilograms, 1) + QStringLiteral(" x ") +
                             WorkingNumber(fraction, 2) + QStringLiteral(" (") + who +
                             QStringLiteral(") = ") + out.totalBodyWater + QStringLiteral(" L"));
    if (target == 0.0f) {
        // Named by the missing-target line above; the deficit stays empty.
    } else if (sodium > target) {
        const double deficit = tbw * (double(sodium) / double(target) - 1.0);
        out.deficit = FormatFixed(deficit, 1);
        WorkingLine(working, QStringLiteral("Deficit = ") + WorkingNumber(tbw, 2) + QStringLiteral(" x (") +
                                 TypedNumber(sodium) + QStringLiteral(" / ") + TypedNumber(target) +
                                 QStringLiteral(" - 1) = ") + out.deficit + QStringLiteral(" L"));
    } else {
        out.deficit = QStringLiteral("Not applicable");
        out.noDeficit = QStringLiteral("No free water deficit: sodium %1 is not above the target %2.")
                            .arg(TypedNumber(sodium), TypedNumber(target));
        WorkingLine(working, out.noDeficit);
    }
    if (input.infusate < 0 || input.infusate >= infusate::count) {
        WorkingMissing(working, QStringLiteral("Infusate (change per litre)"));
    } else {
        const Infusate& fluid = InfusateOf(input.infusate);
        const double change = (fluid.sodium + fluid.potassium - double(sodium)) / (tbw + 1.0);
        out.change = FormatFixed(change, 2);
        WorkingLine(working, QStringLiteral("Change = (") + WorkingNumber(fluid.sodium, 0) +
                                 QStringLiteral(" + ") + WorkingNumber(fluid.potassium, 0) +
                                 QStringLiteral(" - ") + TypedNumber(sodium) + QStringLiteral(") / (") +
                                 WorkingNumber(tbw, 2) + QStringLiteral(" + 1) = ") + out.change +
                                 QStringLiteral(" mmol/l per litre of ") + QLatin1String(fluid.name));
    }
    WorkingLine(working, QStringLiteral("Adrogue HJ, Madias NE. N Engl J Med 2000;342:1493-9, 1581-9"));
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
