#include "formulas/FractionalExcretionSodium.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
constexpr int umol = creatinine::umolL;

using FENaRow = Row<FENaInput>;
using FENaTest = TableTest<FENaInput>;

TEST_P(FENaTest, Percentage)
{
    EXPECT_EQ(FractionalExcretionOfSodium(input()).shown(), expected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FENaTest,
    testing::Values(
        // (200 x 70) / (5000 x 140) = 0.02
        FENaRow{"TwoPercent", {"140", "200", "70", "5000", umol, umol}, "2.00 "},
        FENaRow{"TwoPointEightSix", {"140", "100", "40", "1000", umol, umol}, "2.86 "},
        // Both sides of the 1 % decision point stay apart.
        FENaRow{"BelowOnePercent", {"140", "100", "21", "2500", umol, umol}, "0.60 "},
        FENaRow{"AboveOnePercent", {"140", "100", "49", "2500", umol, umol}, "1.40 "},
        FENaRow{"PlasmaCreatinineInMgPerDl", {"140", "2.26", "70", "5000", creatinine::mgDl, umol}, "2.00 "},
        // Pre-renal textbook case: UNa 20, PNa 140, UCr 100 mg/dl, PCr 2 mg/dl: 0.29 %.
        FENaRow{"TextbookPrerenal", {"140", "2", "20", "100", creatinine::mgDl, creatinine::mgDl}, "0.29 "},
        FENaRow{"UrineInMmolPlasmaInUmol", {"140", "200", "70", "5", umol, creatinine::mmolL}, "2.00 "},
        FENaRow{"NoUrinarySodiumIsZero", {"140", "200", "", "5000", umol, umol}, "0.00 "},
        FENaRow{"EmptyUrinaryCreatinineIsNA", {"140", "200", "70", "", umol, umol}, "N/A"},
        FENaRow{"ZeroPlasmaSodiumIsNA", {"0", "200", "70", "5000", umol, umol}, "N/A"}),
    RowName{});

// Plasma Na 138, creatinine 150 umol/l; urine Na 30, creatinine 8000 umol/l: 0.41 %.
TEST(FENaProperties, SamePatientInEveryUnit)
{
    const double factors[] = {1.0, 0.001, 1.0 / 88.4, 1.0 / 8.84};
    for (int pu = 0; pu < 4; ++pu)
        for (int uu = 0; uu < 4; ++uu) {
            const FENaInput input{"138", typed(150 * factors[pu]), "30", typed(8000 * factors[uu]), pu, uu};
            EXPECT_EQ(FractionalExcretionOfSodium(input), QStringLiteral("0.41 "))
                << "units " << pu << ", " << uu;
        }
}

} // namespace
