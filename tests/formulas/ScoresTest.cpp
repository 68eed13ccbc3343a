// The catalogue's point scores, each as the paper counts it: a table of cases per score through its
// band edges and its largest sum, and the category each sum then shows.
#include "formulas/Scores.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using score::Answer;

struct Given {
    int item;
    Answer answer;
};

struct ScoreCase {
    const char* name;  // the case, for the test's name
    const char* score; // the catalogue name
    std::vector<Given> given;
    std::vector<std::optional<double>> sums;
    std::vector<const char16_t*> categories{}; // of each sum; empty: not checked
};

Answer on()
{
    return {1};
}
Answer picked(int entry)
{
    return {entry};
}
Answer typed(const char* text)
{
    return {-1, QString::fromUtf8(text)};
}

class Scores : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scores, SumAndCategoryAreThoseOfThePaper)
{
    const ScoreCase& c = GetParam();
    const score::Definition* definition = score::FindScore(QString::fromUtf8(c.score));
    ASSERT_NE(definition, nullptr) << c.score;
    std::vector<Answer> answers(definition->items.size());
    for (std::size_t k = 0; k < answers.size(); ++k)
        if (definition->items[k].kind == score::Item::Kind::Check)
            answers[k] = {0};
    for (const Given& g : c.given) {
        ASSERT_LT(std::size_t(g.item), answers.size());
        answers[std::size_t(g.item)] = g.answer;
    }
    const std::vector<std::optional<double>> sums = score::Sums(*definition, answers, nullptr);
    EXPECT_EQ(sums, c.sums);
    for (std::size_t s = 0; s < c.categories.size() && s < sums.size(); ++s) {
        ASSERT_TRUE(sums[s].has_value());
        const std::optional<Category> category = score::CategoryOf(definition->sums[s], *sums[s], answers);
        ASSERT_TRUE(category.has_value()) << "sum " << s;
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

} // namespace
