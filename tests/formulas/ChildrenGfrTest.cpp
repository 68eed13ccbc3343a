// The children's eGFR: bedside Schwartz and CKiD U25 at the worked values, K at the edges of its
// age bands, the ages each equation holds for, and the sex only U25 needs. Expected values were
// computed in double precision from the published equations.
#include "formulas/ChildrenGfr.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

constexpr int cm = 0, inches = 1, m = 3;

struct ChildRow : NamedRow {
    ChildrenGfrInput input;
    const char* schwartz;
    const char* u25;
};

class ChildrenGfrCases : public testing::TestWithParam<ChildRow> {};

TEST_P(ChildrenGfrCases, SchwartzAndU25)
{
    const FormulaResult out = ChildrenGfr(GetParam().input);
    EXPECT_EQ(out.shown(ChildrenGfrResult::Schwartz), text(GetParam().schwartz));
    EXPECT_EQ(out.shown(ChildrenGfrResult::U25), text(GetParam().u25));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildrenGfrCases,
    testing::Values(
        ChildRow{{"WorkedBoy10"}, {"10", male, "140", cm, "0.6", creatinine::mgDl}, "96.4", "89.6"},
        // The CKiD U25 paper's example.
        ChildRow{{"CkidExampleBoy11"}, {"11", male, "1.2", m, "0.9", creatinine::mgDl}, "55.1", "51.6"},
        ChildRow{
            {"HeightInInches"}, {"10", male, "55.1181", inches, "0.6", creatinine::mgDl}, "96.4", "89.6"},
        ChildRow{{"Girl15"}, {"15", female, "160", cm, "0.7", creatinine::mgDl}, "94.4", "88.3"},
        // At 12 K is 39.0 from either band.
        ChildRow{{"Boy12"}, {"12", male, "152", cm, "0.6", creatinine::mgDl}, "104.6", "98.8"},
        ChildRow{{"Boy18AdultK"}, {"18", male, "175", cm, "1.0", creatinine::mgDl}, "", "88.9"},
        ChildRow{{"Woman25"}, {"25", female, "165", cm, "0.8", creatinine::mgDl}, "", "85.4"},
        ChildRow{{"Age26NeitherHolds"}, {"26", female, "165", cm, "0.8", creatinine::mgDl}, "", ""},
        ChildRow{{"InfantNeitherHolds"}, {"0.5", male, "65", cm, "0.3", creatinine::mgDl}, "", ""},
        ChildRow{{"NoSexSchwartzOnly"}, {"10", gender::none, "140", cm, "0.6", creatinine::mgDl}, "96.4", ""},
        ChildRow{{"CreatinineInUmol"}, {"10", male, "140", cm, "53.04", creatinine::umolL}, "96.4", "89.6"},
        ChildRow{{"NoHeight"}, {"10", male, "", cm, "0.6", creatinine::mgDl}, "", ""}),
    RowName{});

TEST(ChildrenGfr, AgesOutsideEachEquationAreNamed)
{
    EXPECT_FALSE(ChildrenGfr({"18", male, "175", cm, "1.0", creatinine::mgDl})[ChildrenGfrResult::Schwartz]
                     .why.isEmpty());
    EXPECT_TRUE(ChildrenGfr({"17.9", male, "175", cm, "1.0", creatinine::mgDl})[ChildrenGfrResult::Schwartz]
                    .why.isEmpty());
    EXPECT_FALSE(
        ChildrenGfr({"26", male, "175", cm, "1.0", creatinine::mgDl})[ChildrenGfrResult::U25].why.isEmpty());
    EXPECT_TRUE(
        ChildrenGfr({"1.5", male, "80", cm, "0.3", creatinine::mgDl}).has(ChildrenGfrCondition::UnderTwo));
    EXPECT_FALSE(
        ChildrenGfr({"2", male, "85", cm, "0.3", creatinine::mgDl}).has(ChildrenGfrCondition::UnderTwo));
}

TEST(U25K, BandsByAgeAndSex)
{
    EXPECT_DOUBLE_EQ(U25K(12.0, true), 39.0);
    EXPECT_DOUBLE_EQ(U25K(12.0, false), 36.1);
    EXPECT_NEAR(U25K(17.0, true), 39.0 * 1.24618, 0.001);  // 1.045^5
    EXPECT_NEAR(U25K(17.0, false), 36.1 * 1.12041, 0.001); // 1.023^5
    EXPECT_DOUBLE_EQ(U25K(18.0, true), 50.8);
    EXPECT_DOUBLE_EQ(U25K(18.0, false), 41.4);
}

} // namespace
