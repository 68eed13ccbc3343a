#include "formulas/BasalEnergyExpenditure.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

namespace {
} // namespace

FormulaResult BasalEnergyExpenditure(const BasalEnergyInput& input, Working* working)
{
    using namespace working;
    const bool female = input.sex == Sex::Female;
    equation(working, female ? QStringLiteral("Harris\u2013Benedict, women: BEE (kcal) = 655 + 9.6 \u00D7 W "
                                              "+ 1.8 \u00D7 H \u2212 4.7 \u00D7 A")
                             : QStringLiteral("Harris\u2013Benedict, men: BEE (kcal) = 66 + 13.7 \u00D7 W + "
                                              "5 \u00D7 H \u2212 6.8 \u00D7 A"));
    equation(working, QStringLiteral("Energy = BEE \u00D7 correction (W kg, H cm, A years)"));
    WeightResult weight;
    const float typedWeight = TextToFloat(input.weight);
    weight.SetValue(input.weightUnit, typedWeight);
    HeightResult height;
    const float typedHeight = TextToFloat(input.height);
    height.SetValue(input.heightUnit, typedHeight);
    const double w = weight.value;
    const float h = height.value;
    const float typedAge = TextToFloat(input.age);
    const float typedCorrection = TextToFloat(input.correction);
    const double age = typedAge;
    const double k = typedCorrection;
    read(working, QStringLiteral("Age"), input.age, typedAge, QStringLiteral("years"));
    readIn(working, QStringLiteral("Weight"), input.weight, typedWeight, weight, input.weightUnit);
    readIn(working, QStringLiteral("Height"), input.height, typedHeight, height, input.heightUnit);
    read(working, QStringLiteral("Correction"), input.correction, typedCorrection, QString());

    // Doubles from here on, except the male height term, which is a float product.
    double kcal = 0.0;
    if (female) {
        kcal = ((static_cast<double>(h) * 1.8 + w * 9.6) + 655.0) - age * 4.7;
        step(working, QStringLiteral("BEE"),
             QStringLiteral("655 + 9.6 \u00D7 ") + num(w) + QStringLiteral(" + 1.8 \u00D7 ") + num(h) +
                 QStringLiteral(" \u2212 4.7 \u00D7 ") + num(age),
             kcal, QStringLiteral("kcal/day"));
    } else {
        const float heightTerm = h * 5.0f;
        kcal = ((static_cast<double>(heightTerm) + w * 13.7) + 66.0) - age * 6.8;
        step(working, QStringLiteral("BEE"),
             QStringLiteral("66 + 13.7 \u00D7 ") + num(w) + QStringLiteral(" + 5 \u00D7 ") + num(h) +
                 QStringLiteral(" \u2212 6.8 \u00D7 ") + num(age),
             kcal, QStringLiteral("kcal/day"));
    }
    const double bee = kcal;
    kcal = kcal * k;
    step(working, QStringLiteral("\u00D7 correction"), num(bee) + QStringLiteral(" \u00D7 ") + num(k),
         static_cast<float>(kcal), QStringLiteral("kcal/day"));
    EnergyResult energy;
    energy.SetValue(unit::energy::kcal, static_cast<float>(kcal));
    const float shownValue = energy.GetValue(input.energyUnit);
    const QString unit = energy.unitNames[std::size_t(input.energyUnit)];
    if (input.energyUnit != unit::energy::kcal)
        step(working, QStringLiteral("In ") + unit,
             num(static_cast<float>(kcal)) + QStringLiteral(" \u00F7 ") +
                 num(energy.factors[unit::energy::kcal]),
             shownValue, unit);
    const QString shown = FormatResult(shownValue, ResultFormat::Fixed0);
    result(working, QStringLiteral("Energy"), shown, unit);
    reference(working, QStringLiteral("Harris JA, Benedict FG. Carnegie Institution Publ. 279, 1919"));
    return shown;
}
