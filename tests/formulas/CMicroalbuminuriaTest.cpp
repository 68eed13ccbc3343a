#include "formulas/CMicroalbuminuria.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

using RatioRow = Row<AlbuminCreatinineInput>;
using AlbuminCreatinineRatioTest = TableTest<AlbuminCreatinineInput>;

TEST_P(AlbuminCreatinineRatioTest, Ratio)
{
    EXPECT_EQ(AlbuminCreatinineRatio(input()), expected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlbuminCreatinineRatioTest,
    testing::Values(
        // 30 mg of albumin per litre over 1 g of creatinine per litre: the microalbuminuria threshold.
        RatioRow{"ThresholdInGramsPerLitre", {"0.03", "100", albumin::gL, creatinine::mgDl}, "30.0"},
        RatioRow{"MgPerDlOverMmol", {"3", "10", albumin::mgDl, creatinine::mmolL}, "26.5"},
        RatioRow{"MicrogramsPerDl", {"3000", "100", albumin::ugDl, creatinine::mgDl}, "30.0"},
        RatioRow{"GramsPerDl", {"0.003", "100", albumin::gDl, creatinine::mgDl}, "30.0"},
        // 2 mg/mmol is 17.7 mg/g (1 mg/mmol = 8.84 mg/g).
        RatioRow{"TwoMgPerMmol", {"2", "10", albumin::mgDl, creatinine::mmolL}, "17.7"},
        RatioRow{"CreatinineInMgPerL", {"0.03", "1000", albumin::gL, creatinine::mgL}, "30.0"},
        RatioRow{"NoAlbuminIsZero", {"", "100", albumin::gL, creatinine::mgDl}, "0.0"},
        RatioRow{"EmptyCreatinineIsNA", {"0.03", "", albumin::gL, creatinine::mgDl}, "N/A"},
        RatioRow{"NothingTypedIsNA", {"", "", albumin::gL, creatinine::mgDl}, "N/A"}),
    RowName{});

// Albumin 0.15 g/l, creatinine 9 mmol/l: 147.3 mg/g.
TEST(AlbuminCreatinineRatioProperties, SamePatientInEveryUnit)
{
    const double albuminIn[] = {0.15, 0.015, 15, 15000};
    const double creatinineIn[] = {9000, 9, 9000 / 88.4, 9000 / 8.84};
    for (int au = 0; au < 4; ++au)
        for (int cu = 0; cu < 4; ++cu) {
            const AlbuminCreatinineInput input{typed(albuminIn[au]), typed(creatinineIn[cu]), au, cu};
            EXPECT_EQ(AlbuminCreatinineRatio(input), QStringLiteral("147.3")) << "units " << au << ", " << cu;
        }
}

} // namespace
