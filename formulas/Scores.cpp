#include "formulas/Scores.h"

namespace score {

namespace {

using Kind = Item::Kind;

Item check(const char16_t* label, double points = 1)
{
    return {.kind = Kind::Check, .label = QString::fromUtf16(label), .points = points};
}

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
    return {.kind = Kind::Number,
            .label = QStringLiteral("Age"),
            .unit = QStringLiteral("years"),
            .bands = std::move(bands),
            .plausible = &plausible::kAge};
}

// Heart rate per minute, 0 to 350: a rate past that is no patient's and scores nothing.
Item heartRate(std::vector<Band> bands)
{
    return {.kind = Kind::Number,
            .label = QStringLiteral("Heart rate"),
            .unit = QStringLiteral("/min"),
            .bands = std::move(bands),
            .plausible = &plausible::kHeartRate};
}

SumCategory band(double from, double to, const char16_t* text, Severity severity)
{
    return {from, to, {QString::fromUtf16(text), severity}};
}

// Lip 2010. The sum with the sex point is read by ESC 2020's thresholds, which differ by sex; the
// sum without it (CHA2DS2-VA) by ESC 2024's.
Definition chadsVasc()
{
    constexpr int sexItem = 6;
    constexpr int male = 0;
    constexpr int female = 1;
    const auto forSex = [](int sex, SumCategory c) {
        c.whenItem = sexItem;
        c.whenChoice = sex;
        return c;
    };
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
    return {
        QStringLiteral("qSOFA"),
        {
            respiratoryRate({{0, 22, 0}, {22, 120, 1, true, true}}),
            check(u"Altered mentation (GCS < 15)"),
            {.kind = Kind::Number,
             .label = QStringLiteral("Systolic"),
             .unit = QStringLiteral("mmHg"),
             .bands = {{0, 100, 1, true, true}, {100, 350, 0, false, true}}},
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

// Each score's table under its catalogue name.
const std::vector<std::pair<QString, Definition>>& scores()
{
    static const std::vector<std::pair<QString, Definition>> all{
        {QStringLiteral("CHA2DS2-VASc"), chadsVasc()}, {QStringLiteral("HAS-BLED"), hasBled()},
        {QStringLiteral("HEART Score"), heart()},      {QStringLiteral("Wells Score (PE)"), wellsPe()},
        {QStringLiteral("PERC Rule"), perc()},         {QStringLiteral("Wells Score (DVT)"), wellsDvt()},
        {QStringLiteral("CURB-65"), curb65()},         {QStringLiteral("qSOFA"), qSofa()},
    };
    return all;
}

} // namespace

const Definition* FindScore(const QString& name)
{
    for (const auto& [scoreName, definition] : scores())
        if (scoreName == name)
            return &definition;
    return nullptr;
}

} // namespace score
