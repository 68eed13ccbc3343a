// The score kind's arithmetic: points of each kind of item, the sum only once every item is
// answered, the categories of the sum and the working.
#include "formulas/Score.h"
#include "tests/common/TestSupport.h"
#include "tests/formulas/TestScore.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using score::Answer;

// Every item answered: nothing ticked, age 60 (0 points), male.
std::vector<Answer> baseline()
{
    std::vector<Answer> a(testscore::definition().items.size(), Answer{0});
    a[testscore::Age] = {-1, QStringLiteral("60")};
    a[testscore::Sex] = {0};
    return a;
}

struct SumRow {
    const char* name;
    int item;
    Answer answer;
    std::optional<int> sum;
};

class ScoreSum : public ::testing::TestWithParam<SumRow> {};

TEST_P(ScoreSum, AddsThePointsOfEveryAnswer)
{
    std::vector<Answer> answers = baseline();
    answers[std::size_t(GetParam().item)] = GetParam().answer;
    EXPECT_EQ(score::Sum(testscore::definition(), answers, nullptr), GetParam().sum);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ScoreSum,
    ::testing::Values(SumRow{"Baseline", testscore::Hypertension, {0}, 0},
                      SumRow{"TickedBox", testscore::Hypertension, {1}, 1},
                      SumRow{"BoxOfTwo", testscore::Stroke, {1}, 2},
                      SumRow{"NegativePoints", testscore::LastItem, {1}, -1},
                      SumRow{"PickedEntry", testscore::Sex, {1}, 1},
                      SumRow{"NoPick", testscore::Sex, {-1}, std::nullopt},
                      SumRow{"PickOutsideTheList", testscore::Sex, {2}, std::nullopt},
                      SumRow{"BandLowerEdge", testscore::Age, {-1, QStringLiteral("65")}, 1},
                      SumRow{"BandUpperEdge", testscore::Age, {-1, QStringLiteral("74.9")}, 1},
                      SumRow{"NextBand", testscore::Age, {-1, QStringLiteral("75")}, 2},
                      SumRow{"DecimalComma", testscore::Age, {-1, QStringLiteral("80,5")}, 2},
                      SumRow{"EmptyNumber", testscore::Age, {-1, QString()}, std::nullopt},
                      SumRow{"NotANumber", testscore::Age, {-1, QStringLiteral("72 y")}, std::nullopt},
                      SumRow{"OutsideEveryBand", testscore::Age, {-1, QStringLiteral("140")}, std::nullopt},
                      SumRow{"BelowEveryBand", testscore::Age, {-1, QStringLiteral("-1")}, std::nullopt}),
    [](const ::testing::TestParamInfo<SumRow>& info) { return std::string(info.param.name); });

TEST(Score, WorkingNamesEachItemThatScoresAndTheSum)
{
    std::vector<Answer> answers = baseline();
    answers[testscore::Hypertension] = {1};
    answers[testscore::Age] = {-1, QStringLiteral(" 72 ")};
    answers[testscore::Sex] = {1};
    Working w;
    EXPECT_EQ(score::Sum(testscore::definition(), answers, &w), 3);
    EXPECT_EQ(w.lines(),
              (QStringList{QStringLiteral("Hypertension +1"), QStringLiteral("Age 72 years +1"),
                           QStringLiteral("Sex: Female +1"), QStringLiteral("Result: Score = 3")}));
}

TEST(Score, WorkingNamesTheFirstUnansweredItem)
{
    std::vector<Answer> answers = baseline();
    answers[testscore::Sex] = {-1};
    Working w;
    EXPECT_EQ(score::Sum(testscore::definition(), answers, &w), std::nullopt);
    ASSERT_FALSE(w.lines().isEmpty());
    EXPECT_EQ(w.lines().back(), QStringLiteral("No result: Sex is not answered."));
}

TEST(Score, CategoriesCoverTheirSumsBothEndsIncluded)
{
    const score::Definition& d = testscore::definition();
    EXPECT_EQ(score::CategoryOf(d, 0)->text, QStringLiteral("Low (test table)"));
    EXPECT_EQ(score::CategoryOf(d, 1)->text, QStringLiteral("Moderate (test table)"));
    EXPECT_EQ(score::CategoryOf(d, 2)->text, QStringLiteral("High (test table)"));
    EXPECT_EQ(score::CategoryOf(d, 99)->severity, Severity::Abnormal);
    EXPECT_EQ(score::CategoryOf(d, -1), std::nullopt);
    EXPECT_EQ(score::CategoryOf(d, 100), std::nullopt);
}

} // namespace
