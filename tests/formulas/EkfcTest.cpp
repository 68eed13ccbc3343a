// The EKFC equation: the worked values, Q by age and sex (the children's cubic up to 25, the adult
// values after it), the knee of the exponent, the age factor from 40, and what is missing. Expected
// values were computed in double precision from the published equation.
#include "formulas/Ekfc.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

struct EkfcRow : NamedRow {
    EkfcInput input;
    const char* egfr;
    bool underTwo = false;
};

class EkfcCases : public testing::TestWithParam<EkfcRow> {};

TEST_P(EkfcCases, Egfr)
{
    const FormulaResult out = Ekfc(GetParam().input);
    EXPECT_EQ(out.shown(), text(GetParam().egfr));
    EXPECT_EQ(out.has(EkfcCondition::UnderTwo), GetParam().underTwo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EkfcCases,
    testing::Values(EkfcRow{{"WorkedMan60Scr1MgDl"}, {"60", male, "1.0", creatinine::mgDl}, "78"}, // 78.38
                    EkfcRow{
                        {"WorkedWoman50Scr06MgDl"}, {"50", female, "0.6", creatinine::mgDl}, "102"}, // 102.04
                    EkfcRow{{"SameInUmol"}, {"60", male, "88.4", creatinine::umolL}, "78"},
                    // At Scr = Q the eGFR is 107.3 before the age factor.
                    EkfcRow{{"WomanAtQ30"}, {"30", female, "62", creatinine::umolL}, "107"},
                    // A boy of 18 has Q 72.3, not the adult 80: 74.35 (with 80 it would be 80.9).
                    EkfcRow{{"Boy18ChildQ"}, {"18", male, "100", creatinine::umolL}, "74"},
                    EkfcRow{{"Girl10"}, {"10", female, "40", creatinine::umolL}, "112"}, // Q 45.1: 111.54
                    EkfcRow{{"Boy2"}, {"2", male, "30", creatinine::umolL}, "97"},       // Q 27.4: 96.97
                    // Age 25 still takes the cubic (Q 80.86), 26 the adult Q 80.
                    EkfcRow{{"Man25Cubic"}, {"25", male, "80", creatinine::umolL}, "108"}, // 107.67
                    EkfcRow{{"Man26AdultQ"}, {"26", male, "80", creatinine::umolL}, "107"},
                    EkfcRow{{"Woman80AboveKnee"}, {"80", female, "150", creatinine::umolL}, "26"}, // 26.40
                    EkfcRow{{"UnderTwo"}, {"1.5", male, "30", creatinine::umolL}, "", true},
                    EkfcRow{{"NoSexPicked"}, {"60", gender::none, "1.0", creatinine::mgDl}, ""},
                    EkfcRow{{"NoAge"}, {"", male, "1.0", creatinine::mgDl}, ""},
                    EkfcRow{{"NoCreatinine"}, {"60", male, "0", creatinine::mgDl}, ""},
                    EkfcRow{{"NegativeCreatinineIsNA"}, {"60", male, "-1", creatinine::mgDl}, "N/A"}),
    RowName{});

TEST(EkfcQ, ChildrensCubicThenAdultValues)
{
    EXPECT_NEAR(EkfcQ(18.0, true), 72.32, 0.01);
    EXPECT_NEAR(EkfcQ(10.0, false), 45.11, 0.01);
    EXPECT_DOUBLE_EQ(EkfcQ(25.5, true), 80.0);
    EXPECT_DOUBLE_EQ(EkfcQ(40.0, false), 62.0);
}

TEST(Ekfc, WorkingShowsQAndTheSource)
{
    Working w;
    Ekfc({"18", male, "100", creatinine::umolL}, &w);
    const QString all = w.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Q = 72.3 umol/l"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Pottel"))) << all.toStdString();
}

} // namespace
