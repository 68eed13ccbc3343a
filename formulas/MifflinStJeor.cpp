/*
 * Estimates resting energy expenditure per day from weight, height, age and sex, and records the
 * steps in an optional Working. MifflinStJeor passes the inputs to computeMifflinStJeor, which
 * brings weight and height to the units of the equation, calculates in kcal and returns the text
 * in the unit asked for. An empty text means an input was not given; the result row and the
 * reference are recorded even then.
 */
#include "formulas/MifflinStJeor.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>

namespace {

// A man of 70 kg, 175 cm and 40 years gets 700 + 1093.75 - 200 + 5 = 1598.75 kcal, shown as
// "1599".
QString computeMifflinStJeor(const MifflinInput& input, Working* working)
{
    working::add(working,
                 QCoreApplication::translate("Working", "REE = 10 × weight (kg) + 6.25 × height (cm) − 5 × "
                                                        "age (y) + 5 (men) or − 161 (women), kcal/day"));
    WeightResult weight;
    const float typedWeight = StoreTyped(weight, input.weightUnit, input.weight);
    HeightResult height;
    const float typedHeight = StoreTyped(height, input.heightUnit, input.height);
    const float age = TextToFloat(input.age);
    const bool sexKnown = input.sex != Sex::None;

    // Zero stands for an input not given, so a typed 0 counts as absent too. All four inputs are
    // tested before the return below, so the working names each absent one and not just the first.
    if (typedWeight == 0.0f)
        working::missing(working, QStringLiteral("Weight"));
    if (typedHeight == 0.0f)
        working::missing(working, QStringLiteral("Height"));
    if (age == 0.0f)
        working::missing(working, QStringLiteral("Age"));
    if (!sexKnown)
        working::missing(working, QStringLiteral("Sex"));
    if (typedWeight == 0.0f || typedHeight == 0.0f || age == 0.0f || !sexKnown)
        return QString();

    const bool female = input.sex == Sex::Female;
    // Unit 0 is kg for weight and cm for height, the units in which the factors 10 and 6.25 hold,
    // whatever unit was typed.
    const float w = weight.GetValue(0);
    const float h = height.GetValue(0);
    working::add(working,
                 working::conversion(QStringLiteral("Weight"), typedWeight, weight, input.weightUnit, 0, 1));
    working::add(working,
                 working::conversion(QStringLiteral("Height"), typedHeight, height, input.heightUnit, 0, 1));
    working::add(working, (female ? QCoreApplication::translate("Working", "Age %1 years, female: − 161")
                                  : QCoreApplication::translate("Working", "Age %1 years, male: + 5"))
                              .arg(working::typed(age)));

    // The three terms stay in their own variables because the working quotes each of them below.
    const float a = 10.0f * w;
    const float b = 6.25f * h;
    const float c = 5.0f * age;
    float kcal = a + b;
    kcal = kcal - c;
    kcal = kcal + (female ? -161.0f : 5.0f);

    EnergyResult energy;
    // The sum is in kcal whatever the result unit, so it is stored under that unit and the record
    // converts it when read in resultUnit.
    energy.SetValue(unit::energy::kcal, kcal);
    const QString shown = FormatResult(energy.GetValue(input.resultUnit), ResultFormat::Fixed0);
    working::add(working,
                 (female ? QCoreApplication::translate("Working", "REE = %1 + %2 − %3 − 161 = %4 kcal/day")
                         : QCoreApplication::translate("Working", "REE = %1 + %2 − %3 + 5 = %4 kcal/day"))
                     .arg(working::fixed(double(a), 1), working::fixed(double(b), 2),
                          working::fixed(double(c), 1), working::fixed(double(kcal), 2)));
    if (input.resultUnit != unit::energy::kcal)
        working::add(working,
                     QCoreApplication::translate("Working", "= %1 %2/day (1 kcal = 4.186 kJ)")
                         .arg(shown, display::text(display::kList, energy.unitNames[input.resultUnit])));
    else
        working::add(working, QCoreApplication::translate("Working", "= %1 kcal/day").arg(shown));
    return shown;
}

} // namespace

FormulaResult MifflinStJeor(const MifflinInput& input, Working* working)
{
    const QString out = computeMifflinStJeor(input, working);
    const EnergyResult energy;
    // The name is looked up only for an index the record has; any other index leaves the unit of
    // the result row empty.
    const QString unitName = energy.hasUnit(input.resultUnit)
                                 ? energy.unitNames[std::size_t(input.resultUnit)] + QStringLiteral("/day")
                                 : QString();
    working::results(working, {{QStringLiteral("REE"), out, unitName}});
    working::reference(working,
                       QStringLiteral("Mifflin MD, St Jeor ST et al. Am J Clin Nutr 1990;51:241-247"));
    return out;
}
