/*
 * Checks the albumin to creatinine ratio in two ways. A table pins typed inputs, with their units,
 * to the exact text shown, including empty boxes. A second test then runs one patient through
 * every pairing of the four albumin and four creatinine units, in both result units, and expects
 * the same answer each time.
 */
#include "formulas/AlbuminCreatinineRatio.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

// The urine albumin record lists mg/L, what most laboratories report, first.
namespace urine {
// These are positions in the unit list, so they must change along with its order.
constexpr int mgL = 0, gL = 1, mgDl = 2, ugDl = 3;
}
constexpr int mgPerG = 0, mgPerMmol = 1;

using RatioRow = Row<AlbuminCreatinineInput>;
using AlbuminCreatinineRatioTest = TableTest<AlbuminCreatinineInput>;

TEST_P(AlbuminCreatinineRatioTest, Ratio)
{
    EXPECT_EQ(AlbuminCreatinineRatio(input()).shown(), expected());
}

// 3 mg/dl is 30 mg/l, and 10 mmol/l of creatinine is about 1.131 g/l, which gives 26.5 mg/g. Empty
// albumin counts as 0, whereas empty creatinine, the divisor, gives N/A.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlbuminCreatinineRatioTest,
    testing::Values(
        // 30 mg of albumin per litre over 1 g of creatinine per litre: the microalbuminuria threshold.
        RatioRow{"ThresholdInMgPerLitre", {"30", "100", urine::mgL, creatinine::mgDl, mgPerG}, "30.0"},
        RatioRow{"ThresholdInGramsPerLitre", {"0.03", "100", urine::gL, creatinine::mgDl, mgPerG}, "30.0"},
        RatioRow{"MgPerDlOverMmol", {"3", "10", urine::mgDl, creatinine::mmolL, mgPerG}, "26.5"},
        RatioRow{"MicrogramsPerDl", {"3000", "100", urine::ugDl, creatinine::mgDl, mgPerG}, "30.0"},
        // 2 mg/mmol is 17.7 mg/g (1 mg/mmol = 8.84 mg/g).
        RatioRow{"TwoMgPerMmol", {"2", "10", urine::mgDl, creatinine::mmolL, mgPerG}, "17.7"},
        // 30 mg/L over 10 mmol/l, as a laboratory reports both: 3.0 mg/mmol, the A1/A2 threshold.
        RatioRow{
            "MgPerLitreOverMmolInMgPerMmol", {"30", "10", urine::mgL, creatinine::mmolL, mgPerMmol}, "3.0"},
        RatioRow{"MgPerLitreOverMmolInMgPerG", {"30", "10", urine::mgL, creatinine::mmolL, mgPerG}, "26.5"},
        RatioRow{"CreatinineInMgPerL", {"0.03", "1000", urine::gL, creatinine::mgL, mgPerG}, "30.0"},
        RatioRow{"NoAlbuminIsZero", {"", "100", urine::mgL, creatinine::mgDl, mgPerG}, "0.0"},
        RatioRow{"EmptyCreatinineIsNA", {"30", "", urine::mgL, creatinine::mgDl, mgPerG}, "N/A"},
        RatioRow{"NothingTypedIsNA", {"", "", urine::mgL, creatinine::mgDl, mgPerG}, "N/A"}),
    RowName{});

// Albumin 0.15 g/l, creatinine 9 mmol/l: 147.3 mg/g.
TEST(AlbuminCreatinineRatioProperties, SamePatientInEveryUnit)
{
    // Each array is ordered like its unit list, because the loop index picks the amount and also
    // serves as the unit.
    const double albuminIn[] = {150, 0.15, 15, 15000};
    const double creatinineIn[] = {9000, 9, 9000 / 88.4, 9000 / 8.84};
    for (int au = 0; au < 4; ++au)
        for (int cu = 0; cu < 4; ++cu) {
            const AlbuminCreatinineInput input{typed(albuminIn[au]), typed(creatinineIn[cu]), au, cu, mgPerG};
            EXPECT_EQ(AlbuminCreatinineRatio(input), QStringLiteral("147.3")) << "units " << au << ", " << cu;
            AlbuminCreatinineInput perMmol = input;
            perMmol.resultUnit = mgPerMmol;
            // 150 mg/l over 9 mmol/l is 16.67, shown as 16.7.
            EXPECT_EQ(AlbuminCreatinineRatio(perMmol), QStringLiteral("16.7"))
                << "units " << au << ", " << cu;
        }
}

} // namespace
