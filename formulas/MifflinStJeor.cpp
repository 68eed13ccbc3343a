#include "formulas/MifflinStJeor.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

namespace {

QString computeMifflinStJeor(const MifflinInput& input, Working* working)
{
    working::add(working,
                 QString::fromUtf16(u"REE = 10 \u00d7 weight (kg) + 6.25 \u00d7 height (cm) \u2212 5 \u00d7 "
                                    u"age (y) + 5 (men) or \u2212 161 (women), kcal/day"));
    WeightResult weight;
    const float typedWeight = StoreTyped(weight, input.weightUnit, input.weight);
    HeightResult height;
    const float typedHeight = StoreTyped(height, input.heightUnit, input.height);
    const float age = TextToFloat(input.age);
    const bool sexKnown = input.sex != Sex::None;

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
    const float w = weight.GetValue(0);
    const float h = height.GetValue(0);
    working::add(working,
                 working::conversion(QStringLiteral("Weight"), typedWeight, weight, input.weightUnit, 0, 1));
    working::add(working,
                 working::conversion(QStringLiteral("Height"), typedHeight, height, input.heightUnit, 0, 1));
    working::add(working, QStringLiteral("Age ") + working::typed(age) + QStringLiteral(" years, ") +
                              (female ? QStringLiteral("female: \u2212 161") : QStringLiteral("male: + 5")));

    const float a = 10.0f * w;
    const float b = 6.25f * h;
    const float c = 5.0f * age;
    float kcal = a + b;
    kcal = kcal - c;
    kcal = kcal + (female ? -161.0f : 5.0f);

    EnergyResult energy;
    energy.SetValue(unit::energy::kcal, kcal);
    const QString shown = FormatResult(energy.GetValue(input.resultUnit), ResultFormat::Fixed0);
    working::add(working, QStringLiteral("REE = ") + working::fixed(double(a), 1) + QStringLiteral(" + ") +
                              working::fixed(double(b), 2) + QString::fromUtf16(u" \u2212 ") +
                              working::fixed(double(c), 1) +
                              (female ? QString::fromUtf16(u" \u2212 161 = ") : QStringLiteral(" + 5 = ")) +
                              working::fixed(double(kcal), 2) + QStringLiteral(" kcal/day"));
    if (input.resultUnit != unit::energy::kcal)
        working::add(working, QStringLiteral("= ") + shown + QLatin1Char(' ') +
                                  energy.unitNames[input.resultUnit] +
                                  QStringLiteral("/day (1 kcal = 4.186 kJ)"));
    else
        working::add(working, QStringLiteral("= ") + shown + QStringLiteral(" kcal/day"));
    return shown;
}

} // namespace

FormulaResult MifflinStJeor(const MifflinInput& input, Working* working)
{
    const QString out = computeMifflinStJeor(input, working);
    const EnergyResult energy;
    const QString unitName = energy.hasUnit(input.resultUnit)
                                 ? energy.unitNames[std::size_t(input.resultUnit)] + QStringLiteral("/day")
                                 : QString();
    working::results(working, {{QStringLiteral("REE"), out, unitName}});
    working::reference(working,
                       QStringLiteral("Mifflin MD, St Jeor ST et al. Am J Clin Nutr 1990;51:241-247"));
    return out;
}
