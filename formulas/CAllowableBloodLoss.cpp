#include "formulas/CAllowableBloodLoss.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {

// Litres of blood per kilogram of body weight; a position outside the list has none.
float BloodVolumePerKg(int ageGroup)
{
    switch (ageGroup) {
    case static_cast<int>(BloodLossAgeGroup::AdultMen):
        return 0.075f;
    case static_cast<int>(BloodLossAgeGroup::AdultWomen):
        return 0.065f;
    case static_cast<int>(BloodLossAgeGroup::FullTermNeonates):
        return 0.085f;
    case static_cast<int>(BloodLossAgeGroup::Infants):
        return 0.08f;
    case static_cast<int>(BloodLossAgeGroup::PrematureNeonates):
        return 0.095f;
    default:
        return 0.0f;
    }
}

} // namespace

QStringList BloodLossAgeGroupNames()
{
    return {QStringLiteral("Adult Men"), QStringLiteral("Adult Women"), QStringLiteral("Infants"),
            QStringLiteral("Full Term Neonates"), QStringLiteral("Premature Neonates")};
}

AllowableBloodLossOutput AllowableBloodLoss(const AllowableBloodLossInput& input)
{
    const float startingHct = TextToFloat(input.startingHct);
    const float allowableHct = TextToFloat(input.allowableHct);

    WeightResult weight;
    weight.SetValue(input.weightUnit, TextToFloat(input.weight));
    const float kg = weight.GetValue(0);

    float u = kg * BloodVolumePerKg(input.ageGroup);
    u = u / startingHct; // a starting haematocrit of 0 leaves no finite result: shown as "N/A"
    const float drop = startingHct - allowableHct;
    const float litres = u * drop;
    const float eabl = litres * 1000.0f;

    return {eabl, FormatResult(eabl, ResultFormat::Fixed0)};
}
