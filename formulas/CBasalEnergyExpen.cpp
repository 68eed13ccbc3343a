#include "formulas/CBasalEnergyExpen.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {
constexpr int kFemale = 1;
constexpr int kKiloCalorie = 1;
} // namespace

QString BasalEnergyExpenditure(const BasalEnergyInput& input)
{
    WeightResult weight;
    weight.SetValue(input.weightUnit, TextToFloat(input.weight));
    HeightResult height;
    height.SetValue(input.heightUnit, TextToFloat(input.height));
    const double w = weight.value;
    const float h = height.value;
    const double age = TextToFloat(input.age);
    const double k = TextToFloat(input.correction);

    // Doubles from here on, except the male height term, which is a float product.
    double kcal = 0.0;
    if (input.gender == kFemale) {
        kcal = ((static_cast<double>(h) * 1.8 + w * 9.6) + 655.0) - age * 4.7;
    } else {
        const float heightTerm = h * 5.0f;
        kcal = ((static_cast<double>(heightTerm) + w * 13.7) + 66.0) - age * 6.8;
    }
    kcal = kcal * k;

    EnergyResult energy;
    energy.SetValue(kKiloCalorie, static_cast<float>(kcal));
    return FormatResult(energy.GetValue(input.energyUnit), ResultFormat::Fixed0);
}
