#include "formulas/MeasuredCreatinineClearance.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
constexpr int kMlPerMin = 0, kPer172 = 1;

using MeasuredRow = Row<MeasuredClearanceInput>;
using MeasuredClearanceTest = TableTest<MeasuredClearanceInput>;

TEST_P(MeasuredClearanceTest, Clearance)
{
    EXPECT_EQ(MeasuredClearance(input()).shown(), expected());
}

constexpr int umol = creatinine::umolL;

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasuredClearanceTest,
    testing::Values(
        // 10000 x 1440 / (24 x 60 x 100) = 100 ml/min; the format keeps its blank.
        MeasuredRow{"DayCollection", {"24", "1440", "10000", "100", "1.72", umol, umol, kMlPerMin}, "100.0 "},
        MeasuredRow{"NormalisedForTwoSquareMetres",
                    {"24", "1440", "10000", "100", "2", umol, umol, kPer172},
                    "86.0 "},
        MeasuredRow{"StandardSizeSameInBothUnits",
                    {"24", "1440", "10000", "100", "1.72", umol, umol, kPer172},
                    "100.0 "},
        // Textbook: urine 100 mg/dl, plasma 1 mg/dl, 1440 ml a day is 100 ml/min.
        MeasuredRow{"TextbookMgPerDl",
                    {"24", "1440", "100", "1", "1.72", creatinine::mgDl, creatinine::mgDl, kMlPerMin},
                    "100.0 "},
        MeasuredRow{"UrineInMmolPlasmaInUmol",
                    {"24", "1440", "10", "100", "1.72", creatinine::mmolL, umol, kMlPerMin},
                    "100.0 "},
        MeasuredRow{"ShortCollection", {"2", "150", "8000", "120", "1.72", umol, umol, kMlPerMin}, "83.3 "},
        MeasuredRow{
            "EmptyUrinaryCreatinineIsZero", {"24", "1440", "", "100", "1.72", umol, umol, kMlPerMin}, "0.0 "},
        MeasuredRow{"ZeroTimeIsNA", {"0", "1440", "10000", "100", "1.72", umol, umol, kMlPerMin}, "N/A"},
        MeasuredRow{
            "EmptyPlasmaCreatinineIsNA", {"24", "1440", "10000", "", "1.72", umol, umol, kMlPerMin}, "N/A"},
        MeasuredRow{"NothingTypedIsNA", {"", "", "", "", "", umol, umol, kMlPerMin}, "N/A"},
        MeasuredRow{
            "EmptyAreaIsNAWhenNormalised", {"24", "1440", "10000", "100", "", umol, umol, kPer172}, "N/A"},
        MeasuredRow{"EmptyAreaUnusedInMlPerMin",
                    {"24", "1440", "10000", "100", "", umol, umol, kMlPerMin},
                    "100.0 "}),
    RowName{});

// 9000 umol/l in 1800 ml over 24 h at 110 umol/l is 102.27 ml/min, 92.58 for 1.9 m2.
TEST(MeasuredClearanceProperties, SamePatientInEveryUnit)
{
    const double factors[] = {1.0, 0.001, 1.0 / 88.4, 1.0 / 8.84};
    for (int uu = 0; uu < 4; ++uu)
        for (int pu = 0; pu < 4; ++pu) {
            MeasuredClearanceInput input{
                "24", "1800", typed(9000 * factors[uu]), typed(110 * factors[pu]), "1.9", uu, pu, kMlPerMin};
            EXPECT_EQ(MeasuredClearance(input), QStringLiteral("102.3 ")) << "units " << uu << ", " << pu;
            input.clearanceUnit = kPer172;
            EXPECT_EQ(MeasuredClearance(input), QStringLiteral("92.6 ")) << "units " << uu << ", " << pu;
        }
}

TEST(MeasuredClearanceProperties, MorePlasmaCreatinineNeverRaisesClearance)
{
    for (int unit : {kMlPerMin, kPer172}) {
        double previous = 1e9;
        for (int p = 20; p <= 2000; p += 7) {
            const double clearance =
                shown(MeasuredClearance({"24", "1440", "9000", QString::number(p), "1.9", umol, umol, unit})
                          .shown());
            EXPECT_LE(clearance, previous) << "plasma creatinine " << p;
            previous = clearance;
        }
    }
}

} // namespace
