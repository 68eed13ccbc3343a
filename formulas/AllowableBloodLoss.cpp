#include "formulas/AllowableBloodLoss.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>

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

FormulaResult AllowableBloodLoss(const AllowableBloodLossInput& input, Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("EABL (ml) = weight \u00D7 blood volume per kg \u00D7 (starting Hct "
                                     "\u2212 allowable Hct) \u00F7 starting Hct"));
    const float startingHct = TextToFloat(input.startingHct);
    const float allowableHct = TextToFloat(input.allowableHct);
    WeightResult weight;
    const float typedWeight = TextToFloat(input.weight);
    weight.SetValue(input.weightUnit, typedWeight);
    read(working, QStringLiteral("Starting Hct"), input.startingHct, startingHct, QStringLiteral("%"));
    read(working, QStringLiteral("Allowable Hct"), input.allowableHct, allowableHct, QStringLiteral("%"));
    readIn(working, QStringLiteral("Weight"), input.weight, typedWeight, weight, input.weightUnit);
    const float kg = weight.GetValue(0);
    const float perKg = BloodVolumePerKg(input.ageGroup);
    const QStringList groups = BloodLossAgeGroupNames();
    // The list shows the groups sorted; the index is the position as shown.
    QStringList shownGroups = groups;
    shownGroups.sort();
    add(working, QCoreApplication::translate("Working", "Blood volume: %1, %2 ml/kg")
                     .arg(input.ageGroup >= 0 && input.ageGroup < shownGroups.size()
                              ? display::text(display::kList, shownGroups[input.ageGroup])
                              : QCoreApplication::translate("Working", "no group"),
                          num(perKg * 1000.0f)));
    float u = kg * perKg;
    step(working, QStringLiteral("Blood volume"), num(kg) + QStringLiteral(" \u00D7 ") + num(perKg), u,
         QStringLiteral("l"));
    const float volume = u;
    u = u / startingHct; // a starting haematocrit of 0 leaves no finite result: shown as "N/A"
    const float drop = startingHct - allowableHct;
    const float litres = u * drop;
    step(working, QStringLiteral("Allowable loss"),
         num(volume) + QStringLiteral(" \u00D7 (") + num(startingHct) + QStringLiteral(" \u2212 ") +
             num(allowableHct) + QStringLiteral(") \u00F7 ") + num(startingHct),
         litres, QStringLiteral("l"));
    const float eabl = litres * 1000.0f;
    const QString shown = FormatResult(eabl, ResultFormat::Fixed0);
    result(working, QStringLiteral("EABL"), shown, QStringLiteral("ml"));
    reference(working, QStringLiteral(
                           "Gross JB. Anesthesiology 1983;58:277\u2013280 (the simple form, a lower bound of "
                           "Bourke and Smith's exponential form)"));
    return FormulaResult::withValue(shown, double(eabl));
}
