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
        const std::optional<Category> category = score::CategoryOf(definition->sums[s], *sums[s]);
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
                  {u"Man: consider anticoagulation; woman: low risk (ESC 2020)",
                   u"Low risk: no anticoagulation for this score (ESC 2024)"}},
        ScoreCase{"AgeSixtyFive",
                  "CHA2DS2-VASc",
                  {{2, typed("65")}, {6, picked(0)}},
                  {1, 1},
                  {u"Man: consider anticoagulation; woman: low risk (ESC 2020)",
                   u"Anticoagulation to be considered (ESC 2024)"}},
        ScoreCase{"AgeJustUnderSeventyFive", "CHA2DS2-VASc", {{2, typed("74.9")}, {6, picked(0)}}, {1, 1}},
        ScoreCase{"AgeSeventyFive",
                  "CHA2DS2-VASc",
                  {{2, typed("75")}, {6, picked(0)}},
                  {2, 2},
                  {u"Man: anticoagulation recommended; woman: consider it (ESC 2020)",
                   u"Anticoagulation recommended (ESC 2024)"}},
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

} // namespace
