// The score kind's arithmetic: points of each kind of item, each sum only once every item it counts
// is answered, the categories of a sum and the working.
#include "formulas/Score.h"
#include "tests/common/TestSupport.h"
#include "tests/formulas/TestScore.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using score::Answer;
using Sums = std::vector<std::optional<double>>;

// Every item answered: nothing ticked, age 60 (0 points), male, alert, urea 5 mmol/l.
std::vector<Answer> baseline()
{
    // Answer{0} reads as an unticked box or as the first entry of a list, so one fill answers both
    // sorts of item. The two number items are overwritten next, since a typed number goes with
    // pick -1 and its text.
    std::vector<Answer> a(testscore::definition().items.size(), Answer{0});
    a[testscore::Age] = {-1, QStringLiteral("60")};
    a[testscore::Urea] = {-1, QStringLiteral("5")};
    return a;
}

// One changed answer on top of baseline() and both sums it should give. The baseline sums are 0
// and 0, so a row's expected sums are the points of the changed item alone.
struct SumRow {
    // Becomes the test's name, so it must be unique in the table and keep to letters, digits and
    // underscores.
    const char* name;
    int item;
    Answer answer;
    Sums sums; // the score, the score without sex
};

class ScoreSums : public ::testing::TestWithParam<SumRow> {};

TEST_P(ScoreSums, AddTheirItemsOnceEachIsAnswered)
{
    std::vector<Answer> answers = baseline();
    // The Baseline row writes back the value the item already has, which leaves baseline() itself
    // under test.
    answers[std::size_t(GetParam().item)] = GetParam().answer;
    // score::Sums is the function under test; the bare Sums in the table is the alias for its
    // result. The null third argument asks for no working.
    EXPECT_EQ(score::Sums(testscore::definition(), answers, nullptr), GetParam().sums);
}

// Stands for a withheld sum, which differs from a sum of 0.
const std::nullopt_t none = std::nullopt;

// The Age rows fix which band owns a shared edge: 74.9 scores 1 and 75 scores 2, while the last
// band includes its end, so 130 scores 2 and 131 has no band. The urea rows with unit 1 are
// converted before the bands apply: 42 mg/dl is 6.993 mmol/l and scores 0, 43 is 7.1595 and scores
// 1.
INSTANTIATE_TEST_SUITE_P(
    Answers, ScoreSums,
    ::testing::Values(
        SumRow{"Baseline", testscore::Hypertension, {0}, {0.0, 0.0}},
        SumRow{"TickedBox", testscore::Hypertension, {1}, {1.0, 1.0}},
        SumRow{"BoxOfTwo", testscore::Stroke, {1}, {2.0, 2.0}},
        SumRow{"HalfPoints", testscore::HalfPoint, {1}, {1.5, 1.5}},
        SumRow{"NegativePoints", testscore::LastItem, {1}, {-1.0, -1.0}},
        SumRow{"PickedEntry", testscore::Sex, {1}, {1.0, 0.0}},
        SumRow{"NoPickWithholdsOnlyTheSumsThatCountIt", testscore::Sex, {-1}, {none, 0.0}},
        SumRow{"EntryWithoutPoints", testscore::Alertness, {2}, {none, none}},
        SumRow{"PickOutsideTheList", testscore::Alertness, {3}, {none, none}},
        SumRow{"BandLowerEdge", testscore::Age, {-1, QStringLiteral("65")}, {1.0, 1.0}},
        SumRow{"BandBelowItsUpperEdge", testscore::Age, {-1, QStringLiteral("74.9")}, {1.0, 1.0}},
        SumRow{"NextBand", testscore::Age, {-1, QStringLiteral("75")}, {2.0, 2.0}},
        SumRow{"UpperEdgeIncluded", testscore::Age, {-1, QStringLiteral("130")}, {2.0, 2.0}},
        SumRow{"DecimalComma", testscore::Age, {-1, QStringLiteral("80,5")}, {2.0, 2.0}},
        SumRow{"EmptyNumber", testscore::Age, {-1, QString()}, {none, none}},
        SumRow{"NotANumber", testscore::Age, {-1, QStringLiteral("72 y")}, {none, none}},
        SumRow{"OutsideEveryBand", testscore::Age, {-1, QStringLiteral("131")}, {none, none}},
        SumRow{"BelowEveryBand", testscore::Age, {-1, QStringLiteral("-1")}, {none, none}},
        SumRow{"UpperEdgeOfAClosedBand", testscore::Urea, {-1, QStringLiteral("7")}, {0.0, 0.0}},
        SumRow{"AboveAnOpenLowerEdge", testscore::Urea, {-1, QStringLiteral("7.01")}, {1.0, 1.0}},
        SumRow{"OtherUnitBelowTheEdge", testscore::Urea, {-1, QStringLiteral("42"), 1}, {0.0, 0.0}},
        SumRow{"OtherUnitAboveTheEdge", testscore::Urea, {-1, QStringLiteral("43"), 1}, {1.0, 1.0}},
        SumRow{"UnitOutsideTheList", testscore::Urea, {-1, QStringLiteral("5"), 2}, {none, none}}),
    [](const ::testing::TestParamInfo<SumRow>& info) { return std::string(info.param.name); });

// Hypertension 1, age 72 1, female 1 and the half point item 1.5 make 4.5; leaving out sex gives
// 3.5.
TEST(Score, WorkingNamesEachItemThatScoresEachSumAndTheSource)
{
    std::vector<Answer> answers = baseline();
    answers[testscore::Hypertension] = {1};
    // The blanks around the number must not spoil it, and the working shows it without them.
    answers[testscore::Age] = {-1, QStringLiteral(" 72 ")};
    answers[testscore::Sex] = {1};
    answers[testscore::HalfPoint] = {1};
    Working w;
    EXPECT_EQ(score::Sums(testscore::definition(), answers, &w), (Sums{4.5, 3.5}));
    // Comparing the whole list also fixes the order of the lines and that items scoring 0, such as
    // the urea of 5, get none.
    EXPECT_EQ(
        w.lines(),
        (QStringList{QStringLiteral("Hypertension +1"), QStringLiteral("Age 72 years \u2192 +1"),
                     QStringLiteral("Sex: Female +1"), QStringLiteral("Half point item +1.5"),
                     QStringLiteral("Result: Score = 4.5"), QStringLiteral("Result: Score without sex = 3.5"),
                     QStringLiteral("Reference: Test table, not a clinical score")}));
}

TEST(Score, WorkingGivesANumberInAnotherUnitInTheUnitOfTheBands)
{
    std::vector<Answer> answers = baseline();
    answers[testscore::Urea] = {-1, QStringLiteral("43"), 1};
    Working w;
    ASSERT_EQ(score::Sums(testscore::definition(), answers, &w), (Sums{1.0, 1.0}));
    // front() needs a line to look at, so an empty working ends the test here.
    ASSERT_FALSE(w.lines().isEmpty());
    // Only the start and the end of the line are checked, which leaves open how many digits follow
    // 7.1595.
    EXPECT_TRUE(w.lines().front().startsWith(QStringLiteral("Urea 43 mg/dl = 7.1595")))
        << w.lines().front().toStdString();
    EXPECT_TRUE(w.lines().front().endsWith(QStringLiteral(" mmol/l \u2192 +1")))
        << w.lines().front().toStdString();
}

// The same sum of 1 shows a different category once the sex answer changes, while a woman's sum of
// 2 is back in the High category. Callers therefore have to pass the answers along with the sum.
TEST(Score, CategoryMayDependOnAnotherAnswer)
{
    const score::Sum& s = testscore::definition().sums.front();
    std::vector<Answer> answers = baseline();
    EXPECT_EQ(score::CategoryOf(s, 1, answers)->text, QStringLiteral("Moderate (test table)")) << "male";
    answers[testscore::Sex] = {1};
    EXPECT_EQ(score::CategoryOf(s, 1, answers)->text, QStringLiteral("Low for women (test table)"));
    EXPECT_EQ(score::CategoryOf(s, 2, answers)->text, QStringLiteral("High (test table)"));
}

// Two answers are spoiled at once. The first sum reports the missing sex; the second does not
// count sex, so it reports the alertness entry that carries no points, by that entry's text.
TEST(Score, WorkingSaysWhySumIsWithheld)
{
    std::vector<Answer> answers = baseline();
    answers[testscore::Sex] = {-1};
    answers[testscore::Alertness] = {2};
    Working w;
    EXPECT_EQ(score::Sums(testscore::definition(), answers, &w), (Sums{none, none}));
    EXPECT_TRUE(w.lines().contains(QStringLiteral("No Score: Sex is not answered.")))
        << w.lines().join('\n').toStdString();
    EXPECT_TRUE(w.lines().contains(QStringLiteral("No Score without sex: Alertness: Not testable.")))
        << w.lines().join('\n').toStdString();
}

// Points carry a sign even at zero, as they stand for an addition; a sum shows a sign only when it
// is negative.
TEST(Score, TextsOfPointsAndSums)
{
    EXPECT_EQ(score::PointsText(1), QStringLiteral("+1"));
    EXPECT_EQ(score::PointsText(1.5), QStringLiteral("+1.5"));
    EXPECT_EQ(score::PointsText(0), QStringLiteral("+0"));
    EXPECT_EQ(score::PointsText(-2), QStringLiteral("-2"));
    EXPECT_EQ(score::SumText(4), QStringLiteral("4"));
    EXPECT_EQ(score::SumText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(score::SumText(-1), QStringLiteral("-1"));
}

// Half points make sums such as 0.5 and 1.5 possible, and these must not fall between two
// categories. The top category reaches 99, so 100 has none, and neither has -1.
TEST(Score, CategoriesCoverTheirSumsBothEndsIncluded)
{
    const score::Sum& s = testscore::definition().sums.front();
    EXPECT_EQ(score::CategoryOf(s, 0)->text, QStringLiteral("Low (test table)"));
    EXPECT_EQ(score::CategoryOf(s, 0.5)->text, QStringLiteral("Moderate (test table)"));
    EXPECT_EQ(score::CategoryOf(s, 1.5)->text, QStringLiteral("Moderate (test table)"));
    EXPECT_EQ(score::CategoryOf(s, 2)->text, QStringLiteral("High (test table)"));
    EXPECT_EQ(score::CategoryOf(s, 99)->severity, Severity::Abnormal);
    EXPECT_EQ(score::CategoryOf(s, -1), std::nullopt);
    EXPECT_EQ(score::CategoryOf(s, 100), std::nullopt);
    EXPECT_EQ(score::CategoryOf(testscore::definition().sums.back(), 1), std::nullopt)
        << "a sum without categories";
}

} // namespace
