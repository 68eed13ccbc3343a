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
INSTANTIATE_TEST_SUITE_P(
    HasBled, Scores,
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
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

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

} // namespace
