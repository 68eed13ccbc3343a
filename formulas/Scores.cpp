/*
 * Holds the scoring tables of thirteen clinical scores and finds one by name. Each builder returns
 * a Definition: a title, the items a form asks for, one or more results with the categories that
 * interpret a sum, and the literature source. Items refer to one another by position in their
 * list, so inserting or reordering one means changing the index constants beside it. Most results
 * are plain sums of points; the two MELD results instead name a function that computes an equation
 * and can log its steps to a Working. The tables are built together on the first lookup and then
 * shared unchanged.
 */
#include "formulas/Scores.h"

#include "formulas/WorkingSteps.h"
#include "platform/core/DisplayText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace score {

namespace {

using Kind = Item::Kind;

// The pressure records hold kPa; a score reads mmHg.
constexpr double kMmHgPerKpa = 7.501;

// A yes/no item, worth one point unless the caller says otherwise; the points may be fractional
// (1.5 in Wells PE) or negative (-2 in Wells DVT). The designated initialisers, here and below,
// must follow the order in which Item declares its members, or the code does not compile.
Item check(const char16_t* label, double points = 1)
{
    return {.kind = Kind::Check, .label = QString::fromUtf16(label), .points = points};
}

// A choose-one item. The order of the choices matters beyond display: conditions elsewhere name a
// choice by its position, counted from 0, so swapping two entries changes which bands or
// categories apply even when their points stay the same.
Item pick(const char16_t* label, std::initializer_list<std::pair<const char16_t*, double>> choices)
{
    Item item{.kind = Kind::Pick, .label = QString::fromUtf16(label)};
    for (const auto& [text, points] : choices)
        item.choices.push_back({QString::fromUtf16(text), points});
    return item;
}

// Age in years, 0 to 130: an age past any patient's scores nothing.
Item age(std::vector<Band> bands)
{
    // A band is its lower end, upper end and points, then two flags telling whether each end
    // belongs to it. Left out, the lower end counts and the upper does not: {65, 75, 1} takes 65
    // up to just under 75, and 75 itself falls to the next band. Neighbouring bands must give a
    // shared end to exactly one of them.
    return {.kind = Kind::Number,
            .label = QStringLiteral("Age"),
            .unit = QStringLiteral("years"),
            .bands = std::move(bands),
            .plausible = &plausible::kAge};
}

// Heart rate per minute, 0 to 350: a rate past that is no patient's and scores nothing.
Item heartRate(std::vector<Band> bands)
{
    // The cut-off of 100 is not the same in every score that uses this item: Wells PE counts a
    // rate above 100, PERC a rate of 100 or more. That is why the callers pass the bands and only
    // the label, unit and range are shared.
    return {.kind = Kind::Number,
            .label = QStringLiteral("Heart rate"),
            .unit = QStringLiteral("/min"),
            .bands = std::move(bands),
            .plausible = &plausible::kHeartRate};
}

// A category for a sum, with both ends included, as band(1, 1, ...) for a single value shows. A
// sum that lies between two categories gets no text, so the ends have to follow the steps the
// points can make: whole numbers mostly, halves in Wells PE.
SumCategory band(double from, double to, const char16_t* text, Severity severity)
{
    return {from, to, {QString::fromUtf16(text), severity}};
}

// Lip 2010. The sum with the sex point is read by ESC 2020's thresholds, which differ by sex; the
// sum without it (CHA2DS2-VA) by ESC 2024's.
Definition chadsVasc()
{
    // Position of the Sex item in the list below, and of its two choices. The first result ties
    // its categories to this item and the second leaves it out of the sum, so all three constants
    // must move with the list.
    constexpr int sexItem = 6;
    constexpr int male = 0;
    constexpr int female = 1;
    // Limits a category to one sex. It takes the category by value and returns the changed copy,
    // so it can wrap a call to band() in place.
    const auto forSex = [](int sex, SumCategory c) {
        c.whenItem = sexItem;
        c.whenChoice = sex;
        return c;
    };
    // A woman of 66 with no other risk has 1 for age and 1 for sex: CHA2DS2-VASc is 2, "to be
    // considered" by the female thresholds, and CHA2DS2-VA is 1, which reads the same. A man of 66
    // has 1 in both. The female categories start at 1, as the sex point alone gives that. The
    // maxima are 9 with the sex point and 8 without it.
    return {
        QStringLiteral("CHA2DS2-VASc"),
        {
            check(u"Heart failure or LV dysfunction"),
            check(u"Hypertension"),
            age({{0, 65, 0}, {65, 75, 1}, {75, 130, 2, true, true}}),
            check(u"Diabetes mellitus"),
            check(u"Stroke, TIA or thromboembolism", 2),
            check(u"Vascular: MI, PAD, aortic plaque"),
            pick(u"Sex", {{u"Male", 0}, {u"Female", 1}}),
        },
        {
            {QStringLiteral("CHA2DS2-VASc"),
             {},
             {
                 // ESC 2020's thresholds count the sex point: a woman's are one higher.
                 forSex(male, band(0, 0, u"Low risk: no anticoagulation (ESC 2020)", Severity::Normal)),
                 forSex(male,
                        band(1, 1, u"Anticoagulation to be considered (ESC 2020)", Severity::Borderline)),
                 forSex(male, band(2, 9, u"Anticoagulation recommended (ESC 2020)", Severity::Abnormal)),
                 forSex(female, band(1, 1, u"Low risk: no anticoagulation (ESC 2020)", Severity::Normal)),
                 forSex(female,
                        band(2, 2, u"Anticoagulation to be considered (ESC 2020)", Severity::Borderline)),
                 forSex(female, band(3, 9, u"Anticoagulation recommended (ESC 2020)", Severity::Abnormal)),
             }},
            {QStringLiteral("CHA2DS2-VA"),
             {sexItem},
             {
                 band(0, 0, u"Low risk: no anticoagulation for this score (ESC 2024)", Severity::Normal),
                 band(1, 1, u"Anticoagulation to be considered (ESC 2024)", Severity::Borderline),
                 band(2, 8, u"Anticoagulation recommended (ESC 2024)", Severity::Abnormal),
             }},
        },
        QStringLiteral("Lip GYH et al. Chest 2010;137:263\u2013272; ESC AF guidelines 2020 and 2024"),
    };
}

// Pisters 2010. "Elderly" is older than 65 years.
Definition hasBled()
{
    // The age bands put 65 in the lower one, unlike most scores here: 65 scores 0 and anything
    // above it 1. Nine items of one point each give the top of 9.
    return {
        QStringLiteral("HAS-BLED"),
        {
            check(u"Hypertension: systolic > 160"),
            check(u"Abnormal renal function"),
            check(u"Abnormal liver function"),
            check(u"Stroke"),
            check(u"Bleeding or predisposition"),
            check(u"Labile INR (in range < 60 %)"),
            age({{0, 65, 0, true, true}, {65, 130, 1, false, true}}),
            check(u"Drugs: antiplatelet or NSAID"),
            check(u"Alcohol, 8 or more drinks a week"),
        },
        {
            {QStringLiteral("HAS-BLED"),
             {},
             {
                 band(0, 2, u"Not high: high is 3 or more (Pisters)", Severity::Normal),
                 band(3, 9, u"High: correct modifiable factors (Pisters)", Severity::Abnormal),
             }},
        },
        QStringLiteral("Pisters R et al. Chest 2010;138:1093\u20131100"),
    };
}

// Six 2008 with the bands of Backus 2013: age under 45, 45 to 64, 65 and over; troponin at most the
// normal limit, up to 3 times it, more than 3 times.
Definition heart()
{
    // Five items of 0 to 2 points make a sum from 0 to 10, and the three categories cover every
    // whole number in it. An age of 44 scores 0, 45 scores 1 and 65 scores 2.
    return {
        QStringLiteral("HEART Score"),
        {
            pick(u"History", {{u"Slightly", 0}, {u"Moderately", 1}, {u"Highly", 2}}),
            pick(u"ECG", {{u"Normal", 0}, {u"Non-specific", 1}, {u"ST deviation", 2}}),
            age({{0, 45, 0}, {45, 65, 1}, {65, 130, 2, true, true}}),
            pick(u"Risk factors", {{u"None", 0}, {u"1 or 2", 1}, {u"3+ or ASCVD", 2}}),
            pick(u"Troponin", {{u"\u2264 limit", 0}, {u"1\u20133\u00d7 limit", 1}, {u"> 3\u00d7 limit", 2}}),
        },
        {
            {QStringLiteral("HEART"),
             {},
             {
                 band(0, 3, u"Low risk: early discharge (Six 2008)", Severity::Normal),
                 band(4, 6, u"Moderate: clinical observation (Six 2008)", Severity::Borderline),
                 band(7, 10, u"High: early invasive care (Six 2008)", Severity::Abnormal),
             }},
        },
        QStringLiteral("Six AJ et al. Neth Heart J 2008;16:191\u2013196; Backus BE et al. Int J Cardiol "
                       "2013;168:2153\u20132158"),
    };
}

// Wells 2000. One sum read by both tiers of the paper: under 2 low, 2 to 6 moderate, over 6 high;
// 4 or less PE unlikely, over 4 likely.
Definition wellsPe()
{
    // Points come in halves, so the categories meet at half steps: 1.5 is followed by 2, 4 by 4.5
    // and 6 by 6.5. A rate of exactly 100 scores nothing; 101 scores 1.5. With a previous DVT as
    // well the sum is 3, moderate but still "PE unlikely". The top, 12.5, is 3 + 3 + 1.5 + 1.5 +
    // 1.5 + 1 + 1.
    return {
        QStringLiteral("Wells Score (PE)"),
        {
            check(u"Clinical signs of DVT", 3),
            check(u"PE the most likely diagnosis", 3),
            heartRate({{0, 100, 0, true, true}, {100, 350, 1.5, false, true}}),
            check(u"Immobile 3 days or surgery 4 wk", 1.5),
            check(u"Previous DVT or PE", 1.5),
            check(u"Haemoptysis"),
            check(u"Active cancer"),
        },
        {
            {QStringLiteral("Wells"),
             {},
             {
                 band(0, 1.5, u"Low probability; PE unlikely (Wells 2000)", Severity::Normal),
                 band(2, 4, u"Moderate probability; PE unlikely (Wells 2000)", Severity::Borderline),
                 band(4.5, 6, u"Moderate probability; PE likely (Wells 2000)", Severity::Abnormal),
                 band(6.5, 12.5, u"High probability; PE likely (Wells 2000)", Severity::Abnormal),
             }},
        },
        QStringLiteral("Wells PS et al. Thromb Haemost 2000;83:416\u2013420"),
    };
}

// Kline 2004: for a patient whose pretest probability is already low; each criterion met is one.
Definition perc()
{
    // The cut-offs are turned so that a point means a criterion that speaks against ruling PE out:
    // age 50 and a rate of 100 already score, while a saturation of 95 does not and 94 does. There
    // is one category for each count so that the text can state it; adding an item would need
    // another category and a new "of 8" in all of them.
    return {
        QStringLiteral("PERC Rule"),
        {
            age({{0, 50, 0}, {50, 130, 1, true, true}}),
            heartRate({{0, 100, 0}, {100, 350, 1, true, true}}),
            {.kind = Kind::Number,
             .label = QStringLiteral("SaO2 on air"),
             .unit = QStringLiteral("%"),
             .bands = {{0, 95, 1}, {95, 100, 0, true, true}},
             .plausible = &plausible::kSaturation},
            check(u"Unilateral leg swelling"),
            check(u"Haemoptysis"),
            check(u"Surgery or trauma, 4 weeks"),
            check(u"Prior DVT or PE"),
            check(u"Hormone use"),
        },
        {
            {QStringLiteral("Criteria met"),
             {},
             {
                 band(0, 0, u"PERC negative (0 of 8)", Severity::Normal),
                 band(1, 1, u"PERC positive (1 of 8)", Severity::Abnormal),
                 band(2, 2, u"PERC positive (2 of 8)", Severity::Abnormal),
                 band(3, 3, u"PERC positive (3 of 8)", Severity::Abnormal),
                 band(4, 4, u"PERC positive (4 of 8)", Severity::Abnormal),
                 band(5, 5, u"PERC positive (5 of 8)", Severity::Abnormal),
                 band(6, 6, u"PERC positive (6 of 8)", Severity::Abnormal),
                 band(7, 7, u"PERC positive (7 of 8)", Severity::Abnormal),
                 band(8, 8, u"PERC positive (8 of 8)", Severity::Abnormal),
             }},
        },
        QStringLiteral("Kline JA et al. J Thromb Haemost 2004;2:1247\u20131255"),
    };
}

// Wells 2003: two tiers, 2 or more DVT likely.
Definition wellsDvt()
{
    // Nine findings of one point and one of -2 give a range from -2 to 9, which is why the lower
    // category starts below zero. Two findings with another diagnosis as likely come to 0, "DVT
    // unlikely".
    return {
        QStringLiteral("Wells Score (DVT)"),
        {
            check(u"Active cancer"),
            check(u"Paralysis, paresis or leg cast"),
            check(u"Bedridden 3 days, surgery 12 wk"),
            check(u"Tender along the deep veins"),
            check(u"Entire leg swollen"),
            check(u"Calf 3 cm over the other side"),
            check(u"Pitting oedema, symptomatic leg"),
            check(u"Collateral superficial veins"),
            check(u"Previous DVT"),
            check(u"Other diagnosis as likely", -2),
        },
        {
            {QStringLiteral("Wells"),
             {},
             {
                 band(-2, 1, u"DVT unlikely (Wells 2003)", Severity::Normal),
                 band(2, 9, u"DVT likely (Wells 2003)", Severity::Abnormal),
             }},
        },
        QStringLiteral("Wells PS et al. N Engl J Med 2003;349:1227\u20131235"),
    };
}

// Breaths per minute, 0 to 120.
Item respiratoryRate(std::vector<Band> bands)
{
    // Shared by CURB-65, which scores from 30 on, by qSOFA, which scores from 22 on, and by NEWS2
    // with five bands.
    return {.kind = Kind::Number,
            .label = QStringLiteral("Respiratory rate"),
            .unit = QStringLiteral("/min"),
            .bands = std::move(bands),
            .plausible = &plausible::kRespiratoryRate};
}

// Lim 2003. Urea is compared in mmol/l; BUN in mg/dl is converted exactly (2.80112 mg/dl per
// mmol/l), so the cut-off of 7 mmol/l is 19.6 mg/dl.
Definition curb65()
{
    // Exactly 7 mmol/l scores 0 and anything above it 1. The factor of the other unit multiplies
    // the typed number into the unit of the bands: a BUN of 20 mg/dl becomes 20 / 2.80112 = 7.14
    // mmol/l and scores 1, while 19 becomes 6.78 and scores 0.
    return {
        QStringLiteral("CURB-65"),
        {
            check(u"Confusion (new)"),
            {.kind = Kind::Number,
             .label = QStringLiteral("Urea"),
             .unit = QStringLiteral("mmol/l"),
             .bands = {{0, 7, 0, true, true}, {7, 300, 1, false, true}},
             .otherUnits = {{QStringLiteral("BUN mg/dl"), 1 / 2.80112}}},
            respiratoryRate({{0, 30, 0}, {30, 120, 1, true, true}}),
            check(u"SBP < 90 or DBP \u2264 60"),
            age({{0, 65, 0}, {65, 130, 1, true, true}}),
        },
        {
            {QStringLiteral("CURB-65"),
             {},
             {
                 band(0, 1, u"Low severity: home treatment may suit", Severity::Normal),
                 band(2, 2, u"Moderate: consider hospital treatment", Severity::Borderline),
                 band(3, 5, u"Severe: hospital; ICU if 4 or 5 (Lim 2003)", Severity::Critical),
             }},
        },
        QStringLiteral("Lim WS et al. Thorax 2003;58:377\u2013382"),
    };
}

// Seymour 2016 and Singer 2016 (Sepsis-3).
Definition qSofa()
{
    // Two of the items are linked to values of the patient. The mentation item has a threshold for
    // the GCS: 14 is below 15 and ticks it, 15 does not. The systolic pressure is brought from kPa
    // to the bands' mmHg by the base factor, so 16 kPa reads as 120 mmHg and scores 0; exactly 100
    // mmHg still scores 1.
    return {
        QStringLiteral("qSOFA"),
        {
            respiratoryRate({{0, 22, 0}, {22, 120, 1, true, true}}),
            {.kind = Kind::Check,
             .label = QStringLiteral("Altered mentation (GCS < 15)"),
             .patientKind = PatientKind::Gcs,
             .tickedBelow = 15},
            {.kind = Kind::Number,
             .label = QStringLiteral("Systolic"),
             .unit = QStringLiteral("mmHg"),
             .bands = {{0, 100, 1, true, true}, {100, 350, 0, false, true}},
             .patientKind = PatientKind::SystolicPressure,
             .baseFactor = kMmHgPerKpa},
        },
        {
            {QStringLiteral("qSOFA"),
             {},
             {
                 band(0, 1, u"Below 2; not a screen on its own (SSC 2021)", Severity::Normal),
                 band(2, 3, u"Higher risk of a poor outcome (Sepsis-3)", Severity::Abnormal),
             }},
        },
        QStringLiteral(
            "Seymour CW et al. JAMA 2016;315:762\u2013774; Singer M et al. JAMA 2016;315:801\u2013810"),
    };
}

// A laboratory value typed in the unit of the bands or in another; bands start above 0, as no such
// value is 0.
Item lab(const char16_t* label, const char16_t* unit, std::vector<Band> bands,
         std::vector<NumberUnit> others = {})
{
    // The factor in each of the other units multiplies a typed number into the unit of the bands,
    // so the bands are written once. No plausible range is set here, which leaves the outermost
    // bands to mark the limits of what gets points.
    return {.kind = Kind::Number,
            .label = QString::fromUtf16(label),
            .unit = QString::fromUtf16(unit),
            .bands = std::move(bands),
            .otherUnits = std::move(others)};
}

// Bilirubin's molar mass is 584.66 g/mol: 1 mg/dl is 17.104 umol/l; creatinine's 113.12: 88.4.
// A number item that is one of the patient's values, held in the kind's base unit.
Item carried(Item item, PatientKind kind, double baseFactor = 1.0)
{
    // The base factor turns the patient's stored value into the unit of the bands by
    // multiplication: an albumin of 35 g/l times 0.1 is 3.5 g/dl. It stays 1 where both are in the
    // same unit, as for the INR or the GCS.
    item.patientKind = kind;
    item.baseFactor = baseFactor;
    return item;
}
// Factors from the stored micromoles per litre or grams per litre to the mg/dl and g/dl of the
// bands. The unit functions that follow repeat the same numbers for values typed in those units;
// change both together, or a typed and a carried value would score differently.
constexpr double kBilirubinPerMicromole = 1 / 17.104;
constexpr double kCreatininePerMicromole = 1 / 88.4;
constexpr double kAlbuminPerGramPerLitre = 0.1;
NumberUnit bilirubinMicromolar()
{
    return {QStringLiteral("\u00b5mol/l"), 1 / 17.104};
}
NumberUnit creatinineMicromolar()
{
    return {QStringLiteral("\u00b5mol/l"), 1 / 88.4};
}
NumberUnit albuminGramsPerLitre()
{
    return {QStringLiteral("g/l"), 0.1};
}

// The laboratory values that several scores read, in mg/dl and g/dl, carried between forms.
Item bilirubin(std::vector<Band> bands)
{
    // The four functions from here on fix label, unit, conversion and patient kind, and leave only
    // the bands to the score. Child-Pugh, SOFA and MELD use different cut-offs on the same value,
    // yet the value itself means the same in each of them.
    return carried(lab(u"Bilirubin", u"mg/dl", std::move(bands), {bilirubinMicromolar()}),
                   PatientKind::Bilirubin, kBilirubinPerMicromole);
}
Item creatinine(std::vector<Band> bands)
{
    return carried(lab(u"Creatinine", u"mg/dl", std::move(bands), {creatinineMicromolar()}),
                   PatientKind::Creatinine, kCreatininePerMicromole);
}
Item albumin(std::vector<Band> bands)
{
    return carried(lab(u"Albumin", u"g/dl", std::move(bands), {albuminGramsPerLitre()}), PatientKind::Albumin,
                   kAlbuminPerGramPerLitre);
}
Item inr(std::vector<Band> bands)
{
    // The INR is a ratio: it has no unit, no alternative unit and no factor.
    return carried(lab(u"INR", u"", std::move(bands)), PatientKind::Inr);
}

// Makes a band apply only while the given item has the given choice. Conditions add up: calling it
// on a band that already has one leaves both in force, which the second SpO2 scale of NEWS2 relies
// on. A check item counts as choice 1 when ticked and 0 when not.
Band when(Band band, int item, int choice)
{
    band.when.push_back({item, choice});
    return band;
}

// A GCS is a whole number from 3 to 15: one band per value, so 13.5 is no answer.
std::vector<Band> gcsBands()
{
    // Both ends of each band are the same number and both belong to it, so only that whole number
    // matches. The points rise as the GCS falls: 15 gives 0, 13 and 14 give 1, 10 to 12 give 2, 6
    // to 9 give 3, and 3 to 5 give 4.
    std::vector<Band> bands;
    for (int gcs = 3; gcs <= 15; ++gcs)
        bands.push_back({double(gcs), double(gcs),
                         gcs == 15   ? 0.0
                         : gcs >= 13 ? 1.0
                         : gcs >= 10 ? 2.0
                         : gcs >= 6  ? 3.0
                                     : 4.0,
                         true, true});
    return bands;
}

// Vincent 1996, bands in mg/dl and mmHg; other units are converted exactly. The top bands are
// "12 or more" and "5.0 or more" (the paper's "> 12.0" and "> 5.0" leave a gap). Without
// respiratory support a P/F under 200 scores 2: 3 and 4 need support.
Definition sofa()
{
    // Positions in the item list below. The P/F bands depend on the support item, and the
    // vasopressors and urine items are each paired with an earlier one, so a new item in front of
    // any of these shifts the numbers.
    constexpr int support = 1;
    constexpr int map = 4;
    constexpr int creatinineItem = 7;
    Item vasopressors = pick(u"Vasopressors", {{u"None", 0},
                                               {u"Dopa \u2264 5 or dobutamine", 2},
                                               {u"Dopa > 5, A/NA \u2264 0.1", 3},
                                               {u"Dopa > 15, A/NA > 0.1", 4}});
    // MAP and vasopressors describe one organ system, of which the worse counts. A MAP of 65 (1
    // point) with dopamine above 5 (3 points) gives 3, not 4; added up, the pair could reach 5 and
    // the total would pass 24.
    vasopressors.worseOf = map;
    // This item earns no points itself; it only decides which of the P/F bands under 200 apply.
    Item support1{.kind = Kind::Check, .label = QStringLiteral("Ventilated or CPAP"), .scores = false};
    Item urine = lab(u"Urine output", u"ml/day", {{0, 200, 4}, {200, 500, 3}, {500, 20000, 0, true, true}});
    // Urine output and creatinine are the second pair of which the worse counts: a creatinine of
    // 2.5 (2 points) with 300 ml a day (3 points) gives 3. Unlike the MAP pair, this one also sets
    // eitherAnswers.
    urine.worseOf = creatinineItem;
    urine.eitherAnswers = true;
    // The P/F bands under 200 overlap on purpose and are kept apart by their conditions: 150
    // scores 3 with support and 2 without, 80 scores 4 or 2. From 200 up, support makes no
    // difference. Six organ systems of at most 4 points each make the top of 24.
    return {
        QStringLiteral("SOFA"),
        {
            carried(lab(u"PaO2/FiO2", u"mmHg",
                        {{400, 800, 0, true, true},
                         {300, 400, 1},
                         {200, 300, 2},
                         when({100, 200, 3}, support, 1),
                         when({0, 100, 4, false}, support, 1),
                         when({0, 200, 2, false}, support, 0)},
                        {{QStringLiteral("kPa"), 7.50062}}),
                    PatientKind::PfRatio),
            support1,
            carried(lab(u"Platelets", u"10^9/l",
                        {{150, 2000, 0, true, true}, {100, 150, 1}, {50, 100, 2}, {20, 50, 3}, {0, 20, 4}}),
                    PatientKind::Platelets),
            bilirubin({{0, 1.2, 0, false}, {1.2, 2, 1}, {2, 6, 2}, {6, 12, 3}, {12, 100, 4, true, true}}),
            carried(lab(u"MAP", u"mmHg", {{0, 70, 1, false}, {70, 250, 0, true, true}}),
                    PatientKind::MeanArterialPressure, kMmHgPerKpa),
            vasopressors,
            carried(lab(u"GCS", u"", gcsBands()), PatientKind::Gcs),
            creatinine({{0, 1.2, 0, false}, {1.2, 2, 1}, {2, 3.5, 2}, {3.5, 5, 3}, {5, 30, 4, true, true}}),
            urine,
        },
        {
            {QStringLiteral("SOFA"),
             {},
             {
                 band(0, 1, u"Under 2; sepsis is a rise of 2 (Sepsis-3)", Severity::Normal),
                 band(2, 24, u"A rise of 2+ with infection: sepsis (Sepsis-3)", Severity::Abnormal),
             }},
        },
        QStringLiteral("Vincent JL et al. Intensive Care Med 1996;22:707\u2013710; Singer M et al. JAMA "
                       "2016;315:801\u2013810"),
    };
}

// Teasdale 2014's wording of the responses; GCS-P as Brennan 2018 (GCS less the pupils that do not
// react). The bands are the usual grading of head injury.
Definition glasgow()
{
    // Builds one response as a pick and adds a last choice, "Not testable", that has no points at
    // all. An empty value is not the same as 0: a response that could not be tested must not pass
    // for a low or a neutral score.
    const auto part = [](const char16_t* label,
                         std::initializer_list<std::pair<const char16_t*, double>> scored) {
        Item item = pick(label, scored);
        item.choices.push_back({QStringLiteral("Not testable"), std::nullopt});
        return item;
    };
    // The first result leaves out item 3, the pupils, and so adds eye, verbal and motor to a GCS
    // of 3 to 15; it has no equation and is marked as the patient's GCS, the kind that SOFA and
    // qSOFA read. The second adds all four: a GCS of 7 with both pupils unreactive is 7 - 2 = 5.
    // It can go down to 1 and has no categories.
    return {
        QStringLiteral("Glasgow Coma Scale"),
        {
            part(u"Eye", {{u"Spontaneous", 4}, {u"To sound", 3}, {u"To pressure", 2}, {u"None", 1}}),
            part(u"Verbal",
                 {{u"Oriented", 5}, {u"Confused", 4}, {u"Words", 3}, {u"Sounds", 2}, {u"None", 1}}),
            part(u"Motor", {{u"Obeys commands", 6},
                            {u"Localising", 5},
                            {u"Normal flexion", 4},
                            {u"Abnormal flexion", 3},
                            {u"Extension", 2},
                            {u"None", 1}}),
            part(u"Pupils unreactive", {{u"Neither", 0}, {u"One", -1}, {u"Both", -2}}),
        },
        {
            {QStringLiteral("GCS"),
             {3},
             {
                 band(3, 8, u"Severe head injury (3\u20138)", Severity::Critical),
                 band(9, 12, u"Moderate head injury (9\u201312)", Severity::Abnormal),
                 band(13, 15, u"Mild head injury (13\u201315)", Severity::Borderline),
             },
             nullptr,
             PatientKind::Gcs},
            {QStringLiteral("GCS-P"), {}, {}},
        },
        QStringLiteral("Teasdale G et al. Lancet Neurol 2014;13:844\u2013854; Brennan PM et al. J Neurosurg "
                       "2018;128:1612\u20131620"),
    };
}

// RCP 2017. SpO2 scale 2 is for a prescribed target of 88-92 %; at 93 % and over it scores only on
// oxygen. Every band reads whole numbers as the chart does.
Definition news2()
{
    // Positions of the scale and oxygen items and the choices of the latter. The SpO2 bands are
    // tied to them, so they must match the list below.
    constexpr int scale = 1;
    constexpr int oxygen = 3;
    constexpr int air = 0;
    constexpr int onOxygen = 1;
    Item scaleItem = pick(u"SpO2 scale", {{u"Scale 1", 0}, {u"Scale 2 (88\u201392 %)", 0}});
    // The scale choice selects bands and adds nothing to the sum.
    scaleItem.scores = false;
    const auto onScale = [](int which, Band b) { return when(std::move(b), scale, which); };
    // On scale 2 a saturation above 92 is judged by whether the patient breathes air or oxygen, so
    // this band carries two conditions. Without it, 95 % on air would match no band.
    Band scale2Air = onScale(1, {92, 100, 0, false, true});
    scale2Air.when.push_back({oxygen, air});
    // The counterpart on oxygen, where a high saturation overshoots the target: 94 scores 1, 96
    // scores 2 and 97 scores 3. On air all three score 0.
    const auto scale2Oxygen = [&](Band b) {
        b = onScale(1, std::move(b));
        b.when.push_back({oxygen, onOxygen});
        return b;
    };
    // These bands leave out the lower end and include the upper, so a chart row such as 41 to 50
    // is written as {40, 50}: 40 still scores 3, and 41 scores 1.
    Item pulse = heartRate({{0, 40, 3, true, true},
                            {40, 50, 1, false, true},
                            {50, 90, 0, false, true},
                            {90, 110, 1, false, true},
                            {110, 130, 2, false, true},
                            {130, 350, 3, false, true}});
    pulse.label = QStringLiteral("Pulse");
    // The same saturation can score very differently by scale: 90 % is 3 points on scale 1 and 0
    // on scale 2. The first category covers the same sums, 0 to 4, as the plain one after it, but
    // asks for a single item with 3 points: a pulse of 135 alone sums to 3 and calls for the
    // urgent review, while three items of 1 point each stay "Low". The top of 20 is six items of 3
    // points and 2 for oxygen.
    return {
        QStringLiteral("NEWS2"),
        {
            respiratoryRate({{0, 8, 3, true, true},
                             {8, 11, 1, false, true},
                             {11, 20, 0, false, true},
                             {20, 24, 2, false, true},
                             {24, 120, 3, false, true}}),
            scaleItem,
            {.kind = Kind::Number,
             .label = QStringLiteral("SpO2"),
             .unit = QStringLiteral("%"),
             .bands = {onScale(0, {0, 91, 3, false, true}), onScale(0, {91, 93, 2, false, true}),
                       onScale(0, {93, 95, 1, false, true}), onScale(0, {95, 100, 0, false, true}),
                       onScale(1, {0, 83, 3, false, true}), onScale(1, {83, 85, 2, false, true}),
                       onScale(1, {85, 87, 1, false, true}), onScale(1, {87, 92, 0, false, true}), scale2Air,
                       scale2Oxygen({92, 94, 1, false, true}), scale2Oxygen({94, 96, 2, false, true}),
                       scale2Oxygen({96, 100, 3, false, true})},
             .plausible = &plausible::kSaturation},
            pick(u"Air or oxygen", {{u"Air", 0}, {u"Oxygen", 2}}),
            {.kind = Kind::Number,
             .label = QStringLiteral("Systolic"),
             .unit = QStringLiteral("mmHg"),
             .bands = {{0, 90, 3, false, true},
                       {90, 100, 2, false, true},
                       {100, 110, 1, false, true},
                       {110, 219, 0, false, true},
                       {219, 350, 3, false, true}},
             .patientKind = PatientKind::SystolicPressure,
             .baseFactor = kMmHgPerKpa},
            pulse,
            pick(u"Consciousness",
                 {{u"Alert", 0}, {u"New confusion", 3}, {u"Voice", 3}, {u"Pain", 3}, {u"Unresponsive", 3}}),
            {.kind = Kind::Number,
             .label = QStringLiteral("Temperature"),
             .unit = QStringLiteral("\u00b0C"),
             .bands = {{20, 35, 3, true, true},
                       {35, 36, 1, false, true},
                       {36, 38, 0, false, true},
                       {38, 39, 1, false, true},
                       {39, 45, 2, false, true}}},
        },
        {
            {QStringLiteral("NEWS2"),
             {},
             {
                 {0,
                  4,
                  {QStringLiteral("Low\u2013medium: 3 in one: urgent ward review (RCP)"),
                   Severity::Borderline},
                  -1,
                  0,
                  3},
                 band(0, 4, u"Low: ward-based response (RCP 2017)", Severity::Normal),
                 band(5, 6, u"Medium: urgent response (RCP 2017)", Severity::Abnormal),
                 band(7, 20, u"High: emergency response (RCP 2017)", Severity::Critical),
             }},
        },
        QStringLiteral(
            "Royal College of Physicians. National Early Warning Score (NEWS) 2. London: RCP, 2017"),
    };
}

// Pugh 1973 with the INR for the prothrombin time; bilirubin in umol/l is converted exactly.
Definition childPugh()
{
    // Every item gives at least 1 point, so the sum runs from 5 to 15 and no category starts
    // lower. The middle bands own both of their ends: a bilirubin of 2 or 3, an albumin of 2.8 or
    // 3.5 and an INR of 1.7 or 2.3 each score 2.
    return {
        QStringLiteral("Child-Pugh"),
        {
            bilirubin({{0, 2, 1, false}, {2, 3, 2, true, true}, {3, 100, 3, false, true}}),
            albumin({{3.5, 7, 1, false, true}, {2.8, 3.5, 2, true, true}, {0, 2.8, 3, false}}),
            inr({{0, 1.7, 1, false}, {1.7, 2.3, 2, true, true}, {2.3, 20, 3, false, true}}),
            pick(u"Ascites", {{u"None", 1}, {u"Mild", 2}, {u"Moderate\u2013severe", 3}}),
            pick(u"Encephalopathy", {{u"None", 1}, {u"Grade 1\u20132", 2}, {u"Grade 3\u20134", 3}}),
        },
        {
            {QStringLiteral("Child-Pugh"),
             {},
             {
                 band(5, 6, u"Class A (Pugh 1973)", Severity::Borderline),
                 band(7, 9, u"Class B (Pugh 1973)", Severity::Abnormal),
                 band(10, 15, u"Class C (Pugh 1973)", Severity::Critical),
             }},
        },
        QStringLiteral("Pugh RN et al. Br J Surg 1973;60:646\u2013649"),
    };
}

namespace meld {

// Positions of the items in meld30(), used both to read the values in the equations and to name
// the items a result leaves out. The order here and there must stay the same; the compiler would
// not notice a mismatch.
enum { Bilirubin, Sodium, Inr, Creatinine, Albumin, Sex, Dialysis };

// An absent value reads as 0. The bounds applied afterwards lift that to the lower limit, so an
// absent creatinine counts as 1.0 and no logarithm of 0 arises.
double at(const std::vector<std::optional<double>>& v, int k)
{
    return v[std::size_t(k)].value_or(0.0);
}

// A value held to its bounds, and the working says so.
double bounded(Working* w, const QString& name, double value, double low, double high)
{
    // The working is optional: with a null pointer the value is held all the same and nothing is
    // written. A line appears only if the value really changed, so a sodium of 140 is reported as
    // taken as 137 and one of 130 passes silently.
    const double held = std::clamp(value, low, high);
    if (w && held != value)
        working::add(w, QCoreApplication::translate("Working", "%1 %2 is taken as %3 (bounds %4–%5)")
                            .arg(display::text(display::kLabel, name), working::num(value),
                                 working::num(held), working::num(low), working::num(high)));
    return held;
}

// On dialysis the measured creatinine is ignored and the cap of the calling equation is used
// instead, 3.0 in MELD 3.0 and 4.0 in MELD-Na. Otherwise the value is held between 1.0 and that
// cap.
double creatinineOf(Working* w, const std::vector<std::optional<double>>& v, double cap)
{
    if (at(v, Dialysis) > 0) {
        if (w)
            working::add(w, QCoreApplication::translate("Working", "Dialysis: creatinine is taken as %1")
                                .arg(working::num(cap)));
        return cap;
    }
    return bounded(w, QStringLiteral("Creatinine"), at(v, Creatinine), 1.0, cap);
}

// Kim 2021: female (OPTN: also every candidate aged 12-17) 1.33; bilirubin, INR, creatinine at
// least 1, creatinine at most 3; sodium 125-137; albumin 1.5-3.5.
std::optional<double> meld3(const std::vector<std::optional<double>>& v, Working* w)
{
    // The lower limit of 1 keeps the logarithm from going negative, so a normal value never lowers
    // the score. The equation has no upper limit for bilirubin and INR; 1e9 merely fills the
    // argument.
    const double bili = bounded(w, QStringLiteral("Bilirubin"), at(v, Bilirubin), 1.0, 1e9);
    const double na = bounded(w, QStringLiteral("Sodium"), at(v, Sodium), 125.0, 137.0);
    const double inr = bounded(w, QStringLiteral("INR"), at(v, Inr), 1.0, 1e9);
    const double cr = creatinineOf(w, v, 3.0);
    const double alb = bounded(w, QStringLiteral("Albumin"), at(v, Albumin), 1.5, 3.5);
    // Any choice after the first earns the 1.33, which is how female and the age group 12 to 17
    // share it. Male therefore has to stay the first choice of the Sex item.
    const double female = at(v, Sex) > 0 ? 1.33 : 0.0;
    // For a woman with bilirubin 2, sodium 130, INR 1.5, creatinine 2 and albumin 3 this gives
    // 26.76, rounded to 27. With all values at their harmless bounds only the constant 6 is left,
    // plus 1.33 where it applies.
    const double value = female + 4.56 * std::log(bili) + 0.82 * (137 - na) -
                         0.24 * (137 - na) * std::log(bili) + 9.09 * std::log(inr) + 11.14 * std::log(cr) +
                         1.85 * (3.5 - alb) - 1.83 * (3.5 - alb) * std::log(cr) + 6;
    if (w)
        working::step(w, QStringLiteral("MELD 3.0"),
                      QCoreApplication::translate(
                          "Working",
                          "%1 + 4.56 ln(bili) + 0.82 (137 - Na) - 0.24 (137 - Na) ln(bili) + 9.09 ln(INR) "
                          "+ 11.14 ln(Cr) + 1.85 (3.5 - alb) - 1.83 (3.5 - alb) ln(Cr) + 6")
                          .arg(working::num(female)),
                      value);
    // Rounding comes last, after the working has received the unrounded value.
    return std::round(value);
}

// OPTN 2016: MELD(i) to the tenth, times 10; the sodium term from 12 on. Creatinine at most 4.
std::optional<double> meldNa(const std::vector<std::optional<double>>& v, Working* w)
{
    // Held to at least 1 as in MELD 3.0, but without a line in the working.
    const double bili = std::max(1.0, at(v, Bilirubin));
    const double inr = std::max(1.0, at(v, Inr));
    const double cr = creatinineOf(w, v, 4.0);
    const double na = bounded(w, QStringLiteral("Sodium"), at(v, Sodium), 125.0, 137.0);
    const double raw = 0.957 * std::log(cr) + 0.378 * std::log(bili) + 1.120 * std::log(inr) + 0.643;
    // Rounding to the tenth and multiplying by 10 is the same as rounding ten times the raw value.
    // This whole number, not the raw one, goes into the sodium test and the sodium term: bilirubin
    // 2, INR 1.5 and creatinine 2 give 2.022, so 20.
    const double meldI = std::round(raw * 10);
    if (w)
        working::step(
            w, QStringLiteral("MELD(i)"),
            QCoreApplication::translate(
                "Working", "(0.957 ln(Cr) + 0.378 ln(bili) + 1.120 ln(INR) + 0.643) x 10, to a whole number"),
            meldI);
    // The test is on the rounded value, so a raw 1.15 or more, once multiplied and rounded to 12,
    // gets the sodium term. Below that the sodium has no influence on the result.
    if (meldI < 12) {
        if (w)
            working::add(w, QCoreApplication::translate("Working", "MELD(i) under 12: no sodium term"));
        return meldI;
    }
    // The lower the sodium, the larger the addition, though it shrinks as MELD(i) grows. With
    // MELD(i) 20 and sodium 130 it is 20 + 9.24 - 4.62 = 24.62, rounded to 25; at a sodium of 137
    // both terms vanish.
    const double value = meldI + 1.32 * (137 - na) - 0.033 * meldI * (137 - na);
    if (w)
        working::step(
            w, QStringLiteral("MELD-Na"),
            QCoreApplication::translate("Working", "MELD(i) + 1.32 (137 - Na) - 0.033 MELD(i) (137 - Na)"),
            value);
    return std::round(value);
}

// Notes for results outside the range used in allocation, shared by both equations. They only add
// a text and leave the computed number as it is; a result from 6 to 40 falls in neither category.
std::vector<SumCategory> allocationBounds()
{
    return {
        band(-100, 5, u"Allocation uses 6 (OPTN)", Severity::Borderline),
        band(41, 200, u"Allocation uses 40 (OPTN)", Severity::Critical),
    };
}

} // namespace meld

// Kim 2021 and OPTN policy 9.1.D: equations of the laboratory values, in mg/dl and g/dl; the
// micromolar and g/l units are converted exactly.
Definition meld30()
{
    // Marks an item as an input to the equations that adds no points. The single wide band such an
    // item carries then serves only to state which numbers are accepted, such as a sodium from 90
    // to 200.
    const auto value = [](Item item) {
        item.scores = false;
        return item;
    };
    // The points are all 0 because the equations look at which choice was made and not at what it
    // is worth.
    Item sex = value(pick(u"Sex", {{u"Male", 0}, {u"Female", 0}, {u"Aged 12\u201317", 0}}));
    Item dialysis = value(check(u"Dialysis \u00d72 in 7 d, CVVHD 24 h", 0));
    // The items stand in the order of the enum in the meld namespace. Both results are computed
    // from this one list by their own function; MELD-Na names albumin and sex as left out, since
    // its equation reads neither.
    return {
        QStringLiteral("MELD 3.0"),
        {
            value(bilirubin({{0, 100, 0, false, true}})),
            value(carried(lab(u"Sodium", u"mmol/l", {{90, 200, 0, true, true}}), PatientKind::Sodium)),
            value(inr({{0, 20, 0, false, true}})),
            value(creatinine({{0, 30, 0, false, true}})),
            value(albumin({{0, 7, 0, false, true}})),
            sex,
            dialysis,
        },
        {
            {QStringLiteral("MELD 3.0"), {}, meld::allocationBounds(), &meld::meld3},
            {QStringLiteral("MELD-Na"), {meld::Albumin, meld::Sex}, meld::allocationBounds(), &meld::meldNa},
        },
        QStringLiteral("Kim WR et al. Gastroenterology 2021;161:1887\u20131895; OPTN policy 9.1.D (2016)"),
    };
}

// Each score's table under its catalogue name.
const std::vector<std::pair<QString, Definition>>& scores()
{
    // A function-local static: built once, on the first call, with initialisation that C++ makes
    // safe against concurrent first calls. Being const, the vector never reallocates, so pointers
    // to its definitions stay valid until the program ends. A new score must be added here to be
    // found.
    static const std::vector<std::pair<QString, Definition>> all{
        {QStringLiteral("CHA2DS2-VASc"), chadsVasc()},
        {QStringLiteral("HAS-BLED"), hasBled()},
        {QStringLiteral("HEART Score"), heart()},
        {QStringLiteral("Wells Score (PE)"), wellsPe()},
        {QStringLiteral("PERC Rule"), perc()},
        {QStringLiteral("Wells Score (DVT)"), wellsDvt()},
        {QStringLiteral("CURB-65"), curb65()},
        {QStringLiteral("qSOFA"), qSofa()},
        {QStringLiteral("SOFA"), sofa()},
        {QStringLiteral("Glasgow Coma Scale"), glasgow()},
        {QStringLiteral("NEWS2"), news2()},
        {QStringLiteral("Child-Pugh"), childPugh()},
        {QStringLiteral("MELD 3.0"), meld30()},
    };
    return all;
}

} // namespace

// Looks a score up by its exact catalogue name, with case and punctuation counting: "NEWS2" is
// found, "news2" is not. The caller gets a pointer into the shared table and must not delete it;
// an unknown name gives null, which has to be checked for.
const Definition* FindScore(const QString& name)
{
    // The structured binding is a reference, not a copy. That matters, as the address of the
    // definition is returned and has to outlive the loop.
    for (const auto& [scoreName, definition] : scores())
        if (scoreName == name)
            return &definition;
    return nullptr;
}

} // namespace score
