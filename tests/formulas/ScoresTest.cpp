// The catalogue's point scores, each as the paper counts it: a table of cases per score through its
// band edges and its largest sum, and the category each sum then shows.
#include "formulas/Scores.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using score::Answer;

// One answer of a case, addressed by its position in the definition's list of items. The numbered
// item lists above the tables give these positions, so reordering a definition's items silently
// shifts what the rows mean until the tables follow.
struct Given {
    int item;
    // Must fit the sort of item: on() for a box, picked() for a list, typed() or typedIn() for a
    // number.
    Answer answer;
};

// One patient for one catalogue score. A row names only the answers that matter: the test counts
// boxes left out as unticked, while numbers and lists left out stay unanswered and withhold the
// sums that need them.
struct ScoreCase {
    // Has to be unique within one table only, because the table's prefix goes in front of it; that
    // is how WorkedExample can appear in nearly every table.
    const char* name;  // the case, for the test's name
    // Looked up with score::FindScore, so it must match the catalogue's spelling, as in "Wells
    // Score (PE)".
    const char* score; // the catalogue name
    // Applied in order, so for an item listed twice the last answer counts; with() relies on that.
    std::vector<Given> given;
    // One entry for each sum of the definition, in its order, with std::nullopt for a withheld
    // sum. CHA2DS2-VASc has two, with and without sex: hypertension 1, age 76 2 and female 1 give
    // 4 and 3. The vector is compared whole, so a score that gains a sum needs another entry in
    // its rows.
    std::vector<std::optional<double>> sums;
    std::vector<const char16_t*> categories{}; // of each sum; empty: not checked
};

// A ticked box. It is the same value as picked(1), so only the kind of the item tells the two
// apart; the separate name keeps the rows readable.
Answer on()
{
    return {1};
}
// Entries count from 0 in the order of the item's list, which need not be the order of their
// points: on the Glasgow scale picked(0) is the best response, so 1, 1, 1 is 3 + 4 + 5 = 12.
// picked(-1) means no choice and is used to take an answer back out of a baseline.
Answer picked(int entry)
{
    return {entry};
}
// The text reaches the score as a user would type it, so parsing is tested along with the bands.
// typed("") blanks a number that a baseline has filled in, as the SOFA rows do with creatinine.
Answer typed(const char* text)
{
    // The pick stays at -1 because a number item is answered by its text; the unit is left at its
    // default, the one the bands are written in.
    return {-1, QString::fromUtf8(text)};
}
// Typed in the item's unit `unit` (0 the unit of its bands).
Answer typedIn(const char* text, int unit)
{
    // The unit is a position in the item's own list of units, so 1 means kPa for the SOFA P/F
    // ratio, umol/l for bilirubin and g/l for albumin. The score converts before it looks for a
    // band: albumin 35 g/l is 3.5 g/dl and scores 2 in Child-Pugh.
    return {-1, QString::fromUtf8(text), unit};
}
// Answers of a baseline, some of them replaced (a later answer of an item wins).
std::vector<Given> with(std::vector<Given> base, std::initializer_list<Given> more)
{
    // Appending is enough to replace, since the tests write the answers in order and the later one
    // stays. The base comes in by value, so the shared normal patients are not changed by the rows
    // built from them.
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Holds no state; it exists to give the tables below one test body. Each score instantiates it
// under its own prefix, so a failure reads like
// HasBled/Scores.SumAndCategoryAreThoseOfThePaper/NoAge and a single score can be run with a
// filter.
class Scores : public ::testing::TestWithParam<ScoreCase> {};

// Finds the definition, builds a full set of answers from the row's few, then checks the sums and,
// where the row names them, their categories. The checks after the lookup use the definition's own
// items and sums, so the row's numbers are the only expectation written by hand.
TEST_P(Scores, SumAndCategoryAreThoseOfThePaper)
{
    const ScoreCase& c = GetParam();
    const score::Definition* definition = score::FindScore(QString::fromUtf8(c.score));
    // A misspelt or renamed score gives a null pointer, which the next lines would dereference, so
    // the test has to stop here and say which name it looked for.
    ASSERT_NE(definition, nullptr) << c.score;
    // One answer for each item, so that answers and items share their positions. A default Answer
    // is unanswered: this is what withholds the sum in rows such as NoAge or TroponinNotPicked.
    std::vector<Answer> answers(definition->items.size());
    // A box nobody ticks is a "no", not a gap, so each box starts at 0. Without this step the
    // Wells DVT row Nothing, which gives no answers at all, would not reach its expected sum of 0.
    // Numbers and lists are left alone because for them silence does mean a missing answer.
    for (std::size_t k = 0; k < answers.size(); ++k)
        if (definition->items[k].kind == score::Item::Kind::Check)
            answers[k] = {0};
    // Runs after the boxes are filled, so that on() replaces their 0, and runs in the row's order,
    // so that what with() appended overrides the normal patient.
    for (const Given& g : c.given) {
        // Catches a wrong position in a table before it is used as an index. A negative one turns
        // into a huge unsigned value and fails here as well.
        ASSERT_LT(std::size_t(g.item), answers.size());
        answers[std::size_t(g.item)] = g.answer;
    }
    // No working is wanted, hence the null pointer; the wording of the working is tested through
    // NoSum further down.
    const std::vector<std::optional<double>> sums = score::Sums(*definition, answers, nullptr);
    // Exact comparison of doubles works because the expected sums are whole or end in .5, which a
    // double holds without rounding. Wells PE uses the halves: heart rate 110 gives 1.5 and
    // haemoptysis 1, together 2.5. A mismatch does not end the test, so the category is still
    // compared and shows how far the error reaches.
    EXPECT_EQ(sums, c.sums);
    // Bounded by both lists: sums beyond the named categories go unchecked, and a category beyond
    // the returned sums is not looked up. The second case is still reported, by the comparison of
    // the sums above.
    for (std::size_t s = 0; s < c.categories.size() && s < sums.size(); ++s) {
        // The value is dereferenced in the next step, so a withheld sum must end the test here.
        ASSERT_TRUE(sums[s].has_value());
        // The sum alone does not settle the category, hence the answers and the definition. In
        // CHA2DS2-VASc a sum of 1 is low risk for a woman aged 40, whose point is her sex, but
        // calls for considering treatment in a man of 65. In NEWS2 a 3 from one item is low to
        // medium, while a 4 made of 2 + 1 + 1 is low.
        const std::optional<Category> category =
            score::CategoryOf(definition->sums[s], *sums[s], answers, definition);
        // Separates a sum that no category covers from one with the wrong text, and guards the
        // dereference below.
        ASSERT_TRUE(category.has_value()) << "sum " << s;
        // The full text is compared, source and year included, so rewording a category in the
        // catalogue means changing the rows here too. The sum's position in the message tells the
        // two sums of scores such as CHA2DS2-VASc apart.
        EXPECT_EQ(category->text, QString::fromUtf16(c.categories[s])) << "sum " << s;
    }
}

// CHA2DS2-VASc items: 0 heart failure, 1 hypertension, 2 age, 3 diabetes, 4 stroke, 5 vascular, 6 sex.
INSTANTIATE_TEST_SUITE_P(
    ChadsVasc, Scores,
    ::testing::Values(
        ScoreCase{"WorkedExample",
                  "CHA2DS2-VASc",
                  {{1, on()}, {2, typed("76")}, {6, picked(1)}},
                  {4, 3},
                  {u"Anticoagulation recommended (ESC 2020)", u"Anticoagulation recommended (ESC 2024)"}},
        ScoreCase{"YoungManNothing",
                  "CHA2DS2-VASc",
                  {{2, typed("64.9")}, {6, picked(0)}},
                  {0, 0},
                  {u"Low risk: no anticoagulation (ESC 2020)",
                   u"Low risk: no anticoagulation for this score (ESC 2024)"}},
        ScoreCase{"WomanOnlyHerSex",
                  "CHA2DS2-VASc",
                  {{2, typed("40")}, {6, picked(1)}},
                  {1, 0},
                  {u"Low risk: no anticoagulation (ESC 2020)",
                   u"Low risk: no anticoagulation for this score (ESC 2024)"}},
        ScoreCase{
            "AgeSixtyFive",
            "CHA2DS2-VASc",
            {{2, typed("65")}, {6, picked(0)}},
            {1, 1},
            {u"Anticoagulation to be considered (ESC 2020)", u"Anticoagulation to be considered (ESC 2024)"}},
        ScoreCase{
            "WomanOfSixtyFive",
            "CHA2DS2-VASc",
            {{2, typed("65")}, {6, picked(1)}},
            {2, 1},
            {u"Anticoagulation to be considered (ESC 2020)", u"Anticoagulation to be considered (ESC 2024)"}},
        ScoreCase{"WomanOfSeventyFive",
                  "CHA2DS2-VASc",
                  {{2, typed("75")}, {6, picked(1)}},
                  {3, 2},
                  {u"Anticoagulation recommended (ESC 2020)", u"Anticoagulation recommended (ESC 2024)"}},
        ScoreCase{"AgeJustUnderSeventyFive", "CHA2DS2-VASc", {{2, typed("74.9")}, {6, picked(0)}}, {1, 1}},
        ScoreCase{"AgeSeventyFive",
                  "CHA2DS2-VASc",
                  {{2, typed("75")}, {6, picked(0)}},
                  {2, 2},
                  {u"Anticoagulation recommended (ESC 2020)", u"Anticoagulation recommended (ESC 2024)"}},
        ScoreCase{"Everything",
                  "CHA2DS2-VASc",
                  {{0, on()}, {1, on()}, {2, typed("80")}, {3, on()}, {4, on()}, {5, on()}, {6, picked(1)}},
                  {9, 8}},
        ScoreCase{"AgeOfNoPatient",
                  "CHA2DS2-VASc",
                  {{2, typed("131")}, {6, picked(0)}},
                  {std::nullopt, std::nullopt}},
        ScoreCase{"SexNotPickedLeavesOnlyTheSumWithoutIt",
                  "CHA2DS2-VASc",
                  {{1, on()}, {2, typed("70")}},
                  {std::nullopt, 2}},
        ScoreCase{"NoAge", "CHA2DS2-VASc", {{6, picked(1)}}, {std::nullopt, std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// HAS-BLED items: 0 hypertension, 1 renal, 2 liver, 3 stroke, 4 bleeding, 5 labile INR, 6 age, 7 drugs,
// 8 alcohol.
INSTANTIATE_TEST_SUITE_P(HasBled, Scores,
                         ::testing::Values(ScoreCase{"WorkedExample",
                                                     "HAS-BLED",
                                                     {{0, on()}, {6, typed("70")}, {7, on()}},
                                                     {3},
                                                     {u"High: correct modifiable factors (Pisters)"}},
                                           ScoreCase{"AgeSixtyFiveIsNotElderly",
                                                     "HAS-BLED",
                                                     {{6, typed("65")}},
                                                     {0},
                                                     {u"Not high: high is 3 or more (Pisters)"}},
                                           ScoreCase{"JustOverSixtyFive",
                                                     "HAS-BLED",
                                                     {{6, typed("65.1")}, {4, on()}},
                                                     {2},
                                                     {u"Not high: high is 3 or more (Pisters)"}},
                                           ScoreCase{"Everything",
                                                     "HAS-BLED",
                                                     {{0, on()},
                                                      {1, on()},
                                                      {2, on()},
                                                      {3, on()},
                                                      {4, on()},
                                                      {5, on()},
                                                      {6, typed("90")},
                                                      {7, on()},
                                                      {8, on()}},
                                                     {9}},
                                           ScoreCase{"NoAge", "HAS-BLED", {{0, on()}}, {std::nullopt}}),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) {
                             // Without this function the rows would be numbered and a failure
                             // would not say which case broke. HAS-BLED has nine items at one
                             // point each: hypertension, age 70 and drugs make the 3 that counts
                             // as high. Age scores only above 65, so 65 gives 0, while 65.1 with
                             // bleeding gives 2.
                             return std::string(info.param.name);
                         });

// HEART items: 0 history, 1 ECG, 2 age, 3 risk factors, 4 troponin.
INSTANTIATE_TEST_SUITE_P(
    Heart, Scores,
    ::testing::Values(
        ScoreCase{"WorkedExampleEveryElementOne",
                  "HEART Score",
                  {{0, picked(1)}, {1, picked(1)}, {2, typed("50")}, {3, picked(1)}, {4, picked(1)}},
                  {5},
                  {u"Moderate: clinical observation (Six 2008)"}},
        ScoreCase{"AllLowestAt44",
                  "HEART Score",
                  {{0, picked(0)}, {1, picked(0)}, {2, typed("44.9")}, {3, picked(0)}, {4, picked(0)}},
                  {0},
                  {u"Low risk: early discharge (Six 2008)"}},
        ScoreCase{"Age45ScoresOneAndThreeIsStillLow",
                  "HEART Score",
                  {{0, picked(1)}, {1, picked(1)}, {2, typed("45")}, {3, picked(0)}, {4, picked(0)}},
                  {3},
                  {u"Low risk: early discharge (Six 2008)"}},
        ScoreCase{"Age64And65",
                  "HEART Score",
                  {{0, picked(2)}, {1, picked(2)}, {2, typed("64.9")}, {3, picked(2)}, {4, picked(0)}},
                  {7},
                  {u"High: early invasive care (Six 2008)"}},
        ScoreCase{"Highest",
                  "HEART Score",
                  {{0, picked(2)}, {1, picked(2)}, {2, typed("65")}, {3, picked(2)}, {4, picked(2)}},
                  {10}},
        ScoreCase{"TroponinNotPicked",
                  "HEART Score",
                  {{0, picked(2)}, {1, picked(2)}, {2, typed("65")}, {3, picked(2)}},
                  {std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Wells PE items: 0 signs of DVT, 1 PE most likely, 2 heart rate, 3 immobile or surgery, 4 previous
// DVT or PE, 5 haemoptysis, 6 cancer.
INSTANTIATE_TEST_SUITE_P(
    WellsPe, Scores,
    ::testing::Values(
        ScoreCase{"WorkedExample",
                  "Wells Score (PE)",
                  {{2, typed("110")}, {5, on()}},
                  {2.5},
                  {u"Moderate probability; PE unlikely (Wells 2000)"}},
        ScoreCase{"RateOfHundredScoresNothing",
                  "Wells Score (PE)",
                  {{2, typed("100")}, {5, on()}},
                  {1},
                  {u"Low probability; PE unlikely (Wells 2000)"}},
        ScoreCase{"FourIsUnlikely",
                  "Wells Score (PE)",
                  {{2, typed("80")}, {0, on()}, {5, on()}},
                  {4},
                  {u"Moderate probability; PE unlikely (Wells 2000)"}},
        ScoreCase{"FourAndAHalfIsLikely",
                  "Wells Score (PE)",
                  {{2, typed("80")}, {0, on()}, {4, on()}},
                  {4.5},
                  {u"Moderate probability; PE likely (Wells 2000)"}},
        ScoreCase{"SixIsModerate",
                  "Wells Score (PE)",
                  {{2, typed("80")}, {0, on()}, {1, on()}},
                  {6},
                  {u"Moderate probability; PE likely (Wells 2000)"}},
        ScoreCase{"Everything",
                  "Wells Score (PE)",
                  {{0, on()}, {1, on()}, {2, typed("120")}, {3, on()}, {4, on()}, {5, on()}, {6, on()}},
                  {12.5},
                  {u"High probability; PE likely (Wells 2000)"}},
        ScoreCase{"RateOfNoPatient", "Wells Score (PE)", {{2, typed("351")}}, {std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// PERC items: 0 age, 1 heart rate, 2 SaO2, 3 leg swelling, 4 haemoptysis, 5 surgery or trauma,
// 6 prior DVT or PE, 7 hormones.
INSTANTIATE_TEST_SUITE_P(
    Perc, Scores,
    ::testing::Values(ScoreCase{"NoneMet",
                                "PERC Rule",
                                {{0, typed("49.9")}, {1, typed("99")}, {2, typed("95")}},
                                {0},
                                {u"PERC negative (0 of 8)"}},
                      ScoreCase{"AgeFiftyFive",
                                "PERC Rule",
                                {{0, typed("55")}, {1, typed("80")}, {2, typed("98")}},
                                {1},
                                {u"PERC positive (1 of 8)"}},
                      ScoreCase{"EdgesMet",
                                "PERC Rule",
                                {{0, typed("50")}, {1, typed("100")}, {2, typed("94.9")}},
                                {3},
                                {u"PERC positive (3 of 8)"}},
                      ScoreCase{"AllEight",
                                "PERC Rule",
                                {{0, typed("70")},
                                 {1, typed("120")},
                                 {2, typed("90")},
                                 {3, on()},
                                 {4, on()},
                                 {5, on()},
                                 {6, on()},
                                 {7, on()}},
                                {8},
                                {u"PERC positive (8 of 8)"}},
                      ScoreCase{"SaturationOverAHundred",
                                "PERC Rule",
                                {{0, typed("40")}, {1, typed("80")}, {2, typed("101")}},
                                {std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Wells DVT items: 0 cancer ... 8 previous DVT, 9 another diagnosis as likely (-2).
INSTANTIATE_TEST_SUITE_P(
    WellsDvt, Scores,
    ::testing::Values(
        ScoreCase{
            "WorkedExample", "Wells Score (DVT)", {{0, on()}, {4, on()}}, {2}, {u"DVT likely (Wells 2003)"}},
        ScoreCase{"Nothing", "Wells Score (DVT)", {}, {0}, {u"DVT unlikely (Wells 2003)"}},
        ScoreCase{
            "OnlyAnotherDiagnosis", "Wells Score (DVT)", {{9, on()}}, {-2}, {u"DVT unlikely (Wells 2003)"}},
        ScoreCase{"OneIsUnlikely", "Wells Score (DVT)", {{3, on()}}, {1}, {u"DVT unlikely (Wells 2003)"}},
        ScoreCase{"AllButTheAlternative",
                  "Wells Score (DVT)",
                  {{0, on()},
                   {1, on()},
                   {2, on()},
                   {3, on()},
                   {4, on()},
                   {5, on()},
                   {6, on()},
                   {7, on()},
                   {8, on()}},
                  {9},
                  {u"DVT likely (Wells 2003)"}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// CURB-65 items: 0 confusion, 1 urea (mmol/l, or BUN in mg/dl as unit 1), 2 respiratory rate, 3 blood
// pressure, 4 age.
INSTANTIATE_TEST_SUITE_P(
    Curb65, Scores,
    ::testing::Values(ScoreCase{"WorkedExample",
                                "CURB-65",
                                {{1, typed("8")}, {2, typed("16")}, {4, typed("70")}},
                                {2},
                                {u"Moderate: consider hospital treatment"}},
                      ScoreCase{"UreaSevenScoresNothing",
                                "CURB-65",
                                {{1, typed("7")}, {2, typed("29")}, {4, typed("64")}},
                                {0},
                                {u"Low severity: home treatment may suit"}},
                      ScoreCase{"BunAtTheCutOffScoresNothing",
                                "CURB-65",
                                {{1, {-1, QStringLiteral("19.6"), 1}}, {2, typed("16")}, {4, typed("40")}},
                                {0}},
                      ScoreCase{"BunJustOverScores",
                                "CURB-65",
                                {{1, {-1, QStringLiteral("19.7"), 1}}, {2, typed("16")}, {4, typed("40")}},
                                {1}},
                      ScoreCase{"AllFive",
                                "CURB-65",
                                {{0, on()}, {1, typed("12")}, {2, typed("30")}, {3, on()}, {4, typed("65")}},
                                {5},
                                {u"Severe: hospital; ICU if 4 or 5 (Lim 2003)"}},
                      ScoreCase{"NoRate", "CURB-65", {{1, typed("8")}, {4, typed("70")}}, {std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// qSOFA items: 0 respiratory rate, 1 altered mentation, 2 systolic.
INSTANTIATE_TEST_SUITE_P(
    QSofa, Scores,
    ::testing::Values(
        ScoreCase{"WorkedExample",
                  "qSOFA",
                  {{0, typed("24")}, {2, typed("95")}},
                  {2},
                  {u"Higher risk of a poor outcome (Sepsis-3)"}},
        ScoreCase{"EdgesBelow",
                  "qSOFA",
                  {{0, typed("21")}, {2, typed("101")}},
                  {0},
                  {u"Below 2; not a screen on its own (SSC 2021)"}},
        ScoreCase{"EdgesMet",
                  "qSOFA",
                  {{0, typed("22")}, {1, on()}, {2, typed("100")}},
                  {3},
                  {u"Higher risk of a poor outcome (Sepsis-3)"}},
        ScoreCase{"SystolicOfNoPatient", "qSOFA", {{0, typed("22")}, {2, typed("400")}}, {std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// SOFA items: 0 P/F (mmHg; kPa unit 1), 1 respiratory support, 2 platelets, 3 bilirubin (mg/dl;
// umol/l unit 1), 4 MAP, 5 vasopressors, 6 GCS, 7 creatinine (mg/dl; umol/l unit 1), 8 urine output.
const std::vector<Given> kSofaNormal{{0, typed("400")}, {2, typed("150")}, {3, typed("1.1")},
                                     {4, typed("70")},  {5, picked(0)},    {6, typed("15")},
                                     {7, typed("1.1")}};
// Most rows change one organ of a patient who scores 0, so the sum is that organ's points. Nine
// items feed six organs: in EveryOrganAtItsWorst 6 x 4 = 24. Creatinine and urine share an organ
// and the worse one counts, so creatinine 5.0 (4) with urine 450 (3) gives 4, and either alone is
// enough. The P/F ratio needs support for 3 or 4 points: 99 scores 2 without it and 4 with it. In
// other units, 26.6 kPa is just under 200 mmHg, and bilirubin turns from 3 to 4 points between
// 205.2 and 205.3 umol/l.
INSTANTIATE_TEST_SUITE_P(
    Sofa, Scores,
    ::testing::Values(
        ScoreCase{"WorkedExample",
                  "SOFA",
                  {{0, typed("250")},
                   {2, typed("120")},
                   {3, typed("1.5")},
                   {4, typed("65")},
                   {5, picked(0)},
                   {6, typed("14")},
                   {7, typed("1.5")}},
                  {7},
                  {u"A rise of 2+ with infection: sepsis (Sepsis-3)"}},
        ScoreCase{"EveryOrganAtItsNormalEdge",
                  "SOFA",
                  kSofaNormal,
                  {0},
                  {u"Under 2; sepsis is a rise of 2 (Sepsis-3)"}},
        ScoreCase{"PfUnder100WithoutSupportScores2", "SOFA", with(kSofaNormal, {{0, typed("99")}}), {2}},
        ScoreCase{
            "PfUnder100WithSupportScores4", "SOFA", with(kSofaNormal, {{0, typed("99")}, {1, on()}}), {4}},
        ScoreCase{"Pf100WithSupportScores3", "SOFA", with(kSofaNormal, {{0, typed("100")}, {1, on()}}), {3}},
        ScoreCase{"Pf200WithSupportScores2", "SOFA", with(kSofaNormal, {{0, typed("200")}, {1, on()}}), {2}},
        ScoreCase{"PfInKpa", "SOFA", with(kSofaNormal, {{0, typedIn("26.6", 1)}, {1, on()}}), {3}},
        ScoreCase{
            "BilirubinTwelveInMicromolesScores4", "SOFA", with(kSofaNormal, {{3, typedIn("205.3", 1)}}), {4}},
        ScoreCase{
            "BilirubinJustUnderTwelveScores3", "SOFA", with(kSofaNormal, {{3, typedIn("205.2", 1)}}), {3}},
        ScoreCase{
            "VasopressorsOverAGoodMap", "SOFA", with(kSofaNormal, {{4, typed("80")}, {5, picked(3)}}), {4}},
        ScoreCase{"MapWithoutTheVasopressorListIsNoAnswer",
                  "SOFA",
                  with(kSofaNormal, {{5, picked(-1)}}),
                  {std::nullopt}},
        ScoreCase{"UrineWorseThanCreatinine", "SOFA", with(kSofaNormal, {{8, typed("199")}}), {4}},
        ScoreCase{"CreatinineWorseThanUrine",
                  "SOFA",
                  with(kSofaNormal, {{7, typed("5.0")}, {8, typed("450")}}),
                  {4}},
        ScoreCase{"UrineAloneAnswers", "SOFA", with(kSofaNormal, {{7, typed("")}, {8, typed("450")}}), {3}},
        ScoreCase{"NeitherRenalMeasure", "SOFA", with(kSofaNormal, {{7, typed("")}}), {std::nullopt}},
        ScoreCase{"CreatinineInMicromoles", "SOFA", with(kSofaNormal, {{7, typedIn("300", 1)}}), {2}},
        ScoreCase{"GcsNotWholeIsNoAnswer", "SOFA", with(kSofaNormal, {{6, typed("13.5")}}), {std::nullopt}},
        ScoreCase{"EveryOrganAtItsWorst",
                  "SOFA",
                  {{0, typed("50")},
                   {1, on()},
                   {2, typed("10")},
                   {3, typed("12")},
                   {4, typed("50")},
                   {5, picked(3)},
                   {6, typed("3")},
                   {7, typed("6")},
                   {8, typed("100")}},
                  {24}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Glasgow Coma Scale items: 0 eye, 1 verbal, 2 motor (each ending in "Not testable"), 3 pupils
// unreactive (neither, one, both, not testable). Sums: GCS, GCS-P.
INSTANTIATE_TEST_SUITE_P(
    Glasgow, Scores,
    ::testing::Values(ScoreCase{"WorkedExample",
                                "Glasgow Coma Scale",
                                {{0, picked(1)}, {1, picked(1)}, {2, picked(1)}, {3, picked(1)}},
                                {12, 11},
                                {u"Moderate head injury (9\u201312)"}},
                      ScoreCase{"Best",
                                "Glasgow Coma Scale",
                                {{0, picked(0)}, {1, picked(0)}, {2, picked(0)}, {3, picked(0)}},
                                {15, 15},
                                {u"Mild head injury (13\u201315)"}},
                      ScoreCase{"LowestAndBothPupils",
                                "Glasgow Coma Scale",
                                {{0, picked(3)}, {1, picked(4)}, {2, picked(5)}, {3, picked(2)}},
                                {3, 1},
                                {u"Severe head injury (3\u20138)"}},
                      ScoreCase{"EightIsSevere",
                                "Glasgow Coma Scale",
                                {{0, picked(2)}, {1, picked(3)}, {2, picked(2)}},
                                {8, std::nullopt},
                                {u"Severe head injury (3\u20138)"}},
                      ScoreCase{"NineIsModerate",
                                "Glasgow Coma Scale",
                                {{0, picked(2)}, {1, picked(2)}, {2, picked(2)}},
                                {9, std::nullopt},
                                {u"Moderate head injury (9\u201312)"}},
                      ScoreCase{"ThirteenIsMild",
                                "Glasgow Coma Scale",
                                {{0, picked(1)}, {1, picked(1)}, {2, picked(0)}, {3, picked(3)}},
                                {13, std::nullopt},
                                {u"Mild head injury (13\u201315)"}},
                      ScoreCase{"VerbalNotTestable",
                                "Glasgow Coma Scale",
                                {{0, picked(1)}, {1, picked(5)}, {2, picked(1)}, {3, picked(0)}},
                                {std::nullopt, std::nullopt}},
                      ScoreCase{"NothingPicked", "Glasgow Coma Scale", {}, {std::nullopt, std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// NEWS2 items: 0 respiratory rate, 1 SpO2 scale (1, 2), 2 SpO2, 3 air or oxygen, 4 systolic, 5 pulse,
// 6 consciousness, 7 temperature.
const std::vector<Given> kNewsNormal{{0, typed("16")},  {1, picked(0)},   {2, typed("97")}, {3, picked(0)},
                                     {4, typed("120")}, {5, typed("70")}, {6, picked(0)},   {7, typed("37")}};
// Rows built on the normal patient show the changed items' points only. The worked example adds
// rate 22 (2), SpO2 94 (1), oxygen (2), systolic 105 (1), pulse 95 (1) and temperature 38.5 (1) to
// 8. On scale 2 the oxygen answer counts twice over: as its own 2 points and in the choice of the
// SpO2 band. So 95 gives 0 on air but 2 + 2 = 4 on oxygen, and 88 on oxygen gives just the 2.
// FiveIsMediumWithOrWithoutAThree holds a 3 and still shows the category of its sum.
INSTANTIATE_TEST_SUITE_P(
    News2, Scores,
    ::testing::Values(
        ScoreCase{"WorkedExample",
                  "NEWS2",
                  {{0, typed("22")},
                   {1, picked(0)},
                   {2, typed("94")},
                   {3, picked(1)},
                   {4, typed("105")},
                   {5, typed("95")},
                   {6, picked(0)},
                   {7, typed("38.5")}},
                  {8},
                  {u"High: emergency response (RCP 2017)"}},
        ScoreCase{"Normal", "NEWS2", kNewsNormal, {0}, {u"Low: ward-based response (RCP 2017)"}},
        ScoreCase{"ThreeInOneParameterIsLowMedium",
                  "NEWS2",
                  with(kNewsNormal, {{6, picked(1)}}),
                  {3},
                  {u"Low\u2013medium: 3 in one: urgent ward review (RCP)"}},
        ScoreCase{"FourFromSmallPointsIsLow",
                  "NEWS2",
                  with(kNewsNormal, {{0, typed("21")}, {2, typed("95")}, {7, typed("38.1")}}),
                  {4},
                  {u"Low: ward-based response (RCP 2017)"}},
        ScoreCase{"FiveIsMediumWithOrWithoutAThree",
                  "NEWS2",
                  with(kNewsNormal, {{0, typed("8")}, {3, picked(1)}}),
                  {5},
                  {u"Medium: urgent response (RCP 2017)"}},
        ScoreCase{"SevenIsHigh",
                  "NEWS2",
                  with(kNewsNormal, {{4, typed("90")}, {5, typed("131")}, {7, typed("36")}}),
                  {7},
                  {u"High: emergency response (RCP 2017)"}},
        ScoreCase{"Scale2OnAirAt95ScoresNothing",
                  "NEWS2",
                  with(kNewsNormal, {{1, picked(1)}, {2, typed("95")}}),
                  {0}},
        ScoreCase{"Scale2OnOxygenAt95",
                  "NEWS2",
                  with(kNewsNormal, {{1, picked(1)}, {2, typed("95")}, {3, picked(1)}}),
                  {4}},
        ScoreCase{"Scale2OnOxygenAt97",
                  "NEWS2",
                  with(kNewsNormal, {{1, picked(1)}, {2, typed("97")}, {3, picked(1)}}),
                  {5}},
        ScoreCase{"Scale2TargetScoresNothingOnOxygen",
                  "NEWS2",
                  with(kNewsNormal, {{1, picked(1)}, {2, typed("88")}, {3, picked(1)}}),
                  {2}},
        ScoreCase{"Scale2At83", "NEWS2", with(kNewsNormal, {{1, picked(1)}, {2, typed("83")}}), {3}},
        ScoreCase{"NoScalePicked", "NEWS2", with(kNewsNormal, {{1, picked(-1)}}), {std::nullopt}},
        ScoreCase{"Largest",
                  "NEWS2",
                  {{0, typed("25")},
                   {1, picked(0)},
                   {2, typed("91")},
                   {3, picked(1)},
                   {4, typed("220")},
                   {5, typed("40")},
                   {6, picked(4)},
                   {7, typed("35")}},
                  {20},
                  {u"High: emergency response (RCP 2017)"}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Child-Pugh items: 0 bilirubin (mg/dl; umol/l unit 1), 1 albumin (g/dl; g/l unit 1), 2 INR,
// 3 ascites, 4 encephalopathy.
INSTANTIATE_TEST_SUITE_P(
    ChildPugh, Scores,
    ::testing::Values(
        ScoreCase{"WorkedExample",
                  "Child-Pugh",
                  {{0, typed("2.5")}, {1, typed("3.0")}, {2, typed("1.5")}, {3, picked(1)}, {4, picked(0)}},
                  {8},
                  {u"Class B (Pugh 1973)"}},
        ScoreCase{"Least",
                  "Child-Pugh",
                  {{0, typed("1.9")}, {1, typed("3.6")}, {2, typed("1.69")}, {3, picked(0)}, {4, picked(0)}},
                  {5},
                  {u"Class A (Pugh 1973)"}},
        ScoreCase{"SixIsA",
                  "Child-Pugh",
                  {{0, typed("2")}, {1, typed("3.51")}, {2, typed("1.2")}, {3, picked(0)}, {4, picked(0)}},
                  {6},
                  {u"Class A (Pugh 1973)"}},
        ScoreCase{"SevenIsB",
                  "Child-Pugh",
                  {{0, typed("3")}, {1, typed("3.5")}, {2, typed("1.2")}, {3, picked(0)}, {4, picked(0)}},
                  {7},
                  {u"Class B (Pugh 1973)"}},
        ScoreCase{"TenIsC",
                  "Child-Pugh",
                  {{0, typedIn("51.4", 1)},
                   {1, typedIn("28", 1)},
                   {2, typed("2.3")},
                   {3, picked(1)},
                   {4, picked(0)}},
                  {10},
                  {u"Class C (Pugh 1973)"}},
        ScoreCase{"BilirubinThreeInMicromolesScores2",
                  "Child-Pugh",
                  {{0, typedIn("51.3", 1)}, {1, typed("4")}, {2, typed("1")}, {3, picked(0)}, {4, picked(0)}},
                  {6}},
        ScoreCase{"Most",
                  "Child-Pugh",
                  {{0, typed("3.1")}, {1, typed("2.79")}, {2, typed("2.31")}, {3, picked(2)}, {4, picked(2)}},
                  {15},
                  {u"Class C (Pugh 1973)"}},
        ScoreCase{"AscitesNotPicked",
                  "Child-Pugh",
                  {{0, typed("2.5")}, {1, typed("3.0")}, {2, typed("1.5")}, {4, picked(0)}},
                  {std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// MELD 3.0 items: 0 bilirubin (mg/dl; umol/l unit 1), 1 sodium, 2 INR, 3 creatinine (mg/dl; umol/l
// unit 1), 4 albumin (g/dl; g/l unit 1), 5 sex (male, female, aged 12-17), 6 dialysis. Sums: MELD 3.0,
// MELD-Na.
INSTANTIATE_TEST_SUITE_P(
    Meld, Scores,
    ::testing::Values(
        ScoreCase{"WorkedExample",
                  "MELD 3.0",
                  {{0, typed("3.0")},
                   {1, typed("130")},
                   {2, typed("2.0")},
                   {3, typed("1.5")},
                   {4, typed("2.5")},
                   {5, picked(0)}},
                  {27, 26}},
        ScoreCase{"WorkedExampleInMicromolesAndGramsPerLitre",
                  "MELD 3.0",
                  {{0, typedIn("51.312", 1)},
                   {1, typed("130")},
                   {2, typed("2.0")},
                   {3, typedIn("132.6", 1)},
                   {4, typedIn("25", 1)},
                   {5, picked(0)}},
                  {27, 26}},
        // 28.16: the female term, which OPTN gives every candidate aged 12 to 17 as well.
        ScoreCase{"Woman",
                  "MELD 3.0",
                  {{0, typed("3.0")},
                   {1, typed("130")},
                   {2, typed("2.0")},
                   {3, typed("1.5")},
                   {4, typed("2.5")},
                   {5, picked(1)}},
                  {28, 26}},
        ScoreCase{"AgedTwelveToSeventeen",
                  "MELD 3.0",
                  {{0, typed("3.0")},
                   {1, typed("130")},
                   {2, typed("2.0")},
                   {3, typed("1.5")},
                   {4, typed("2.5")},
                   {5, picked(2)}},
                  {28, 26}},
        // MELD(i) 11: no sodium term, even at 125.
        ScoreCase{"OptnBoundary",
                  "MELD 3.0",
                  {{0, typed("1.0")},
                   {1, typed("125")},
                   {2, typed("1.55")},
                   {3, typed("1.0")},
                   {4, typed("3.5")},
                   {5, picked(0)}},
                  {20, 11}},
        // Creatinine 3.0 for MELD 3.0 and 4.0 for MELD-Na, whatever was typed.
        ScoreCase{"Dialysis",
                  "MELD 3.0",
                  {{0, typed("1")},
                   {1, typed("130")},
                   {2, typed("1.2")},
                   {3, typed("1.0")},
                   {4, typed("3.0")},
                   {5, picked(0)},
                   {6, on()}},
                  {26, 26}},
        ScoreCase{"AllBelowTheirBounds",
                  "MELD 3.0",
                  {{0, typed("0.5")},
                   {1, typed("145")},
                   {2, typed("0.9")},
                   {3, typed("0.6")},
                   {4, typed("4.0")},
                   {5, picked(0)}},
                  {6, 6}},
        ScoreCase{"OverTheAllocationCap",
                  "MELD 3.0",
                  {{0, typed("20")},
                   {1, typed("120")},
                   {2, typed("4")},
                   {3, typed("5")},
                   {4, typed("1.0")},
                   {5, picked(0)}},
                  {45, 44},
                  {u"Allocation uses 40 (OPTN)", u"Allocation uses 40 (OPTN)"}},
        ScoreCase{"MeldNaNeedsNeitherAlbuminNorSex",
                  "MELD 3.0",
                  {{0, typed("3.0")}, {1, typed("130")}, {2, typed("2.0")}, {3, typed("1.5")}},
                  {std::nullopt, 26}},
        ScoreCase{
            "NoInr",
            "MELD 3.0",
            {{0, typed("3.0")}, {1, typed("130")}, {3, typed("1.5")}, {4, typed("2.5")}, {5, picked(0)}},
            {std::nullopt, std::nullopt}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// One item's points at the edges of its bands, the other answers as given (a scale, a unit).
struct BandCase {
    // An underscore stands for the decimal point, which a test name may not hold:
    // NewsTemperature35_1 is 35.1.
    const char* name;
    const char* score;
    // Position in the definition's items, counted as in the lists above the sum tables.
    int item;
    // The value at the edge. It is given to score::PointsOf directly and also stored among the
    // answers, so both views of the item agree.
    Answer answer;
    // Points of this item alone. std::nullopt means the answer gives none, because the number is
    // impossible, such as a GCS of 2, or because a choice that selects the band is missing; 0 is a
    // valid score.
    std::optional<double> points;
    // Only needed where an item's bands hang on another answer, as SpO2 depends on the scale; the
    // default leaves the others unanswered.
    std::vector<Given> others{};
};

// Tests single items below the level of the sums, so that an edge can be checked without a
// complete patient around it. A failure here points at one band, whereas in Scores it could come
// from any counted item.
class ItemBands : public ::testing::TestWithParam<BandCase> {};

// Asks for the points of one item with nothing else answered except what the row lists. No sum is
// formed, so unanswered items do not get in the way.
TEST_P(ItemBands, PointsAreThoseOfThePaper)
{
    const BandCase& c = GetParam();
    const score::Definition* definition = score::FindScore(QString::fromUtf8(c.score));
    // Stops at an unknown score name, since the items are read through this pointer next.
    ASSERT_NE(definition, nullptr);
    // Unlike in the sum test, boxes are not set to 0 here: the table asks about numbers, and just
    // the answers in others are meant to have a say.
    std::vector<Answer> answers(definition->items.size());
    // Supplies the choices that select the item's bands, before the item's own answer goes in.
    for (const Given& g : c.others)
        answers[std::size_t(g.item)] = g.answer;
    // Written last, so the tested answer stands even if others were to name the same item.
    answers[std::size_t(c.item)] = c.answer;
    // The item's own answer is passed beside the full list, which is where the bands look up a
    // scale or oxygen. SpO2 95 shows the need for it: 1 point with kScale1, no points at all when
    // no scale is picked.
    EXPECT_EQ(score::PointsOf(definition->items[std::size_t(c.item)], c.answer, answers), c.points);
}

// SpO2 scale 1, breathing air. With it SpO2 falls from 0 points at 96 to 3 at 91.
const std::vector<Given> kScale1{{1, picked(0)}, {3, picked(0)}};
// SpO2 scale 2 on oxygen, the pairing in which a high saturation scores too: 92 gives 0, 93 gives
// 1 and 96 gives 2, while low values score on the other side, 87 with 1 and 84 with 2.
const std::vector<Given> kScale2Oxygen{{1, picked(1)}, {3, picked(1)}};

INSTANTIATE_TEST_SUITE_P(
    Edges, ItemBands,
    ::testing::Values(
        // NEWS2, whole numbers as the chart reads them.
        BandCase{"NewsRate8", "NEWS2", 0, typed("8"), 3}, BandCase{"NewsRate9", "NEWS2", 0, typed("9"), 1},
        BandCase{"NewsRate11", "NEWS2", 0, typed("11"), 1},
        BandCase{"NewsRate12", "NEWS2", 0, typed("12"), 0},
        BandCase{"NewsRate20", "NEWS2", 0, typed("20"), 0},
        BandCase{"NewsRate21", "NEWS2", 0, typed("21"), 2},
        BandCase{"NewsRate24", "NEWS2", 0, typed("24"), 2},
        BandCase{"NewsRate25", "NEWS2", 0, typed("25"), 3},
        BandCase{"NewsSpO2At91", "NEWS2", 2, typed("91"), 3, kScale1},
        BandCase{"NewsSpO2At92", "NEWS2", 2, typed("92"), 2, kScale1},
        BandCase{"NewsSpO2At93", "NEWS2", 2, typed("93"), 2, kScale1},
        BandCase{"NewsSpO2At94", "NEWS2", 2, typed("94"), 1, kScale1},
        BandCase{"NewsSpO2At95", "NEWS2", 2, typed("95"), 1, kScale1},
        BandCase{"NewsSpO2At96", "NEWS2", 2, typed("96"), 0, kScale1},
        BandCase{"NewsSpO2At101", "NEWS2", 2, typed("101"), std::nullopt, kScale1},
        BandCase{"NewsScale2At84", "NEWS2", 2, typed("84"), 2, kScale2Oxygen},
        BandCase{"NewsScale2At86", "NEWS2", 2, typed("86"), 1, kScale2Oxygen},
        BandCase{"NewsScale2At87", "NEWS2", 2, typed("87"), 1, kScale2Oxygen},
        BandCase{"NewsScale2At92", "NEWS2", 2, typed("92"), 0, kScale2Oxygen},
        BandCase{"NewsScale2At93OnOxygen", "NEWS2", 2, typed("93"), 1, kScale2Oxygen},
        BandCase{"NewsScale2At96OnOxygen", "NEWS2", 2, typed("96"), 2, kScale2Oxygen},
        BandCase{"NewsSpO2WithoutAScale", "NEWS2", 2, typed("95"), std::nullopt},
        BandCase{"NewsSystolic90", "NEWS2", 4, typed("90"), 3},
        BandCase{"NewsSystolic91", "NEWS2", 4, typed("91"), 2},
        BandCase{"NewsSystolic100", "NEWS2", 4, typed("100"), 2},
        BandCase{"NewsSystolic101", "NEWS2", 4, typed("101"), 1},
        BandCase{"NewsSystolic110", "NEWS2", 4, typed("110"), 1},
        BandCase{"NewsSystolic111", "NEWS2", 4, typed("111"), 0},
        BandCase{"NewsSystolic219", "NEWS2", 4, typed("219"), 0},
        BandCase{"NewsSystolic220", "NEWS2", 4, typed("220"), 3},
        BandCase{"NewsPulse40", "NEWS2", 5, typed("40"), 3},
        BandCase{"NewsPulse41", "NEWS2", 5, typed("41"), 1},
        BandCase{"NewsPulse50", "NEWS2", 5, typed("50"), 1},
        BandCase{"NewsPulse51", "NEWS2", 5, typed("51"), 0},
        BandCase{"NewsPulse90", "NEWS2", 5, typed("90"), 0},
        BandCase{"NewsPulse91", "NEWS2", 5, typed("91"), 1},
        BandCase{"NewsPulse110", "NEWS2", 5, typed("110"), 1},
        BandCase{"NewsPulse111", "NEWS2", 5, typed("111"), 2},
        BandCase{"NewsPulse130", "NEWS2", 5, typed("130"), 2},
        BandCase{"NewsPulse131", "NEWS2", 5, typed("131"), 3},
        BandCase{"NewsTemperature35", "NEWS2", 7, typed("35.0"), 3},
        BandCase{"NewsTemperature35_1", "NEWS2", 7, typed("35.1"), 1},
        BandCase{"NewsTemperature36", "NEWS2", 7, typed("36.0"), 1},
        BandCase{"NewsTemperature36_1", "NEWS2", 7, typed("36.1"), 0},
        BandCase{"NewsTemperature38", "NEWS2", 7, typed("38.0"), 0},
        BandCase{"NewsTemperature38_1", "NEWS2", 7, typed("38.1"), 1},
        BandCase{"NewsTemperature39", "NEWS2", 7, typed("39.0"), 1},
        BandCase{"NewsTemperature39_1", "NEWS2", 7, typed("39.1"), 2},
        // SOFA, in mg/dl and 10^9/l.
        BandCase{"SofaPlatelets150", "SOFA", 2, typed("150"), 0},
        BandCase{"SofaPlatelets149", "SOFA", 2, typed("149"), 1},
        BandCase{"SofaPlatelets100", "SOFA", 2, typed("100"), 1},
        BandCase{"SofaPlatelets99", "SOFA", 2, typed("99"), 2},
        BandCase{"SofaPlatelets50", "SOFA", 2, typed("50"), 2},
        BandCase{"SofaPlatelets49", "SOFA", 2, typed("49"), 3},
        BandCase{"SofaPlatelets20", "SOFA", 2, typed("20"), 3},
        BandCase{"SofaPlatelets19", "SOFA", 2, typed("19"), 4},
        BandCase{"SofaBilirubin1_2", "SOFA", 3, typed("1.2"), 1},
        BandCase{"SofaBilirubin1_9", "SOFA", 3, typed("1.9"), 1},
        BandCase{"SofaBilirubin2", "SOFA", 3, typed("2.0"), 2},
        BandCase{"SofaBilirubin5_9", "SOFA", 3, typed("5.9"), 2},
        BandCase{"SofaBilirubin6", "SOFA", 3, typed("6.0"), 3},
        BandCase{"SofaBilirubin11_9", "SOFA", 3, typed("11.9"), 3},
        BandCase{"SofaBilirubin12", "SOFA", 3, typed("12.0"), 4},
        BandCase{"SofaMap69", "SOFA", 4, typed("69.9"), 1}, BandCase{"SofaMap70", "SOFA", 4, typed("70"), 0},
        BandCase{"SofaGcs13", "SOFA", 6, typed("13"), 1}, BandCase{"SofaGcs12", "SOFA", 6, typed("12"), 2},
        BandCase{"SofaGcs10", "SOFA", 6, typed("10"), 2}, BandCase{"SofaGcs9", "SOFA", 6, typed("9"), 3},
        BandCase{"SofaGcs6", "SOFA", 6, typed("6"), 3}, BandCase{"SofaGcs5", "SOFA", 6, typed("5"), 4},
        BandCase{"SofaGcs2", "SOFA", 6, typed("2"), std::nullopt},
        BandCase{"SofaCreatinine1_2", "SOFA", 7, typed("1.2"), 1},
        BandCase{"SofaCreatinine2", "SOFA", 7, typed("2.0"), 2},
        BandCase{"SofaCreatinine3_4", "SOFA", 7, typed("3.4"), 2},
        BandCase{"SofaCreatinine3_5", "SOFA", 7, typed("3.5"), 3},
        BandCase{"SofaCreatinine4_9", "SOFA", 7, typed("4.9"), 3},
        BandCase{"SofaCreatinine5", "SOFA", 7, typed("5.0"), 4},
        BandCase{"SofaCreatinine110Micromoles", "SOFA", 7, typedIn("110", 1), 1},
        BandCase{"SofaUrine200", "SOFA", 8, typed("200"), 3},
        BandCase{"SofaUrine499", "SOFA", 8, typed("499"), 3},
        BandCase{"SofaUrine500", "SOFA", 8, typed("500"), 0},
        // Child-Pugh.
        BandCase{"PughBilirubin1_99", "Child-Pugh", 0, typed("1.99"), 1},
        BandCase{"PughBilirubin2", "Child-Pugh", 0, typed("2"), 2},
        BandCase{"PughBilirubin3", "Child-Pugh", 0, typed("3"), 2},
        BandCase{"PughBilirubin3_01", "Child-Pugh", 0, typed("3.01"), 3},
        BandCase{"PughAlbumin3_5", "Child-Pugh", 1, typed("3.5"), 2},
        BandCase{"PughAlbumin2_8", "Child-Pugh", 1, typed("2.8"), 2},
        BandCase{"PughAlbumin2_79", "Child-Pugh", 1, typed("2.79"), 3},
        BandCase{"PughAlbumin35GramsPerLitre", "Child-Pugh", 1, typedIn("35", 1), 2},
        BandCase{"PughInr1_7", "Child-Pugh", 2, typed("1.7"), 2},
        BandCase{"PughInr2_3", "Child-Pugh", 2, typed("2.3"), 2},
        BandCase{"PughInr0", "Child-Pugh", 2, typed("0"), std::nullopt}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

// The working says why a sum is missing: an impossible number, the list a band waits for, the pair
// of measures of which neither is given.
struct WhyCase {
    // Names the reason for the missing sum; unique within the single table that uses this type.
    const char* name;
    // Catalogue name for the lookup. The expected line names the sum, not the score, though in
    // these rows the two read the same.
    const char* score;
    // Answers with exactly one thing wrong or missing for the sum the row looks at, so that there
    // is one reason to report.
    std::vector<Given> given;
    // The complete line, with its "No" and its full stop, since it is compared with entire lines
    // of the working and not searched for inside them.
    const char16_t* line;
};

// Covers the wording that goes with a withheld sum. That the sum itself is withheld is checked in
// Scores, for instance by NoScalePicked and NeitherRenalMeasure.
class NoSum : public ::testing::TestWithParam<WhyCase> {};

// Prepares the answers as the sum test does, but lets score::Sums write its working and looks for
// the explanation there.
TEST_P(NoSum, TheWorkingSaysWhy)
{
    const WhyCase& c = GetParam();
    const score::Definition* definition = score::FindScore(QString::fromUtf8(c.score));
    // The definition is needed to size and fill the answers, so an unknown name ends the test.
    ASSERT_NE(definition, nullptr);
    std::vector<Answer> answers(definition->items.size());
    // Unticked boxes must count as answered here too; otherwise a box could be named as the
    // missing answer in place of the item the row is about.
    for (std::size_t k = 0; k < answers.size(); ++k)
        if (definition->items[k].kind == score::Item::Kind::Check)
            answers[k] = {0};
    // Comes after the boxes for the same reason as in the sum test, and keeps the order in which
    // with() lets a later answer win.
    for (const Given& g : c.given)
        answers[std::size_t(g.item)] = g.answer;
    // Starts empty for each row, so a line found in it comes from this call.
    Working w;
    // The returned sums are left aside; the call is made for what it writes into the working.
    score::Sums(*definition, answers, &w);
    // Other lines may be present, such as points of the items that were answered or a reason for a
    // second sum, so the test asks whether the line is there and not where. On a failure the whole
    // working is printed, joined by bars, which shows the wording actually used.
    EXPECT_TRUE(w.lines().contains(QString::fromUtf16(c.line)))
        << w.lines().join(QLatin1Char('|')).toStdString();
}

// Each row stands for a different kind of reason. Creatinine 80 mg/dl can be read as a number but
// lies outside what is accepted, so the line repeats the value with its unit. In the NEWS2 row
// SpO2 is typed but its scale is not picked, and the line names the scale, which is what the user
// has to supply. With creatinine blank and urine never given, the line names both, since either
// would do. The last row keeps the blood pressure and lacks just the vasopressor choice.
INSTANTIATE_TEST_SUITE_P(
    Scores, NoSum,
    ::testing::Values(WhyCase{"ImpossibleCreatinine",
                              "MELD 3.0",
                              {{0, typed("3")},
                               {1, typed("130")},
                               {2, typed("2")},
                               {3, typed("80")},
                               {4, typed("2.5")},
                               {5, picked(0)}},
                              u"No MELD 3.0: Creatinine 80 mg/dl is not possible."},
                      WhyCase{"SpO2WaitsForItsScale", "NEWS2", with(kNewsNormal, {{1, picked(-1)}}),
                              u"No NEWS2: SpO2 scale is not answered."},
                      WhyCase{"NeitherRenalMeasure", "SOFA", with(kSofaNormal, {{7, typed("")}}),
                              u"No SOFA: Creatinine or Urine output is not answered."},
                      WhyCase{"VasopressorsNotPicked", "SOFA", with(kSofaNormal, {{5, picked(-1)}}),
                              u"No SOFA: Vasopressors is not answered."}),
    [](const ::testing::TestParamInfo<WhyCase>& info) { return std::string(info.param.name); });

} // namespace
