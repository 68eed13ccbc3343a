// The calculators that have a table path, each beside the form it stands for: the same labels,
// records, ranges and results as the form's declaration, and its Calculate against a sheet.
#include "table/TablePath.h"

#include "catalogue/Calculators.h"
#include "formulas/AbsoluteNeutrophilCount.h"
#include "formulas/AgeBetweenDates.h"
#include "formulas/AlbuminCorrectedAnionGap.h"
#include "formulas/AlbuminCreatinineRatio.h"
#include "formulas/AllowableBloodLoss.h"
#include "formulas/AlveolarArterialGradient.h"
#include "formulas/BasalEnergyExpenditure.h"
#include "formulas/BodyMassIndex.h"
#include "formulas/BodySurfaceArea.h"
#include "formulas/ChildrenGfr.h"
#include "formulas/CkdEpi2021.h"
#include "formulas/CockcroftGault.h"
#include "formulas/CorrectedCalcium.h"
#include "formulas/CorrectedSodiumGlucose.h"
#include "formulas/CorrectedSodiumLipids.h"
#include "formulas/CorrectedSodiumProtein.h"
#include "formulas/CystatinGfr.h"
#include "formulas/Ekfc.h"
#include "formulas/FickCardiacOutput.h"
#include "formulas/FractionalExcretionSodium.h"
#include "formulas/FractionalExcretionUrea.h"
#include "formulas/FreeWaterDeficit.h"
#include "formulas/IdealBodyWeight.h"
#include "formulas/KidneyFailureRisk.h"
#include "formulas/Mdrd4.h"
#include "formulas/Mdrd6.h"
#include "formulas/MeanArterialPressure.h"
#include "formulas/MeasuredCreatinineClearance.h"
#include "formulas/MifflinStJeor.h"
#include "formulas/OsmolarGap.h"
#include "formulas/PaO2FiO2Ratio.h"
#include "formulas/PredictedBodyWeight.h"
#include "formulas/QTcBazett.h"
#include "formulas/QTcFormulas.h"
#include "formulas/Scores.h"
#include "formulas/SerumAnionGap.h"
#include "formulas/UrinaryAnionGap.h"
#include "formulas/WinterFormula.h"
#include "platform/core/VariantTime.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>

namespace table {

namespace {

// The osmolar gap's list opens on "Urea" until a pick is saved: the catalogue entry saves none.
constexpr int kOsmolarGapNitrogenOpens = 1;

// The position of an input in the list is the index that text and unit take in calculate, and the
// numbers in braces are positions in the results. Reordering either list means changing the
// calculate and the uses with it; the same holds for each path below.
Path bodyMassIndex()
{
    // Both inputs are required and feed result 0, so a missing or impossible weight or height
    // leaves the BMI empty. The category is worked out from the BMI as shown, after rounding for
    // display, not from the unrounded quotient.
    return {
        .id = 0,
        .inputs =
            {{QStringLiteral("Weight"), std::make_shared<WeightResult>(), &plausible::kWeight, {0}, true},
             {QStringLiteral("Height"), std::make_shared<HeightResult>(), &plausible::kHeight, {0}, true}},
        .choices = {},
        .results = {{QStringLiteral("BMI"), QStringLiteral("kg/m2"), ByValue(&BmiCategory)}},
        .calculate = [](Sheet& s) { s.show(0, BodyMassIndex(s.text(0), s.unit(0), s.text(1), s.unit(1))); },
    };
}

// The albumin/creatinine ratio feeds result 1 alone and is not required. An impossible ratio
// therefore blocks the KDIGO place and leaves the eGFR standing, while a refused age or creatinine
// empties both.
Path ckdEpi2021()
{
    return {
        .id = 23,
        .inputs = {{QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0, 1}, true},
                   {QStringLiteral("Creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine,
                    {0, 1},
                    true},
                   {QStringLiteral("Albumin/creatinine ratio"),
                    std::make_shared<AlbuminCreatinineRatioResult>(),
                    &plausible::kAlbuminCreatinineRatio,
                    {1},
                    false}},
        .choices = {{QStringLiteral("Sex"), SexListEntries()}},
        .results = {{QStringLiteral("eGFR"), QStringLiteral("ml/min/1.73m2"), ByValue(&GfrCategory)},
                    {QStringLiteral("KDIGO"), QString()}},
        .calculate =
            [](Sheet& s) {
                // Must come before the KDIGO line, which reads the text this call stores. When the
                // eGFR is blocked, shown(0) is empty and the place is looked up from an empty
                // text. An unpicked sex leaves its hint here while the formula gets Sex::None.
                s.show(0, CkdEpi2021({.age = s.text(0),
                                      .sex = s.pickedSex(0),
                                      .creatinine = s.text(1),
                                      .creatinineUnit = s.unit(1)}));
                // The risk follows the eGFR as shown, as the form's grid does.
                s.show(1, KdigoPlaceOf(s.shown(0), s.text(2), s.unit(2)).text);
            },
    };
}

// Bands may be left blank without a hint that empties the count. Being optional does not spare
// them the range check: an impossible number of bands still blocks the ANC, because they list
// result 0 among their uses.
Path neutrophilCount()
{
    // The three boxes have no record, so Prepared gives each a single option of factor 1 and a
    // unit typed after the number is dropped without changing an index. That is why the formula
    // takes texts alone.
    return {
        .id = 3,
        .inputs = {{QStringLiteral("Total WBC"), nullptr, &plausible::kWhiteCellCount, {0}, true},
                   {QStringLiteral("Polys"), nullptr, &plausible::kDifferential, {0}, true},
                   {QStringLiteral("Bands"), nullptr, &plausible::kDifferential, {0}, false}},
        .choices = {},
        .results = {{QStringLiteral("ANC"), QStringLiteral("c/mm3"), ByValue(&NeutrophilCategory)}},
        .calculate = [](Sheet& s) { s.show(0, AbsoluteNeutrophilCount(s.text(0), s.text(1), s.text(2))); },
    };
}

// The result is given without a category function, so Evaluate skips it there and its category
// cell stays empty.
Path urinaryAnionGap()
{
    // All three inputs are required: one blank box blocks the gap, and a zero is not held to its
    // range.
    return {
        .id = 4,
        .inputs = {{QStringLiteral("Urinary Na"), nullptr, &plausible::kUrineSodium, {0}, true},
                   {QStringLiteral("Urinary K"), nullptr, &plausible::kUrinePotassium, {0}, true},
                   {QStringLiteral("Urinary Cl"), nullptr, &plausible::kUrineChloride, {0}, true}},
        .choices = {},
        .results = {{QStringLiteral("Urinary anion gap"), QStringLiteral("mmol/L")}},
        .calculate = [](Sheet& s) { s.show(0, UrinaryAnionGap(s.text(0), s.text(1), s.text(2))); },
    };
}

// Differs in shape from the urinary gap by its category, which is judged on the number as shown.
// An implausible but possible sodium, chloride or bicarbonate keeps the gap and replaces that
// category with the text asking to check the inputs.
Path serumAnionGap()
{
    // The order sodium, chloride, bicarbonate is the argument order of the formula; two inputs
    // swapped here would still compile and give a wrong gap.
    return {
        .id = 5,
        .inputs = {{QStringLiteral("Serum Na"), nullptr, &plausible::kSerumSodium, {0}, true},
                   {QStringLiteral("Serum Cl"), nullptr, &plausible::kSerumChloride, {0}, true},
                   {QStringLiteral("Serum HCO3"), nullptr, &plausible::kBicarbonate, {0}, true}},
        .choices = {},
        .results = {{QStringLiteral("Serum anion gap"), QStringLiteral("mmol/L"),
                     ByValue(&SerumAnionGapCategory)}},
        .calculate = [](Sheet& s) { s.show(0, SerumAnionGap(s.text(0), s.text(1), s.text(2))); },
    };
}

// The only path here with a weight box tied to a mode. The frame checks what is typed into the
// boxes, and the calculate adds what depends on the weight picked.
Path cockcroftGault()
{
    // A constant rather than a captured variable: the lambda below passes it by value and so needs
    // no capture.
    constexpr int weightChoice = 1;
    // Built apart from the list because readWhile and readPicks lie behind members the positional
    // form would have to spell out. It is optional to the frame, so a blank box brings no hint
    // from there; the calculate asks for it when the weight picked needs one.
    Input ideal{
        QStringLiteral("Ideal weight"), std::make_shared<WeightResult>(), &plausible::kWeight, {0}, false};
    // Under a pick outside readPicks the box is cleared unread, so a bad ideal weight left in the
    // row neither refuses it nor reaches the formula.
    ideal.readWhile = weightChoice;
    ideal.readPicks = {int(CockcroftWeight::Ideal), int(CockcroftWeight::Adjusted)};
    return {
        .id = 2,
        .inputs =
            {{QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0}, true},
             {QStringLiteral("Weight"), std::make_shared<WeightResult>(), &plausible::kWeight, {0}, true},
             {QStringLiteral("Plasma creatinine"),
              std::make_shared<PlasmaCreatinineResult>(),
              &plausible::kSerumCreatinine,
              {0},
              true},
             ideal},
        .choices = {{QStringLiteral("Gender"), SexListEntries()},
                    {QStringLiteral("Weight used"), CockcroftWeightEntries(), 0}},
        .results = {{QStringLiteral("CrCl"), QStringLiteral("ml/min"), ByValue(&CockcroftCategory)}},
        .calculate =
            [](Sheet& s) {
                // Asked first and once. Without a sex the calculate stops here, and the row gets
                // the sex hint but none about the weight used.
                const Sex sex = s.pickedSex(0);
                if (sex == Sex::None)
                    return s.show(0, std::nullopt);
                // The weight pick is clamped before the cast, so -1 becomes entry 0, the one the
                // list opens on, and an index past the end becomes the last entry. The cast then
                // gives a value within the count.
                const CockcroftInput input{
                    .age = s.text(0),
                    .weight = s.text(1),
                    .creatinine = s.text(2),
                    .weightUnit = s.unit(1),
                    .creatinineUnit = s.unit(2),
                    .sex = sex,
                    .weightUsed =
                        CockcroftWeight(std::clamp(s.choice(weightChoice), 0, kCockcroftWeightCount - 1)),
                    .idealWeight = s.text(3),
                    .idealWeightUnit = s.unit(3),
                };
                // Asked apart from the clearance, because it also tells whether the weight picked
                // can be used and in what words to say so.
                const CockcroftWeightUsed used = CockcroftWeightOf(input);
                // A typed ideal weight refused has its own hint already.
                const bool refusedBox = std::any_of(s.hints.begin(), s.hints.end(),
                                                    [](const Hint& h) { return h.input == 3 && h.emptied; });
                // A refusal is tied to input 3 and of kind Missing, so the row counts as refused.
                // If the weight could be used but there is something to say about it, the hint is
                // a note that empties nothing and belongs to no input.
                if (used.refused && !refusedBox)
                    s.addHint(InputHintKind::Missing, used.hint, 3);
                else if (!used.refused && !used.hint.isEmpty())
                    s.addHint(InputHintKind::NotApplicable, used.hint);
                // Called after a refusal as well: the hints are already in place, and if the ideal
                // weight box was refused by the frame, show keeps the result empty whatever the
                // formula returns.
                s.show(0, CockcroftClearance(input));
            },
    };
}

// The result has a unit list, and its category is defined in mmol/L. When the unit shown is
// another, Evaluate runs this calculate again on a copy of the sheet with the unit changed, and
// only the category uses that second number.
Path correctedCalcium()
{
    return {
        .id = 8,
        .inputs = {{QStringLiteral("Calcium"),
                    std::make_shared<PlasmaCalciumResult>(),
                    &plausible::kCalcium,
                    {0},
                    true},
                   {QStringLiteral("Albumin"),
                    std::make_shared<PlasmaAlbuminResult>(),
                    &plausible::kSerumAlbumin,
                    {0},
                    true}},
        .choices = {},
        .results = {{QStringLiteral("Corrected calcium"), QString(), ByValue(&CorrectedCalciumCategory),
                     std::make_shared<PlasmaCalciumResult>(), unit::calcium::mmolL}},
        .calculate =
            [](Sheet& s) {
                // The result unit has to be taken from the sheet; a fixed one would make the
                // second run for the category return the same number as the first.
                s.show(0,
                       CorrectedCalciumAlbumin(s.text(0), s.unit(0), s.text(1), s.unit(1), s.resultUnit(0)));
            },
    };
}

// The correction factor is a required box with a range of its own, so a blank one blocks the
// energy instead of standing for a factor of 1.
Path basalEnergy()
{
    // The energy has a unit list but no category, hence the empty braces in the place of the
    // category function before its record.
    return {
        .id = 7,
        .inputs =
            {{QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0}, true},
             {QStringLiteral("Weight"), std::make_shared<WeightResult>(), &plausible::kWeight, {0}, true},
             {QStringLiteral("Height"), std::make_shared<HeightResult>(), &plausible::kHeight, {0}, true},
             {QStringLiteral("Correction"), nullptr, &plausible::kEnergyFactor, {0}, true}},
        .choices = {{QStringLiteral("Gender"), SexListEntries()}},
        .results = {{QStringLiteral("Energy"), QString(), {}, std::make_shared<EnergyResult>()}},
        .calculate =
            [](Sheet& s) {
                // Stops before the formula when no sex is picked, so the Missing hint is all this
                // calculate adds.
                const Sex sex = s.pickedSex(0);
                if (sex == Sex::None)
                    return s.show(0, std::nullopt);
                // Each text is paired with the unit of the same index; age and correction are in
                // fixed units and have none to pass.
                s.show(0, BasalEnergyExpenditure({
                              .age = s.text(0),
                              .weight = s.text(1),
                              .weightUnit = s.unit(1),
                              .height = s.text(2),
                              .heightUnit = s.unit(2),
                              .sex = sex,
                              .correction = s.text(3),
                              .energyUnit = s.resultUnit(0),
                          }));
            },
    };
}

// Height feeds all four results and the actual weight only the adjusted one. A row without a
// weight still gets its predicted weight and tidal volumes, and an impossible weight empties the
// last result alone.
Path predictedBodyWeight()
{
    // One record is shared by results 0 and 3, so the names beside the two weights come from the
    // same list.
    auto weight = std::make_shared<WeightResult>();
    return {
        .id = 27,
        .inputs = {{QStringLiteral("Height"),
                    std::make_shared<HeightResult>(),
                    &plausible::kHeight,
                    {0, 1, 2, 3},
                    true},
                   {QStringLiteral("Actual weight"),
                    std::make_shared<WeightResult>(),
                    &plausible::kWeight,
                    {3},
                    false}},
        .choices = {{QStringLiteral("Sex"), SexListEntries()}},
        // The adjusted weight is in the unit picked for the predicted one.
        .results = {{QStringLiteral("PBW"), QString(), {}, weight},
                    {QStringLiteral("Tidal volume 6 ml/kg"), QStringLiteral("ml")},
                    {QStringLiteral("Tidal volume 8 ml/kg"), QStringLiteral("ml")},
                    {QStringLiteral("Adjusted body weight"), QString(), {}, weight}},
        .calculate =
            [](Sheet& s) {
                // One call gives all four results, both weights in the unit of result 0. The name
                // beside the adjusted weight is taken from the sheet's entry for result 3, so
                // entries 0 and 3 must stay equal; both open on unit 0.
                const FormulaResult out = PredictedBodyWeight({
                    .height = s.text(0),
                    .heightUnit = s.unit(0),
                    .sex = s.pickedSex(0),
                    .weight = s.text(1),
                    .weightUnit = s.unit(1),
                    .resultUnit = s.resultUnit(0),
                });
                s.show(0, out[PredictedBodyWeightResult::Predicted]);
                s.show(1, out[PredictedBodyWeightResult::Tidal6]);
                s.show(2, out[PredictedBodyWeightResult::Tidal8]);
                s.show(3, out[PredictedBodyWeightResult::Adjusted]);
                // The three notes below are independent and may all appear. They are of a kind
                // that neither empties a result nor marks the row refused.
                if (out.has(PredictedBodyWeightCondition::ShortHeight))
                    s.addHint(InputHintKind::NotApplicable,
                              out.words(PredictedBodyWeightCondition::ShortHeight));
                // A result carries its own reason, so the note is added only where the formula
                // gave one.
                if (!out[PredictedBodyWeightResult::Predicted].why.isEmpty())
                    s.addHint(InputHintKind::NotApplicable, out[PredictedBodyWeightResult::Predicted].why);
                if (!out[PredictedBodyWeightResult::Adjusted].why.isEmpty())
                    s.addHint(InputHintKind::NotApplicable, out[PredictedBodyWeightResult::Adjusted].why);
            },
    };
}

// The category is defined in milliseconds, while its wording follows the unit shown, so it needs
// the sheet as well as the number and cannot go through ByValue.
Path correctedQt()
{
    // The record of the result is a separate object from those of the two intervals: each box and
    // the result have a unit index of their own.
    auto qtc = std::make_shared<EcgIntervalResult>();
    return {
        .id = 19,
        .inputs = {{QStringLiteral("QT interval"),
                    std::make_shared<EcgIntervalResult>(),
                    &plausible::kQtInterval,
                    {0},
                    true},
                   {QStringLiteral("RR interval"),
                    std::make_shared<EcgIntervalResult>(),
                    &plausible::kRrInterval,
                    {0},
                    true}},
        .choices = {},
        .results = {{QStringLiteral("QTc"), QString(),
                     [](double ms, const Sheet& s) {
                         // Its thresholds are named in the unit the QTc is shown in.
                         const int shown = s.resultUnit(0);
                         // The number arrives in milliseconds because Evaluate recalculated it if
                         // needed, but the sheet is the original one and still names the unit
                         // shown. Any unit other than seconds and boxes is taken as milliseconds.
                         return QtcCategory(ms, shown == unit::ecg::s     ? QtcUnit::Seconds
                                                : shown == unit::ecg::box ? QtcUnit::Boxes
                                                                          : QtcUnit::Milliseconds);
                     },
                     qtc, unit::ecg::ms}},
        .calculate =
            [](Sheet& s) {
                // Both intervals carry their own unit, so a QT in one unit and an RR in another
                // can stand in the same row.
                s.show(0, CorrectedQT({
                              .qt = s.text(0),
                              .qtUnit = s.unit(0),
                              .rr = s.text(1),
                              .rrUnit = s.unit(1),
                              .resultUnit = s.resultUnit(0),
                          }));
            },
    };
}

// Heart rate and RR are two ways to give the same thing, so neither is required and the calculate
// looks after the case where both are blank. Each feeds all four results, so an impossible one
// blocks them all even if the other is good.
Path fourQtFormulas()
{
    return {
        .id = 25,
        .inputs = {{QStringLiteral("QT"),
                    std::make_shared<EcgIntervalResult>(),
                    &plausible::kQtInterval,
                    {0, 1, 2, 3},
                    true},
                   {QStringLiteral("Heart rate"), nullptr, &plausible::kHeartRate, {0, 1, 2, 3}, false},
                   {QStringLiteral("RR"),
                    std::make_shared<EcgIntervalResult>(),
                    &plausible::kRrInterval,
                    {0, 1, 2, 3},
                    false}},
        .choices = {},
        .results = {{QStringLiteral("QTc Fridericia"), QStringLiteral("ms"),
                     [](double ms, const Sheet&) { return QtcCategory(ms); }},
                    {QStringLiteral("QTc Bazett"), QStringLiteral("ms")},
                    {QStringLiteral("QTc Framingham"), QStringLiteral("ms")},
                    {QStringLiteral("QTc Hodges"), QStringLiteral("ms")}},
        .calculate =
            [](Sheet& s) {
                // The formula gets both the rate and the RR and reports through a condition when
                // they disagree.
                const FormulaResult out = QTcFormulas({
                    .qt = s.text(0),
                    .qtUnit = s.unit(0),
                    .rate = s.text(1),
                    .rr = s.text(2),
                    .rrUnit = s.unit(2),
                });
                constexpr int rate = 1;
                // A conflict is a soft hint about the rate. Evaluate finds it among the hints
                // added by calculate and, as the rate feeds result 0, puts the text asking to
                // check the inputs in place of the Fridericia category; the numbers stay.
                if (out.has(QTcFormulasCondition::RateConflict))
                    s.addHint(InputHintKind::Implausible, RateConflictHint(), rate);
                else if (TextToFloat(s.text(1)) == 0.0f && TextToFloat(s.text(2)) == 0.0f)
                    s.addHint(InputHintKind::Missing, RateMissingHint(), rate);
                // The order of these calls does not matter, as each writes its own index. Only
                // result 0, Fridericia, has a category.
                s.show(1, out[QTcFormulasResult::Bazett]);
                s.show(0, out[QTcFormulasResult::Fridericia]);
                s.show(2, out[QTcFormulasResult::Framingham]);
                s.show(3, out[QTcFormulasResult::Hodges]);
            },
    };
}

// The category function takes the unit as a second argument, so a small lambda fixes it to mg/g.
// This agrees with the category unit given after the record, and the two must be changed together.
Path albuminCreatinineRatio()
{
    // Urinary creatinine uses the unit list of plasma creatinine but a range of its own; the
    // checks between two inputs tell boxes apart by that range, not by the record.
    return {
        .id = 15,
        .inputs = {{QStringLiteral("Urinary albumin"),
                    std::make_shared<UrineAlbuminResult>(),
                    &plausible::kUrineAlbumin,
                    {0},
                    true},
                   {QStringLiteral("Urinary creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kUrineCreatinine,
                    {0},
                    true}},
        .choices = {},
        .results = {{QStringLiteral("Albumin/creatinine ratio"), QString(),
                     [](double mgPerG, const Sheet&) { return AlbuminuriaCategory(mgPerG, AcrUnit::MgPerG); },
                     std::make_shared<AlbuminCreatinineRatioResult>(), unit::acr::mgG}},
        .calculate =
            [](Sheet& s) {
                // The members are named, so the texts come first and the units after them; index 0
                // is albumin and 1 creatinine in both groups.
                s.show(0, AlbuminCreatinineRatio({
                              .albumin = s.text(0),
                              .creatinine = s.text(1),
                              .albuminUnit = s.unit(0),
                              .creatinineUnit = s.unit(1),
                              .resultUnit = s.resultUnit(0),
                          }));
            },
    };
}

// All four inputs are required and each has its own unit list choice, so plasma and urine values
// may be written in different units within one row.
Path fractionalExcretionOfUrea()
{
    // Plasma and urine urea have different records as well as ranges, so the same unit index may
    // name different units in the two boxes.
    return {
        .id = 29,
        .inputs = {{QStringLiteral("Plasma urea"),
                    std::make_shared<PlasmaUreaOrBunResult>(),
                    &plausible::kUreaNitrogen,
                    {0},
                    true},
                   {QStringLiteral("Urine urea"),
                    std::make_shared<UrineUreaOrUunResult>(),
                    &plausible::kUrineUrea,
                    {0},
                    true},
                   {QStringLiteral("Plasma creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine,
                    {0},
                    true},
                   {QStringLiteral("Urine creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kUrineCreatinine,
                    {0},
                    true}},
        .choices = {},
        .results = {{QStringLiteral("FEUrea"), QStringLiteral("%"), ByValue(&FEUreaCategory)}},
        .calculate =
            [](Sheet& s) {
                // Here each unit follows its text. A unit taken from a neighbouring index would
                // still compile and would scale the value by the wrong factor.
                s.show(0, FEUrea({
                              .plasmaUrea = s.text(0),
                              .plasmaUreaUnit = s.unit(0),
                              .urineUrea = s.text(1),
                              .urineUreaUnit = s.unit(1),
                              .plasmaCreatinine = s.text(2),
                              .plasmaCreatinineUnit = s.unit(2),
                              .urineCreatinine = s.text(3),
                              .urineCreatinineUnit = s.unit(3),
                          }));
            },
    };
}

// The clearance is shown in its list's first unit, ml/min, which needs no surface area.
Path measuredClearance()
{
    // The surface area is optional, and a blank one leaves the clearance standing. It still feeds
    // result 0, so an impossible area blocks the result even in a unit that does not need it.
    return {
        .id = 12,
        .inputs = {{QStringLiteral("Time"), nullptr, &plausible::kCollectionTime, {0}, true},
                   {QStringLiteral("Urine volume"), nullptr, &plausible::kUrineVolume, {0}, true},
                   {QStringLiteral("Urinary creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kUrineCreatinine,
                    {0},
                    true},
                   {QStringLiteral("Plasma creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine,
                    {0},
                    true},
                   {QStringLiteral("BSA"), nullptr, &plausible::kBodySurfaceArea, {0}, false}},
        .choices = {},
        .results = {{QStringLiteral("Creatinine clearance"), QString(), {}, std::make_shared<GfrResult>()}},
        .calculate =
            [](Sheet& s) {
                // The area is handed over whatever unit is shown, and the unit goes with it, so
                // the formula can tell whether the area is needed. Time and urine volume are in
                // fixed units, which is why the unit indexes start at 2.
                s.show(0, MeasuredClearance({
                              .time = s.text(0),
                              .urineVolume = s.text(1),
                              .urinaryCreatinine = s.text(2),
                              .plasmaCreatinine = s.text(3),
                              .bodySurfaceArea = s.text(4),
                              .urinaryCreatinineUnit = s.unit(2),
                              .plasmaCreatinineUnit = s.unit(3),
                              .clearanceUnit = s.resultUnit(0),
                          }));
            },
    };
}

// The equation is a choice, not an input: its pick goes to the formula as a plain index into the
// list of equations, and nothing here checks it.
Path bodySurfaceArea()
{
    // The 0 after the equations is the pick for an empty cell. Evaluate does not look at it, so
    // whoever fills the sheet's choices has to put it there.
    return {
        .id = 1,
        .inputs =
            {{QStringLiteral("Weight"), std::make_shared<WeightResult>(), &plausible::kWeight, {0}, true},
             {QStringLiteral("Height"), std::make_shared<HeightResult>(), &plausible::kHeight, {0}, true}},
        // The list opens on the equation saved last; a table's first is the form's as it first opens.
        .choices = {Choice{QStringLiteral("Equation"), BodySurfaceAreaEquations(), 0}},
        .results = {{QStringLiteral("BSA"), QStringLiteral("m2")}},
        .calculate =
            [](Sheet& s) {
                // Both boxes are read with their units; the result has one fixed unit, so no
                // result unit is passed.
                s.show(0, BodySurfaceArea(s.text(0), s.unit(0), s.text(1), s.unit(1), s.choice(0)));
            },
    };
}

// The three sodium corrections share one form: sodium and the value that corrects it.
Path correctedSodium(int id, const QString& label, std::shared_ptr<Result> record,
                     const PlausibleRange& range,
                     FormulaResult (*correction)(QStringView, QStringView, int, Working*))
{
    // The address of `range` is kept in the path, so it must be an object that outlives it, not a
    // temporary. The formula is captured as a pointer and the null last argument asks for no
    // working. Input 0 is sodium in a fixed unit, so only input 1 passes a unit.
    return {
        .id = id,
        .inputs = {{QStringLiteral("Sodium"), nullptr, &plausible::kSerumSodium, {0}, true},
                   {label, std::move(record), &range, {0}, true}},
        .choices = {},
        .results = {{QStringLiteral("Corrected sodium"), QStringLiteral("mmol/l"), ByValue(&SodiumCategory)}},
        .calculate =
            [correction](Sheet& s) { s.show(0, correction(s.text(0), s.text(1), s.unit(1), nullptr)); },
    };
}

// The two sodium values have fixed units and the two creatinines a list each, so only indexes 1
// and 3 have a unit that matters.
Path fractionalExcretionOfSodium()
{
    // The inputs go plasma, plasma, urine, urine, whereas the urea path goes urea, urea,
    // creatinine, creatinine. Indexes cannot be carried over from one to the other.
    return {
        .id = 13,
        .inputs = {{QStringLiteral("Plasma sodium"), nullptr, &plausible::kSerumSodium, {0}, true},
                   {QStringLiteral("Plasma creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine,
                    {0},
                    true},
                   {QStringLiteral("Urinary sodium"), nullptr, &plausible::kUrineSodium, {0}, true},
                   {QStringLiteral("Urinary creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kUrineCreatinine,
                    {0},
                    true}},
        .choices = {},
        .results = {{QStringLiteral("FENa"), QStringLiteral("%"), ByValue(&FenaCategory)}},
        .calculate =
            [](Sheet& s) {
                // Named members keep the two plasma and two urine values apart, where plain
                // arguments of the same type could be swapped unnoticed.
                s.show(0, FractionalExcretionOfSodium({
                              .plasmaSodium = s.text(0),
                              .plasmaCreatinine = s.text(1),
                              .urinarySodium = s.text(2),
                              .urinaryCreatinine = s.text(3),
                              .plasmaCreatinineUnit = s.unit(1),
                              .urinaryCreatinineUnit = s.unit(3),
                          }));
            },
    };
}

// Creatinine is optional and feeds the combined estimate alone. With it blank or impossible the
// cystatin estimate still shows, and since that is the first result, its own absence is what
// refuses a row.
Path cystatinGfr()
{
    return {
        .id = 24,
        .inputs = {{QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0, 1}, true},
                   {QStringLiteral("Cystatin C"), nullptr, &plausible::kCystatinC, {0, 1}, true},
                   {QStringLiteral("Creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine,
                    {1},
                    false}},
        .choices = {{QStringLiteral("Sex"), SexListEntries()}},
        .results = {{QStringLiteral("eGFRcys"), QStringLiteral("ml/min/1.73m2"), ByValue(&GfrCategory)},
                    {QStringLiteral("eGFRcr-cys"), QStringLiteral("ml/min/1.73m2"), ByValue(&GfrCategory)}},
        .calculate =
            [](Sheet& s) {
                // One call computes both estimates. The sex is taken inside it, so its hint is
                // added once though two results depend on it.
                const FormulaResult out = CystatinGfr({
                    .age = s.text(0),
                    .sex = s.pickedSex(0),
                    .cystatin = s.text(1),
                    .creatinine = s.text(2),
                    .creatinineUnit = s.unit(2),
                });
                // Both results have the same stage function, but Evaluate judges each by itself: a
                // doubtful creatinine costs only the combined estimate its category.
                s.show(0, out[CystatinGfrResult::Cystatin]);
                s.show(1, out[CystatinGfrResult::Combined]);
            },
    };
}

// The check box is a choice with the entries off and on, so its pick is 0 or 1, or -1 when the row
// names none.
Path fourVariableGfr()
{
    return {
        .id = 18,
        .inputs = {{QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0}, true},
                   {QStringLiteral("Plasma creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine,
                    {0},
                    true}},
        // Named as the form's painted labels name them (describe's names).
        .choices = {{QStringLiteral("Gender"), SexListEntries()},
                    {QStringLiteral("Black"), {QStringLiteral("off"), QStringLiteral("on")}}},
        .results = {{QStringLiteral("GFR"), QStringLiteral("ml/min/1.73m2"), ByValue(&GfrCategory)}},
        .calculate =
            [](Sheet& s) {
                // Held in a variable because it is both tested and passed on; a second pickedSex
                // call would add the hint twice.
                const Sex gender = s.pickedSex(0);
                if (gender == Sex::None)
                    return s.show(0, std::nullopt);
                // Only a pick of 1 sets the flag: 0 and -1 both leave it off, so a choice not made
                // gives no hint.
                s.show(0, FourVariableGfr({
                              .age = s.text(0),
                              .creatinine = s.text(1),
                              .creatinineUnit = s.unit(1),
                              .sex = gender,
                              .black = s.choice(1) == 1,
                          }));
            },
    };
}

// Albumin feeds results 1 and 2 but not the plain gap. Without albumin the gap still shows, yet
// the row counts as refused, because a required input was missing and its hint is marked as
// emptied.
Path anionGapAlbumin()
{
    // The first result has no category; the corrected gap and the ratio each have one, taken from
    // their own number.
    return {
        .id = 28,
        .inputs = {{QStringLiteral("Serum sodium"), nullptr, &plausible::kSerumSodium, {0, 1, 2}, true},
                   {QStringLiteral("Serum chloride"), nullptr, &plausible::kSerumChloride, {0, 1, 2}, true},
                   {QStringLiteral("Bicarbonate"), nullptr, &plausible::kBicarbonate, {0, 1, 2}, true},
                   {QStringLiteral("Albumin"),
                    std::make_shared<PlasmaAlbuminResult>(),
                    &plausible::kSerumAlbumin,
                    {1, 2},
                    true}},
        .choices = {},
        .results = {{QStringLiteral("Anion gap"), QStringLiteral("mmol/l")},
                    {QStringLiteral("Corrected anion gap"), QStringLiteral("mmol/l"),
                     ByValue(&SerumAnionGapCategory)},
                    {QStringLiteral("Delta ratio"), QString(), ByValue(&DeltaRatioCategory)}},
        .calculate =
            [](Sheet& s) {
                // Sodium, chloride and bicarbonate have fixed units, so only albumin passes one.
                const FormulaResult out = AnionGapAlbumin({
                    .sodium = s.text(0),
                    .chloride = s.text(1),
                    .bicarbonate = s.text(2),
                    .albumin = s.text(3),
                    .albuminUnit = s.unit(3),
                });
                s.show(0, out[AnionGapAlbuminResult::Gap]);
                s.show(1, out[AnionGapAlbuminResult::Corrected]);
                s.show(2, out[AnionGapAlbuminResult::Ratio]);
                // The ratio can be absent for a reason of the formula's own. The reason becomes a
                // note, which leaves the two gaps and the refused flag as they are.
                if (!out[AnionGapAlbuminResult::Ratio].why.isEmpty())
                    s.addHint(InputHintKind::NotApplicable, out[AnionGapAlbuminResult::Ratio].why);
            },
    };
}

// Height is the single box, and the sex comes from a choice, which the loop over inputs in
// Evaluate does not check. That is why the calculate has to ask for it.
Path idealBodyWeight()
{
    return {
        .id = 14,
        .inputs =
            {{QStringLiteral("Height"), std::make_shared<HeightResult>(), &plausible::kHeight, {0}, true}},
        .choices = {{QStringLiteral("Gender"), SexListEntries()}},
        .results = {{QStringLiteral("IBW"), QString(), {}, std::make_shared<WeightResult>()}},
        .calculate =
            [](Sheet& s) {
                // Returning before the formula leaves the result empty, and the Missing hint marks
                // the row refused.
                const Sex gender = s.pickedSex(0);
                if (gender == Sex::None)
                    return s.show(0, std::nullopt);
                // The unit of the height and that of the weight shown are indexes into different
                // records.
                s.show(0, IdealBodyWeight(s.text(0), s.unit(0), gender, s.resultUnit(0)));
            },
    };
}

// Unlike the basal energy path, this one does not stop when no sex is picked: the formula is
// called with Sex::None and the hint from pickedSex already refuses the row.
Path mifflinStJeor()
{
    return {
        .id = 26,
        .inputs =
            {{QStringLiteral("Weight"), std::make_shared<WeightResult>(), &plausible::kWeight, {0}, true},
             {QStringLiteral("Height"), std::make_shared<HeightResult>(), &plausible::kHeight, {0}, true},
             {QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0}, true}},
        .choices = {{QStringLiteral("Sex"), SexListEntries()}},
        .results = {{QStringLiteral("Resting energy"), QString(), {}, std::make_shared<EnergyResult>()}},
        .calculate =
            [](Sheet& s) {
                // The age is input 2 and follows weight and height here, while other paths have it
                // first.
                s.show(0, MifflinStJeor({
                              .weight = s.text(0),
                              .weightUnit = s.unit(0),
                              .height = s.text(1),
                              .heightUnit = s.unit(1),
                              .age = s.text(2),
                              .sex = s.pickedSex(0),
                              .resultUnit = s.resultUnit(0),
                          }));
            },
    };
}

// The boxes open in mmHg rather than in the first unit of their record. The empty braces before
// that index stand for listUnits and must stay empty: anything in them would make Prepared ignore
// the record's units and factors.
Path meanArterialPressure()
{
    // The result gives mmHg twice: first as the unit of the category, then as the unit it opens
    // in. As the two are equal, Evaluate needs no second calculation until another result unit is
    // set.
    return {
        .id = 34,
        .inputs = {{QStringLiteral("Systolic"),
                    std::make_shared<PressureResult>(),
                    &plausible::kSystolicPressure,
                    {0},
                    true,
                    {},
                    unit::pressure::mmHg},
                   {QStringLiteral("Diastolic"),
                    std::make_shared<PressureResult>(),
                    &plausible::kDiastolicPressure,
                    {0},
                    true,
                    {},
                    unit::pressure::mmHg}},
        .choices = {},
        // The form opens its result in mmHg, the unit the category is written in.
        .results = {{QStringLiteral("MAP"), QString(), ByValue(&MapCategory),
                     std::make_shared<PressureResult>(), unit::pressure::mmHg, unit::pressure::mmHg}},
        .calculate =
            [](Sheet& s) {
                // The two pressures may be in different units; the formula gets the unit of each
                // and that of the result.
                const FormulaResult out = MeanArterialPressure({.systolic = s.text(0),
                                                                .systolicUnit = s.unit(0),
                                                                .diastolic = s.text(1),
                                                                .diastolicUnit = s.unit(1),
                                                                .resultUnit = s.resultUnit(0)});
                // This hint is about the two pressures together and so is tied to no input.
                // Through addHint an Impossible hint is not marked as emptied, so the row is
                // refused only if the mean itself is empty or another hint says so.
                if (!out.why().isEmpty())
                    s.addHint(InputHintKind::Impossible, out.why());
                s.show(0, out);
            },
    };
}

// The ratio is always shown in mmHg, whatever unit PaO2 is typed in, so its category can follow
// the number alone.
Path pao2Fio2()
{
    return {
        .id = 30,
        .inputs = {{QStringLiteral("PaO2"), std::make_shared<PressureResult>(), &plausible::kPaO2, {0}, true},
                   {QStringLiteral("FiO2"), nullptr, &plausible::kFiO2, {0}, true}},
        .choices = {},
        .results = {{QStringLiteral("PaO2/FiO2"), QStringLiteral("mmHg"), ByValue(&BerlinCategory)}},
        .calculate =
            [](Sheet& s) {
                // The unit of PaO2 has to go along with its text, as the formula alone brings it
                // to the unit of the result; FiO2 has one fixed unit.
                s.show(0, PaO2FiO2Ratio({.pao2 = s.text(0), .pao2Unit = s.unit(0), .fio2 = s.text(1)}));
            },
    };
}

// Altitude is the one optional input: a blank one gives no refusal, but an impossible one blocks
// the gradient. The respiratory quotient is required, so a blank box is not filled in here with a
// usual value.
Path alveolarArterialGradient()
{
    return {
        .id = 6,
        .inputs =
            {{QStringLiteral("PaO2"), std::make_shared<PressureResult>(), &plausible::kPaO2, {0}, true},
             {QStringLiteral("PaCO2"), std::make_shared<PressureResult>(), &plausible::kPaCO2, {0}, true},
             {QStringLiteral("Altitude"),
              std::make_shared<AltitudeResult>(),
              &plausible::kAltitude,
              {0},
              false},
             {QStringLiteral("FiO2"), nullptr, &plausible::kFiO2, {0}, true},
             {QStringLiteral("R.Q."), nullptr, &plausible::kRespiratoryQuotient, {0}, true}},
        .choices = {},
        .results = {{QStringLiteral("A-a gradient"), QString(),
                     [](double mmHg, const Sheet& s) {
                         // Its limit is named in the unit the gradient is shown in.
                         const int shown = s.resultUnit(0);
                         // The gradient comes in mmHg, recalculated by Evaluate if it is shown
                         // otherwise, and the last argument only tells in which unit to name the
                         // limit. Entry 0 of the list is kilopascal and entry 2 centimetres of
                         // water; any other index is taken as mmHg. The FiO2 is read from the
                         // sheet, since the limit depends on it.
                         return AaGradientCategory(mmHg, double(TextToFloat(s.text(3))),
                                                   shown == 0   ? PressureUnit::KiloPascal
                                                   : shown == 2 ? PressureUnit::CmH2O
                                                                : PressureUnit::MmHg);
                     },
                     std::make_shared<PressureResult>(), unit::pressure::mmHg}},
        .calculate =
            [](Sheet& s) {
                // Three inputs carry units from two kinds of record, pressure and altitude; the
                // last two have fixed units.
                s.show(0, AlveolarArterialGradient({
                              .pao2 = s.text(0),
                              .pao2Unit = s.unit(0),
                              .paco2 = s.text(1),
                              .paco2Unit = s.unit(1),
                              .altitude = s.text(2),
                              .altitudeUnit = s.unit(2),
                              .fio2 = s.text(3),
                              .respiratoryQuotient = s.text(4),
                              .resultUnit = s.resultUnit(0),
                          }));
            },
    };
}

Path allowableBloodLoss()
{
    // The form's list is sorted; a pick's index is its shown position.
    QStringList groups = BloodLossAgeGroupNames();
    // The sorted order is part of the meaning of a pick: entry 0 is the first name by letter
    // regardless of case, not the first in BloodLossAgeGroupNames. Leaving out the sort would make
    // the same index name another group.
    groups.sort(Qt::CaseInsensitive);
    // The true after the opening pick says that an empty cell is to be refused rather than read as
    // entry 0. Evaluate does not look at it, so this falls to the code that fills the choices. The
    // two haematocrits share one range object, and a lookup by range finds the starting one.
    return {
        .id = 21,
        .inputs =
            {{QStringLiteral("Starting Hct"), nullptr, &plausible::kHaematocrit, {0}, true},
             {QStringLiteral("Allowable Hct"), nullptr, &plausible::kHaematocrit, {0}, true},
             {QStringLiteral("Weight"), std::make_shared<WeightResult>(), &plausible::kWeight, {0}, true}},
        .choices = {Choice{QStringLiteral("Age"), groups, 0, true}},
        .results = {{QStringLiteral("EABL"), QStringLiteral("mL")}},
        .calculate =
            [](Sheet& s) {
                // The pick goes on as it is, so the formula has to take it as a position in the
                // sorted list.
                s.show(0, AllowableBloodLoss({.startingHct = s.text(0),
                                              .allowableHct = s.text(1),
                                              .weight = s.text(2),
                                              .weightUnit = s.unit(2),
                                              .ageGroup = s.choice(0)}));
            },
    };
}

// Bicarbonate alone is enough for the expected value and its range; the measured pressure feeds
// only the verdict and may be blank.
Path winterFormula()
{
    // The expected value and its range share one unit list.
    const auto pressure = std::make_shared<PressureResult>();
    // The verdict is a text with neither unit nor category, so its unit cell is empty even when it
    // shows.
    return {
        .id = 49,
        .inputs = {{QStringLiteral("HCO3"), nullptr, &plausible::kBicarbonate, {0, 1, 2}, true},
                   {QStringLiteral("Measured PaCO2"),
                    std::make_shared<PressureResult>(),
                    &plausible::kPaCO2,
                    {2},
                    false}},
        .choices = {},
        .results = {{QStringLiteral("Expected PaCO2"), QString(), {}, pressure},
                    {QStringLiteral("Expected range"), QString(), {}, pressure},
                    {QStringLiteral("PaCO2 verdict"), QString()}},
        .calculate =
            [](Sheet& s) {
                // The unit of result 0 serves the expected value and the range alike. The name
                // beside the range is read from the sheet's entry for result 1, so the two entries
                // must be kept equal.
                const FormulaResult out = WinterFormula({.bicarbonate = s.text(0),
                                                         .paco2 = s.text(1),
                                                         .paco2Unit = s.unit(1),
                                                         .resultUnit = s.resultUnit(0)});
                // A reason for having no expected value is given as a note; the row is then
                // refused through its empty first result, not through this hint.
                if (!out[WinterFormulaResult::Expected].why.isEmpty())
                    s.addHint(InputHintKind::NotApplicable, out[WinterFormulaResult::Expected].why);
                // The measured value's result is the verdict, result 2. It stays empty when the
                // measured pressure was refused, while the two above still show.
                s.show(0, out[WinterFormulaResult::Expected]);
                s.show(1, out[WinterFormulaResult::Range]);
                s.show(2, out[WinterFormulaResult::Measured]);
            },
    };
}

// Three results with different needs: body water takes weight, age and sodium as its inputs, the
// deficit also the target, and the change per litre also an infusate.
Path freeWaterDeficit()
{
    QStringList fluids;
    // The names are added in index order, so a pick of the list is the index InfusateOf takes.
    for (int k = 0; k < infusate::count; ++k)
        fluids << QLatin1String(InfusateOf(k).name);
    // A missing target empties the deficit alone, but as the box is required the row still counts
    // as refused.
    return {
        .id = 48,
        .inputs = {{QStringLiteral("Weight"),
                    std::make_shared<WeightResult>(),
                    &plausible::kWeight,
                    {0, 1, 2},
                    true},
                   {QStringLiteral("Age"), nullptr, &plausible::kAge, {0, 1, 2}, true},
                   {QStringLiteral("Serum sodium"), nullptr, &plausible::kSerumSodium, {0, 1, 2}, true},
                   {QStringLiteral("Target sodium"), nullptr, &plausible::kTargetSodium, {1}, true}},
        .choices = {{QStringLiteral("Sex"), SexListEntries()}, {QStringLiteral("Infusate"), fluids}},
        .results = {{QStringLiteral("Total body water"), QStringLiteral("L")},
                    {QStringLiteral("Free water deficit"), QStringLiteral("L")},
                    {QStringLiteral("Na change per litre"), QStringLiteral("mmol/l"),
                     ByValue(&SodiumChangeCategory)}},
        .calculate =
            [](Sheet& s) {
                // Read here only to decide whether to ask for the sex. At 17 the pick is used as
                // it is and brings no hint; from 18 on a missing pick does. A blank age reads as
                // 0, fails the first test and so asks for the sex as for an adult.
                const float age = TextToFloat(s.text(1));
                // Under 18 the body water fraction is the same for both sexes.
                const Sex sex = age > 0.0f && age < 18.0f ? SexOfPick(s.choice(0)) : s.pickedSex(0);
                const int fluid = s.choice(1);
                // The hint is of kind Missing, so the row is marked refused, but nothing is
                // blocked: body water and deficit still show.
                if (fluid < 0)
                    s.addHint(InputHintKind::Missing,
                              QCoreApplication::translate("EquationForm",
                                                          "Infusate is not picked: no change per litre."));
                // An infusate of -1 is passed on, as the other two results do not depend on it.
                const FormulaResult out = FreeWaterDeficit({.weight = s.text(0),
                                                            .weightUnit = s.unit(0),
                                                            .age = s.text(1),
                                                            .sex = sex,
                                                            .sodium = s.text(2),
                                                            .target = s.text(3),
                                                            .infusate = fluid});
                // The reason why there is no deficit is added as a note and does not touch the
                // other results.
                if (!out[FreeWaterDeficitResult::Deficit].why.isEmpty())
                    s.addHint(InputHintKind::NotApplicable, out[FreeWaterDeficitResult::Deficit].why);
                // Body water is result 0, so an empty one refuses the whole row, while an empty
                // deficit or change does not by itself.
                s.show(0, out[FreeWaterDeficitResult::TotalBodyWater]);
                s.show(1, out[FreeWaterDeficitResult::Deficit]);
                s.show(2, out[FreeWaterDeficitResult::Change]);
            },
    };
}

// Uses the general age range rather than the adult one, because this equation also takes children.
Path ekfc()
{
    return {
        .id = 46,
        .inputs = {{QStringLiteral("Age"), nullptr, &plausible::kAge, {0}, true},
                   {QStringLiteral("Creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine,
                    {0},
                    true}},
        .choices = {{QStringLiteral("Sex"), SexListEntries()}},
        .results = {{QStringLiteral("eGFR"), QStringLiteral("ml/min/1.73m2"), ByValue(&GfrCategory)}},
        .calculate =
            [](Sheet& s) {
                // The result is kept in a variable since its condition is asked before it is
                // shown.
                const FormulaResult out = Ekfc({.age = s.text(0),
                                                .sex = s.pickedSex(0),
                                                .creatinine = s.text(1),
                                                .creatinineUnit = s.unit(1)});
                // The note is tied to the age, input 0. Being NotApplicable rather than
                // Implausible, it does not put the age among the doubtful inputs, so no category
                // is replaced because of it.
                if (out.has(EkfcCondition::UnderTwo))
                    s.addHint(InputHintKind::NotApplicable,
                              QCoreApplication::translate(
                                  "EquationForm",
                                  "EKFC holds from 2 years of age: no eGFR (see the page for infants)."),
                              0);
                // Shown after the hint, but the order is free: neither call reads what the other
                // writes.
                s.show(0, out);
            },
    };
}

// All three inputs are required and feed both risks, so any refusal among them empties the two
// together.
Path kidneyFailureRisk()
{
    // The entries of the region list must stand in the order of the kfre constants, because the
    // pick is compared with these and passed on as it is.
    return {
        .id = 45,
        .inputs = {{QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0, 1}, true},
                   {QStringLiteral("eGFR"), nullptr, &plausible::kEgfr, {0, 1}, true},
                   {QStringLiteral("Albumin/creatinine ratio"),
                    std::make_shared<AlbuminCreatinineRatioResult>(),
                    &plausible::kAlbuminCreatinineRatio,
                    {0, 1},
                    true}},
        .choices = {{QStringLiteral("Sex"), SexListEntries()},
                    {QStringLiteral("Region"),
                     {QStringLiteral("North America"), QStringLiteral("Elsewhere")}}},
        .results = {{QStringLiteral("2-year risk"), QStringLiteral("%"),
                     ByValue(&KidneyFailureTwoYearCategory)},
                    {QStringLiteral("5-year risk"), QStringLiteral("%"),
                     ByValue(&KidneyFailureFiveYearCategory)}},
        .calculate =
            [](Sheet& s) {
                const int region = s.choice(1);
                // Tested against both constants rather than for a negative pick, so an index past
                // the end of the list also counts as not picked. The hint is of kind Missing and
                // refuses the row.
                if (region != kfre::northAmerica && region != kfre::elsewhere)
                    s.addHint(InputHintKind::Missing,
                              QCoreApplication::translate("EquationForm",
                                                          "Region is not picked: pick North America or "
                                                          "Elsewhere (the baseline risk differs)."));
                // Called even without a region; the pick goes in unchanged, and the hint above has
                // already told what is lacking.
                const FormulaResult out = KidneyFailureRisk({.age = s.text(0),
                                                             .sex = s.pickedSex(0),
                                                             .egfr = s.text(1),
                                                             .acr = s.text(2),
                                                             .acrUnit = s.unit(2),
                                                             .region = region});
                // A soft hint about input 1, the eGFR. Since that feeds both results, Evaluate
                // replaces both categories with the text asking to check the inputs, while the two
                // risks stay as calculated.
                if (out.has(KidneyFailureRiskCondition::EgfrAbovePopulation))
                    s.addHint(InputHintKind::Implausible,
                              QCoreApplication::translate("EquationForm",
                                                          "The equation is for eGFR below 60 (CKD G3 to G5): "
                                                          "check the risk against the page."),
                              1);
                // The two-year risk is result 0, the one whose absence refuses the row.
                s.show(0, out[KidneyFailureRiskResult::TwoYear]);
                s.show(1, out[KidneyFailureRiskResult::FiveYear]);
            },
    };
}

// Shared by the calculate and by the category below, so both see the same conditions for a row. It
// takes the sheet as const and uses SexOfPick, because the category must not add a second sex
// hint.
FormulaResult childrenGfrOf(const Sheet& s)
{
    // No result unit is passed: both estimates are in the one unit their declarations name.
    return ChildrenGfr({.age = s.text(0),
                        .sex = SexOfPick(s.choice(0)),
                        .height = s.text(1),
                        .heightUnit = s.unit(1),
                        .creatinine = s.text(2),
                        .creatinineUnit = s.unit(2)});
}

Path childrenGfr()
{
    // Under 2 years a normal GFR is lower than the KDIGO stages assume: no stage is drawn.
    const auto stage = [](double gfr, const Sheet& s) -> std::optional<Category> {
        // The category gets only the number and the sheet, so the formula is run once more to
        // learn its condition. Under two years the returned category is a note, which keeps the
        // number from being graded at all.
        if (childrenGfrOf(s).has(ChildrenGfrCondition::UnderTwo))
            return Category{QStringLiteral("Under 2 years: no KDIGO G stage"), Severity::Note};
        // From two years on, the stage follows the number alone, as in the adult paths.
        return GfrCategory(gfr);
    };
    // Both results use the same stage function, and each is judged by its own number. The sex is a
    // choice that no result waits for in the frame; the calculate deals with it.
    return {
        .id = 47,
        .inputs =
            {{QStringLiteral("Age"), nullptr, &plausible::kAge, {0, 1}, true},
             {QStringLiteral("Height"), std::make_shared<HeightResult>(), &plausible::kHeight, {0, 1}, true},
             {QStringLiteral("Creatinine"),
              std::make_shared<PlasmaCreatinineResult>(),
              &plausible::kSerumCreatinine,
              {0, 1},
              true}},
        .choices = {{QStringLiteral("Sex"), SexListEntries()}},
        .results = {{QStringLiteral("Bedside Schwartz"), QStringLiteral("ml/min/1.73m2"), stage},
                    {QStringLiteral("CKiD U25"), QStringLiteral("ml/min/1.73m2"), stage}},
        .calculate =
            [](Sheet& s) {
                // Bedside Schwartz needs no sex: only CKiD U25 waits for one.
                const FormulaResult out = childrenGfrOf(s);
                // Asks for the sex only when the formula gave no other reason for leaving out CKiD
                // U25; otherwise the reason below is the one to read. The hint refuses the row
                // even though bedside Schwartz still shows.
                if (SexOfPick(s.choice(0)) == Sex::None && out[ChildrenGfrResult::U25].why.isEmpty())
                    s.addHint(InputHintKind::Missing,
                              QCoreApplication::translate(
                                  "CChildrenGfr", "Sex is not picked: CKiD U25 needs Male or Female."));
                // Each estimate has its own reason, and both notes can appear in one row.
                if (!out[ChildrenGfrResult::Schwartz].why.isEmpty())
                    s.addHint(InputHintKind::NotApplicable, out[ChildrenGfrResult::Schwartz].why);
                if (!out[ChildrenGfrResult::U25].why.isEmpty())
                    s.addHint(InputHintKind::NotApplicable, out[ChildrenGfrResult::U25].why);
                // Schwartz is result 0 because it can be had without a sex; it is also the one
                // that decides whether the row has a first result.
                s.show(0, out[ChildrenGfrResult::Schwartz]);
                s.show(1, out[ChildrenGfrResult::U25]);
            },
    };
}

// The nitrogen box holds BUN or urea as a list says; its units are those of the record it names.
Input nitrogenInput(std::vector<int> uses, int choice)
{
    // The record is left null here. Prepared sets it in each variant, and in the path itself to
    // the first record, so that the columns have unit names.
    Input input{QStringLiteral("BUN or urea"), nullptr, &plausible::kUreaNitrogen, std::move(uses), true};
    // The index of the list that switches the units; it differs between the paths, 0 for the
    // osmolar gap and 2 for the six-variable GFR.
    input.switchedBy = choice;
    // The order must be that of NitrogenChoices, since a pick is used as the index of a variant: 0
    // gives the BUN units and 1 the urea units.
    input.switchedRecords = {std::make_shared<PlasmaBunResult>(), std::make_shared<PlasmaUreaResult>()};
    return input;
}

// The measured osmolality feeds the gap alone. Without it the calculated osmolality still shows,
// though the row counts as refused because the box is required.
Path osmolarGap()
{
    // The numbers given to nitrogenInput are its results and the index of the switching choice,
    // which is the first in the list below. The opening pick is urea, and the true after it says
    // that an empty cell is to be refused.
    return {
        .id = 16,
        .inputs = {{QStringLiteral("Sodium"), nullptr, &plausible::kSerumSodium, {0, 1}, true},
                   nitrogenInput({0, 1}, 0),
                   {QStringLiteral("Glucose"),
                    std::make_shared<PlasmaGlucoseResult>(),
                    &plausible::kGlucose,
                    {0, 1},
                    true},
                   {QStringLiteral("Measured osmolality"), nullptr, &plausible::kOsmolality, {1}, true}},
        .choices = {Choice{QStringLiteral("BUN or urea choice"), NitrogenChoices(), kOsmolarGapNitrogenOpens,
                           true}},
        .results = {{QStringLiteral("Calculated osmolality"), QStringLiteral("mosm/kg")},
                    {QStringLiteral("Osmolar gap"), QStringLiteral("mosm/kg"), ByValue(&OsmolarGapCategory)}},
        .calculate =
            [](Sheet& s) {
                // A row has one nitrogen unit, an index into the record of the variant picked, so
                // it is passed under both names and the choice tells which of them applies.
                const FormulaResult shown = PlasmaOsmolarGap({
                    .sodium = s.text(0),
                    .nitrogen = s.text(1),
                    .glucose = s.text(2),
                    .measured = s.text(3),
                    .nitrogenChoice = s.choice(0),
                    .bunUnit = s.unit(1),
                    .ureaUnit = s.unit(1),
                    .glucoseUnit = s.unit(2),
                });
                // Result 0 needs no measured value and result 1 does; show keeps the gap empty
                // when that input was refused.
                s.show(0, shown[PlasmaOsmolarGapResult::Calculated]);
                s.show(1, shown[PlasmaOsmolarGapResult::Gap]);
            },
    };
}

// The nitrogen list is the third choice here, after sex and check box, so it is index 2 both in
// nitrogenInput and in the calculate. Adding a choice before it means changing both.
Path sixVariableGfr()
{
    // The nitrogen box is input 2, between creatinine and albumin. Each variant keeps this order
    // and differs only in the record of that box, so the same calculate serves them all.
    return {
        .id = 17,
        .inputs = {{QStringLiteral("Age"), nullptr, &plausible::kAdultAge, {0}, true},
                   {QStringLiteral("Plasma creatinine"),
                    std::make_shared<PlasmaCreatinineResult>(),
                    &plausible::kSerumCreatinine,
                    {0},
                    true},
                   nitrogenInput({0}, 2),
                   {QStringLiteral("Albumin"),
                    std::make_shared<PlasmaAlbuminResult>(),
                    &plausible::kSerumAlbumin,
                    {0},
                    true}},
        // Named as the form's painted labels name them (describe's names).
        .choices = {{QStringLiteral("Gender"), SexListEntries()},
                    {QStringLiteral("Black"), {QStringLiteral("off"), QStringLiteral("on")}},
                    // The form opens on "BUN" whatever was picked last.
                    Choice{QStringLiteral("BUN or urea choice"), NitrogenChoices(), 0, true}},
        .results = {{QStringLiteral("GFR"), QStringLiteral("ml/min/1.73m2"), ByValue(&GfrCategory)}},
        .calculate =
            [](Sheet& s) {
                // As in the four-variable path, no sex means no formula call and one hint.
                const Sex sex = s.pickedSex(0);
                if (sex == Sex::None)
                    return s.show(0, std::nullopt);
                // The single nitrogen unit again fills both unit members. The check box counts as
                // on for a pick of 1 alone.
                s.show(0, SixVariableGfr({
                              .age = s.text(0),
                              .creatinine = s.text(1),
                              .nitrogen = s.text(2),
                              .albumin = s.text(3),
                              .creatinineUnit = s.unit(1),
                              .nitrogenChoice = s.choice(2),
                              .bunUnit = s.unit(2),
                              .ureaUnit = s.unit(2),
                              .albuminUnit = s.unit(3),
                              .sex = sex,
                              .black = s.choice(1) == 1,
                          }));
            },
    };
}

// Turns a date cell into the day count AgeText takes, with the time of day kept as far as
// ReadDateText reads it.
double pickerDays(const QString& text)
{
    const std::optional<QDateTime> when = ReadDateText(text);
    // Zero stands in for a text that is no date. It never shows as an age, because Evaluate has
    // then refused that input and blocked the result.
    return when ? platform::VariantDate::fromDateTime(*when).days : 0.0;
}

// Two dates without record or range: Evaluate reads them in its date branch, and with no range in
// the path the checks between pairs return at once.
Path ageBetweenDates()
{
    // Built apart so that the date flag can be set by name. Without the flag the text would be
    // read as a number and refused.
    Input birth{QStringLiteral("Date of Birth"), nullptr, nullptr, {0}, true};
    birth.date = true;
    Input current{QStringLiteral("Current Date"), nullptr, nullptr, {0}, true};
    current.date = true;
    return {
        .id = 20,
        .inputs = {birth, current},
        .choices = {},
        .results = {{QStringLiteral("Age"), QString()}},
        .calculate =
            [](Sheet& s) {
                // The first argument is the birth and the second the day of calculation; the order
                // decides which of them may not be the later.
                const QString age = AgeText(pickerDays(s.text(0)), pickerDays(s.text(1))).shown();
                // Has to come before the test below, which looks at what show stored.
                s.show(0, age);
                // A refused date leaves the stored value empty although the age text may still be
                // N/A, so this test keeps the note out of rows that already have a hint on the
                // date. N/A itself stays as the value, and a note does not refuse the row.
                if (age == QLatin1String("N/A") && !s.values[0].isEmpty())
                    s.addHint(
                        InputHintKind::NotApplicable,
                        QCoreApplication::translate(
                            "CalculatorForm", "No age: the date of birth is after the date of calculation."),
                        0);
            },
    };
}

// One result with two meanings: cardiac output, or the index per square metre when the check box
// is on. The unit beside it and the need for a surface area both follow that choice.
Path fickCardiacOutput()
{
    constexpr int perSquareMetre = 0; // the check box's choice
    // Optional for the frame, because a blank area is right in one of the two modes. The calculate
    // asks for it in the other.
    Input bsa{QStringLiteral("BSA"), nullptr, &plausible::kBodySurfaceArea, {0}, false};
    bsa.readWhile = perSquareMetre;
    // Entry 1 is on. With the box off or not picked the area is cleared unread, so a leftover
    // value cannot refuse the row.
    bsa.readPicks = {1};
    // VO2 has a unit list of one entry but no record. Prepared gives it one option of factor 1 and
    // no names for typed units, so a unit written after its number is not taken.
    return {
        .id = 22,
        .inputs = {{QStringLiteral("VO2"),
                    nullptr,
                    &plausible::kOxygenUptake,
                    {0},
                    true,
                    {QStringLiteral("mL/min")}},
                   {QStringLiteral("Hb"),
                    std::make_shared<PlasmaHemoglobineResult>(),
                    &plausible::kHaemoglobin,
                    {0},
                    true},
                   {QStringLiteral("SaO2"), nullptr, &plausible::kSaturation, {0}, true},
                   {QStringLiteral("SvO2"), nullptr, &plausible::kMixedVenousSaturation, {0}, true},
                   bsa},
        .choices = {{QStringLiteral("Use BSA"), {QStringLiteral("off"), QStringLiteral("on")}}},
        // The result list shows the mode: the cardiac index per m2.
        .results = {{.label = QStringLiteral("Cardiac output"),
                     .unit = QStringLiteral("L/min"),
                     .unitOf =
                         [](const Sheet& s) {
                             // Takes precedence over the fixed unit in Evaluate, and is asked only
                             // when the result shows something. No pick gives the plain unit, in
                             // step with the mode below.
                             return s.choice(perSquareMetre) == 1 ? QStringLiteral("L/min/m2")
                                                                  : QStringLiteral("L/min");
                         }}},
        .calculate =
            [](Sheet& s) {
                // Compares with 1 just as the unit does; if the two tests differed, a number could
                // stand beside the wrong unit.
                const FickMode mode =
                    s.choice(perSquareMetre) == 1 ? FickMode::PerSquareMetre : FickMode::Absolute;
                // The area is passed in both modes; with the check box off it is an empty text.
                const FormulaResult out = CardiacOutputFick({
                    .vo2 = s.text(0),
                    .hb = s.text(1),
                    .hbUnit = s.unit(1),
                    .sao2 = s.text(2),
                    .svo2 = s.text(3),
                    .mode = mode,
                    .bsa = s.text(4),
                });
                // An area refused as impossible keeps its text, so it does not read as zero here
                // and gets no second hint. A blank one is reported as Missing on input 4, which
                // refuses the row.
                if (mode == FickMode::PerSquareMetre && TextToFloat(s.text(4)) == 0.0f)
                    s.addHint(InputHintKind::Missing,
                              QCoreApplication::translate("CalculatorForm",
                                                          "BSA is missing: the cardiac index needs it."),
                              4);
                s.show(0, out);
            },
    };
}

// A point score from its table, as forms/ScoreForm lays it out: each number item an input (required
// by the sums that count it), each check box and pick list a choice, each sum a result.
Path scorePath(int id, const score::Definition& definition)
{
    using score::Item;
    // Says where an item of the score went: into the inputs or the choices, and at which index
    // there. For a number, a check box and a list in this order the places are input 0, choice 0
    // and choice 1.
    struct Place {
        bool input;
        int index;
    };
    // Held by a shared pointer because the closures below are copied along with the path; the
    // copies then refer to one table.
    auto places = std::make_shared<std::vector<Place>>();
    Path path{.id = id, .inputs = {}, .choices = {}, .results = {}, .calculate = {}};
    for (std::size_t k = 0; k < definition.items.size(); ++k) {
        // The definition is kept by reference in the closures further down, so it must outlive the
        // path made from it.
        const Item& item = definition.items[k];
        if (item.kind != Item::Kind::Number) {
            places->push_back({false, int(path.choices.size())});
            Choice choice{item.label, {}};
            if (item.kind == Item::Kind::Check)
                choice.entries = QStringList{QStringLiteral("off"), QStringLiteral("on")};
            // Points are written after an entry only when it has some and the item counts towards
            // the score, so an entry without points shows its label alone.
            for (const score::Choice& c : item.choices)
                choice.entries << (c.points && item.scores
                                       ? QStringLiteral("%1 (%2)").arg(c.label, score::PointsText(*c.points))
                                       : c.label);
            path.choices.push_back(choice);
            continue;
        }
        places->push_back({true, int(path.inputs.size())});
        // The sums this number enters. With three sums of which the second leaves it out, feeds
        // becomes {0, 2}. For one of two measures the loop does not run and the list stays empty.
        std::vector<int> feeds;
        // As the form: required by the sums that count it, but for one of two measures.
        for (std::size_t r = 0; r < definition.sums.size() && !score::EitherOfTwo(definition, int(k)); ++r) {
            const std::vector<int>& out = definition.sums[r].leftOut;
            if (std::find(out.begin(), out.end(), int(k)) == out.end())
                feeds.push_back(int(r));
        }
        // A range applies to one unit, so an item with further units goes unchecked. The list is
        // copied and not moved, because the test for `required` after it still reads it.
        Input input{item.label, nullptr, item.otherUnits.empty() ? item.plausible : nullptr, feeds,
                    !feeds.empty()};
        if (!item.otherUnits.empty()) {
            // The item's own unit comes first, so unit 0 means the same with or without further
            // units.
            input.listUnits << item.unit;
            for (const score::NumberUnit& unit : item.otherUnits)
                input.listUnits << unit.name;
        }
        // An input that feeds no sum as required is optional, yet a refused number in it must not
        // go into a total. It is therefore listed under all sums, so that a refusal blocks each of
        // them.
        if (feeds.empty())
            for (std::size_t r = 0; r < definition.sums.size(); ++r)
                input.uses.push_back(int(r));
        path.inputs.push_back(std::move(input));
    }
    // Filled into `given`, which a caller keeps from row to row; each number comes with the frame's
    // reading of it, so that its text is read once.
    const auto answers =
        [places, &definition](const Sheet& s,
                              std::vector<score::Answer>& given) -> const std::vector<score::Answer>& {
        // Keeps the storage of the former row; every field of each answer is then written below,
        // as an old one would otherwise carry over.
        given.resize(definition.items.size());
        for (std::size_t k = 0; k < definition.items.size(); ++k) {
            const Place place = (*places)[k];
            score::Answer& answer = given[k];
            if (!place.input) {
                // A check box without a pick counts as off, so -1 becomes 0. A list keeps its -1,
                // which is how an entry not picked is told from the first one.
                answer.choice = definition.items[k].kind == Item::Kind::Check
                                    ? std::max(0, s.choice(place.index))
                                    : s.choice(place.index);
                answer.number.clear();
                answer.unit = 0;
                answer.reading = nullptr;
            } else {
                answer.choice = -1;
                answer.number = s.text(place.index);
                answer.unit = s.unit(place.index);
                // Points into the sheet's readings and holds only while they are unchanged. It is
                // null when the frame kept no reading, for instance for a refused number or a text
                // longer than a formula reads.
                answer.reading = s.reading(place.index);
            }
        }
        return given;
    };
    // The answers' texts let go after a row, so the row's cells are not shared when the next is read.
    const auto release = [](std::vector<score::Answer>& given) {
        // The storage of the list itself stays; only what is tied to this row's sheet is dropped.
        for (score::Answer& answer : given) {
            answer.number.clear();
            answer.reading = nullptr;
        }
    };
    for (const score::Sum& sum : definition.sums) {
        // Most categories follow the sum alone: no answers are gathered for them.
        const bool byAnswers = std::any_of(sum.categories.begin(), sum.categories.end(), [](const auto& c) {
            return c.whenItem >= 0 || c.whenSingleItem > 0;
        });
        // The closure holds a reference to the sum inside the definition, so the definition's list
        // of sums must not be changed afterwards.
        path.results.push_back(
            {sum.label, QString(),
             [&sum, answers, release, &definition, byAnswers](double shown, const Sheet& s) {
                 // An empty list of answers is enough here, because no category of this sum looks
                 // at an item.
                 if (!byAnswers)
                     return score::CategoryOf(sum, shown, {}, &definition);
                 // Separate from the list of the same name in calculate, and kept per thread so
                 // that rows reuse its storage.
                 thread_local std::vector<score::Answer> given;
                 const std::optional<Category> category =
                     score::CategoryOf(sum, shown, answers(s, given), &definition);
                 // Comes after the category is worked out, which still reads the answers.
                 release(given);
                 return category;
             }});
    }
    path.calculate = [places, answers, release, &definition](Sheet& s) {
        // What the form says of a list not picked, an entry without points and a number no band
        // covers.
        // Held by reference: small enough for std::function to keep without an allocation.
        const std::vector<Place>& at = *places;
        // Tells the score whether an item already has a hint of its own. Only number items can,
        // since the frame checks inputs; a choice answers false.
        const auto hinted = [&at, &s](int k) {
            const Place place = at[std::size_t(k)];
            return place.input && s.hinted(place.index);
        };
        thread_local std::vector<score::Answer> given;
        // Runs before any hint of the score is added below, so what it learns through `hinted`
        // comes from the frame alone.
        const score::Scored scored = score::SumsAndHints(definition, answers(s, given), hinted);
        release(given);
        // A sum's text is never empty: shown as it is, with no FormulaResult made of it.
        for (std::size_t r = 0; r < scored.sums.size(); ++r)
            s.show(int(r), scored.sums[r] ? ShownResult{score::SumText(*scored.sums[r])} : ShownResult{});
        // A hint without an item is of kind Missing and refuses the row. One about an item is
        // Impossible, which through addHint is not marked as emptied, and it is added without an
        // input index.
        for (const score::SumHint& hint : scored.hints)
            s.addHint(hint.item >= 0 ? InputHintKind::Impossible : InputHintKind::Missing, hint.text);
    };
    return path;
}

// Maps each catalogue id to its prepared path, so the unit names, options and variants are made
// once for the whole run.
const std::map<int, Path>& paths()
{
    // Built on the first call and never changed after it. The language runs this initialisation
    // once even when several threads arrive together.
    static const std::map<int, Path> all = [] {
        std::map<int, Path> m;
        // The entries of a braced list are constant, so each path is copied out before it is moved
        // into Prepared. Reading p.id beside the move is sound in either order, as a moved int
        // keeps its value.
        for (Path p : {cockcroftGault(),
                       correctedCalcium(),
                       basalEnergy(),
                       predictedBodyWeight(),
                       correctedQt(),
                       fourQtFormulas(),
                       albuminCreatinineRatio(),
                       fractionalExcretionOfUrea(),
                       measuredClearance(),
                       bodySurfaceArea(),
                       correctedSodium(9, QStringLiteral("Protein"), std::make_shared<PlasmaProteinResult>(),
                                       plausible::kTotalProtein, &CorrectedSodiumProtein),
                       correctedSodium(10, QStringLiteral("Triglyceride"),
                                       std::make_shared<PlasmaTriglycerideResult>(), plausible::kTriglyceride,
                                       &CorrectedSodiumLipid),
                       correctedSodium(11, QStringLiteral("Glucose"), std::make_shared<PlasmaGlucoseResult>(),
                                       plausible::kGlucose, &CorrectedSodiumGlucose),
                       bodyMassIndex(),
                       neutrophilCount(),
                       idealBodyWeight(),
                       mifflinStJeor(),
                       meanArterialPressure(),
                       pao2Fio2(),
                       ekfc(),
                       kidneyFailureRisk(),
                       childrenGfr(),
                       winterFormula(),
                       freeWaterDeficit(),
                       allowableBloodLoss(),
                       alveolarArterialGradient(),
                       urinaryAnionGap(),
                       serumAnionGap(),
                       fractionalExcretionOfSodium(),
                       fourVariableGfr(),
                       ckdEpi2021(),
                       cystatinGfr(),
                       anionGapAlbumin(),
                       osmolarGap(),
                       sixVariableGfr(),
                       ageBetweenDates(),
                       fickCardiacOutput()})
            m.emplace(p.id, Prepared(std::move(p)));
        // Adds the scores by rule: a catalogue row counts when a definition is found under its
        // name and its form is ScoreForm. emplace leaves an existing id alone, so a path written
        // out above would win over a score of the same id.
        for (const CalculatorDescriptor& row : kCalculators)
            if (const score::Definition* definition = score::FindScore(QString::fromUtf8(row.name));
                definition && QLatin1String(row.formClass) == QLatin1String("ScoreForm"))
                m.emplace(row.id, Prepared(scorePath(row.id, *definition)));
        return m;
    }();
    return all;
}

} // namespace

const Path* FindPath(int id)
{
    // The map lives until the program ends and its entries do not move, so a caller may keep the
    // returned pointer.
    const auto found = paths().find(id);
    return found == paths().end() ? nullptr : &found->second;
}

} // namespace table
