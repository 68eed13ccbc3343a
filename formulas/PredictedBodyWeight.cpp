/*
 * Turns typed height, sex and an optional actual weight into a predicted weight, two tidal volumes
 * and an adjusted weight, noting the arithmetic in the working as it goes. The inner function
 * parses the text through the quantity records, computes in cm and kg, and fills one
 * FormulaResult. The public function calls it first and then appends the result lines and the
 * reference, so these close the working on every path, early returns included. The picked result
 * unit matters only when a weight is formatted; the equations and tidal volumes stay in kg.
 */
#include "formulas/PredictedBodyWeight.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCoreApplication>

namespace {

FormulaResult computePredictedBodyWeight(const PredictedBodyWeightInput& input, Working* working)
{
    working::add(working, QCoreApplication::translate("Working",
                                                      "PBW = 50 (men) or 45.5 (women) + 0.91 × (height cm − "
                                                      "152.4) kg; adjusted = PBW + 0.4 × (actual − PBW)"));
    // The record holds the height for conversion, while the returned number is what was typed, in
    // the typed unit. That number is kept for two uses: 0 stands for "not given", and the working
    // quotes it beside the converted value.
    HeightResult height;
    const float typedHeight = StoreTyped(height, input.heightUnit, input.height);
    WeightResult actual;
    const float typedWeight = StoreTyped(actual, input.weightUnit, input.weight);
    const bool sexKnown = input.sex != Sex::None;

    using R = PredictedBodyWeightResult;
    FormulaResult out = FormulaResult::named<R>();
    // Both inputs are tested before the return, so a form lacking height and sex has both named in
    // the working. Returning here leaves every result unset.
    if (typedHeight == 0.0f)
        working::missing(working, QStringLiteral("Height"));
    if (!sexKnown)
        working::missing(working, QStringLiteral("Sex"));
    if (typedHeight == 0.0f || !sexKnown)
        return out;

    const bool female = input.sex == Sex::Female;
    const float h = height.GetValue(0);
    working::add(working, (female ? QCoreApplication::translate("Working", "%1, female")
                                  : QCoreApplication::translate("Working", "%1, male"))
                              .arg(working::conversion(QStringLiteral("Height"), typedHeight, height,
                                                       input.heightUnit, 0, 1)));
    // This only flags the height; the computation goes on with a negative difference. A woman of
    // 150 cm gets 45.5 + 0.91 × (−2.4) = 43.3 kg together with the condition.
    if (h < 152.4f)
        out.set(PredictedBodyWeightCondition::ShortHeight,
                QCoreApplication::translate("Working", "Height under 152.4 cm (60 in): the PBW equation was "
                                                       "not made for it; see the page."));
    float d = h - 152.4f;
    d = 0.91f * d;
    const float pbw = (female ? 45.5f : 50.0f) + d;
    // Written as a negation so that a NaN is caught as well as zero and negative weights. The
    // equation reaches zero 45.5 / 0.91 = 50 cm below 152.4 for women, and 50 / 0.91 = 54.95 cm
    // below it for men, which is where the heights in the text come from.
    if (!(pbw > 0.0f)) {
        // Below about 100 cm the equation gives no weight: it is for adults.
        for (const auto r : {R::Predicted, R::Tidal6, R::Tidal8})
            out.show(r, QStringLiteral("N/A"));
        out[R::Predicted].why =
            QCoreApplication::translate("Working", "PBW N/A: the equation gives no weight at %1 cm or less.")
                .arg(female ? QStringLiteral("102.4") : QStringLiteral("97.4"));
        working::add(working, QCoreApplication::translate("Working", "PBW = %1 kg: no weight for this height")
                                  .arg(working::fixed(double(pbw), 2)));
        // Leaving here keeps the adjusted weight unset even if an actual weight was typed, since
        // it would build on a predicted weight that does not exist.
        return out;
    }

    // The weight is stored in kg (unit 0) and read back in the result unit, whereas the volumes
    // below multiply the unrounded kg value. A man of 180 cm has 50 + 0.91 × 27.6 = 75.12 kg,
    // giving 451 and 601 ml whatever weight unit is picked.
    WeightResult result;
    result.SetValue(0, pbw);
    out.show(R::Predicted, FormatResult(result.GetValue(input.resultUnit), ResultFormat::Fixed1));
    const float v6 = 6.0f * pbw;
    const float v8 = 8.0f * pbw;
    out.show(R::Tidal6, FormatResult(v6, ResultFormat::Fixed0));
    out.show(R::Tidal8, FormatResult(v8, ResultFormat::Fixed0));
    working::add(working, QStringLiteral("PBW = ") +
                              (female ? QStringLiteral("45.5") : QStringLiteral("50")) +
                              QString::fromUtf16(u" + 0.91 \u00d7 ") + working::fixed(double(h - 152.4f), 2) +
                              QStringLiteral(" = ") + working::fixed(double(pbw), 2) + QStringLiteral(" kg"));
    // The working ends each result on the text the form shows, in the unit picked for it.
    const QString resultUnit =
        result.hasUnit(input.resultUnit) ? result.unitNames[std::size_t(input.resultUnit)] : QString();
    working::add(working, QCoreApplication::translate("Working", "PBW shown = %1 %2")
                              .arg(out.shown(R::Predicted), display::text(display::kList, resultUnit)));
    working::add(working, QString::fromUtf16(u"6 ml/kg \u00d7 PBW = ") + out.shown(R::Tidal6) +
                              QString::fromUtf16(u" ml; 8 ml/kg \u00d7 PBW = ") + out.shown(R::Tidal8) +
                              QStringLiteral(" ml"));

    // The actual weight is optional: at 0 the adjusted weight stays unset, with no condition and
    // no reason given.
    if (typedWeight != 0.0f) {
        const float w = actual.GetValue(0);
        working::add(working, working::conversion(QStringLiteral("Actual weight"), typedWeight, actual,
                                                  input.weightUnit, 0, 1));
        const float limit = 1.2f * pbw;
        // The comparison is strict and made in kg. With a PBW of 75.12 kg the limit is 90.14 kg:
        // 90 kg gets no adjustment, while 100 kg gives 75.12 + 0.4 × 24.88 = 85.07 kg, shown as
        // 85.1.
        if (w > limit) {
            float a = w - pbw;
            a = 0.4f * a;
            a = pbw + a;
            WeightResult adjusted;
            adjusted.SetValue(0, a);
            out.show(R::Adjusted, FormatResult(adjusted.GetValue(input.resultUnit), ResultFormat::Fixed1));
            working::add(working,
                         QCoreApplication::translate("Working", "Adjusted = PBW + 0.4 × (%1 − %2) = %3 kg")
                             .arg(working::fixed(double(w), 1), working::fixed(double(pbw), 2),
                                  working::fixed(double(a), 2)));
            working::add(working,
                         QCoreApplication::translate("Working", "Adjusted shown = %1 %2")
                             .arg(out.shown(R::Adjusted), display::text(display::kList, resultUnit)));
        } else {
            // The condition carries no text here; the words go to the adjusted result as the
            // reason it is absent.
            out.set(PredictedBodyWeightCondition::ActualNotAbove);
            out[R::Adjusted].why = QCoreApplication::translate(
                "Working", "No adjusted weight: the actual weight is not above 120 % of PBW.");
            working::add(working,
                         QCoreApplication::translate(
                             "Working", "Actual weight not above 120 % of PBW (%1 kg): no adjustment")
                             .arg(working::fixed(double(limit), 2)));
        }
    }
    return out;
}

} // namespace

FormulaResult PredictedBodyWeight(const PredictedBodyWeightInput& input, Working* working)
{
    using R = PredictedBodyWeightResult;
    const FormulaResult out = computePredictedBodyWeight(input, working);
    // An empty record, needed only for its unit names. The hasUnit test guards the index, so a
    // unit outside the list yields an empty name instead of a read past the end.
    const WeightResult weight;
    const QString unitName =
        weight.hasUnit(input.resultUnit) ? weight.unitNames[std::size_t(input.resultUnit)] : QString();
    working::results(working,
                     {{QStringLiteral("PBW"), out.shown(R::Predicted), unitName},
                      {QStringLiteral("Tidal volume 6 ml/kg"), out.shown(R::Tidal6), QStringLiteral("ml")},
                      {QStringLiteral("Tidal volume 8 ml/kg"), out.shown(R::Tidal8), QStringLiteral("ml")},
                      {QStringLiteral("Adjusted weight"), out.shown(R::Adjusted), unitName}});
    working::reference(working,
                       QStringLiteral("ARDS Network. N Engl J Med 2000;342:1301-1308; Devine BJ 1974"));
    return out;
}
