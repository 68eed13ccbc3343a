// The body size computations without any window: the worked values, and what they do with
// empty, zero, negative and non-numeric input.
#include "formulas/BodyMassIndex.h"
#include "formulas/BodySurfaceArea.h"
#include "formulas/IdealBodyWeight.h"
#include "tests/common/TestSupport.h"
#include "tests/forms/BodySizeCases.h"

#include <gtest/gtest.h>

namespace {

std::optional<QString> compute(const bodysize::Case& c)
{
    const QString w = QString::fromLatin1(c.weight);
    const QString h = QString::fromLatin1(c.height);
    switch (c.form) {
    case bodysize::Bmi:
        return BodyMassIndex(w, c.weightUnit, h, c.heightUnit).text();
    case bodysize::Bsa:
        return BodySurfaceArea(w, c.weightUnit, h, c.heightUnit, c.choice).text();
    case bodysize::Ibw:
        return IdealBodyWeight(h, c.heightUnit, SexOfPick(c.choice), c.resultUnit).text();
    }
    return std::nullopt;
}

class BodySizeComputation : public ::testing::TestWithParam<bodysize::Case> {};

} // namespace

TEST_P(BodySizeComputation, WorkedValues)
{
    const std::optional<QString> shown = compute(GetParam());
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(*shown, QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, BodySizeComputation, ::testing::ValuesIn(bodysize::kCases),
                         [](const ::testing::TestParamInfo<bodysize::Case>& info) {
                             return bodysize::caseName(info.param);
                         });

TEST(BodyMassIndex, NothingWhenWeightOrHeightIsZero)
{
    EXPECT_FALSE(BodyMassIndex(QStringLiteral("70"), 0, QString(), 0).computed());
    EXPECT_FALSE(BodyMassIndex(QStringLiteral("0.0"), 0, QStringLiteral("175"), 0).computed());
    EXPECT_FALSE(BodyMassIndex(QStringLiteral("abc"), 0, QStringLiteral("175"), 0).computed());
    EXPECT_EQ(BodyMassIndex(QStringLiteral("-70"), 0, QStringLiteral("175"), 0), QStringLiteral("-22.9"))
        << "negative values are not refused";
    EXPECT_EQ(BodyMassIndex(QStringLiteral("70"), 0, QStringLiteral("5.75"), 2), QStringLiteral("22.8"))
        << "feet (30.48 cm)";
    EXPECT_EQ(BodyMassIndex(QStringLiteral("70"), 0, QStringLiteral("1.75"), 3), QStringLiteral("22.9"))
        << "metres";
    EXPECT_FALSE(BodyMassIndex(QStringLiteral("70kg"), 0, QStringLiteral("175"), 0).computed())
        << "a number followed by letters is no number";
}

TEST(BodySurfaceArea, NothingWithoutBothValuesOrForAnUnknownEquation)
{
    for (int equation = 0; equation < 3; ++equation) {
        EXPECT_FALSE(BodySurfaceArea(QString(), 0, QStringLiteral("175"), 0, equation).computed());
        EXPECT_FALSE(BodySurfaceArea(QStringLiteral("70"), 0, QStringLiteral("0"), 0, equation).computed());
    }
    EXPECT_FALSE(BodySurfaceArea(QStringLiteral("70"), 0, QStringLiteral("175"), 0, 3).computed());
    EXPECT_FALSE(BodySurfaceArea(QStringLiteral("70"), 0, QStringLiteral("175"), 0, -1).computed());
    EXPECT_EQ(BodySurfaceAreaEquations(),
              (QStringList{QStringLiteral("Dubois et al"), QStringLiteral("Haycock et al"),
                           QStringLiteral("Mosteller et al")}));
}

TEST(BodySurfaceArea, SameResultInEveryUnit)
{
    // 154 lb and 69 inchs are 69.85 kg and 175.13 cm.
    for (int equation = 0; equation < 3; ++equation)
        EXPECT_EQ(BodySurfaceArea(QStringLiteral("154"), 1, QStringLiteral("69"), 1, equation),
                  BodySurfaceArea(QStringLiteral("69.85"), 0, QStringLiteral("175.13"), 0, equation))
            << equation;
}

TEST(IdealBodyWeight, NoPickIsReadAsFemale)
{
    EXPECT_EQ(IdealBodyWeight(QStringLiteral("175"), 0, Sex::None, 0), QStringLiteral("63 "));
}
