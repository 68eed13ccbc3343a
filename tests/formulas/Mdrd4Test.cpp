#include "formulas/Mdrd4.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
constexpr int mgDl = creatinine::mgDl;

using FourVariableRow = Row<FourVariableGfrInput>;
using FourVariableGfrTest = TableTest<FourVariableGfrInput>;

TEST_P(FourVariableGfrTest, Estimate)
{
    EXPECT_EQ(FourVariableGfr(input()).shown(), expected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FourVariableGfrTest,
    testing::Values(
        // 186 x 60^-0.203 x 1.0^-1.154 = 81.0
        FourVariableRow{"Man", {"60", "1.0", mgDl, gender::male, false}, "81"},
        FourVariableRow{"BlackMan", {"60", "1.0", mgDl, gender::male, true}, "98"},
        FourVariableRow{"Woman", {"60", "1.0", mgDl, gender::female, false}, "60"},
        FourVariableRow{"BlackWoman", {"60", "1.0", mgDl, gender::female, true}, "73"},
        FourVariableRow{"NoGenderSelectedIsFemale", {"60", "1.0", mgDl, gender::none, false}, "60"},
        FourVariableRow{"CreatinineInUmol", {"60", "88.4", creatinine::umolL, gender::male, false}, "81"},
        FourVariableRow{"CreatinineInMmol", {"60", "0.0884", creatinine::mmolL, gender::male, false}, "81"},
        FourVariableRow{"CreatinineInMgPerL", {"60", "10", creatinine::mgL, gender::male, false}, "81"},
        FourVariableRow{"ImpairedFunction", {"45", "1.8", mgDl, gender::male, false}, "44"},
        FourVariableRow{"EmptyAgeIsNA", {"", "1.0", mgDl, gender::male, false}, "N/A"},
        FourVariableRow{"ZeroCreatinineIsNA", {"60", "0", mgDl, gender::male, false}, "N/A"},
        FourVariableRow{"NegativeCreatinineIsNA", {"60", "-1", mgDl, gender::male, false}, "N/A"}),
    RowName{});

TEST(FourVariableGfrProperties, MoreCreatinineNeverRaisesEstimate)
{
    for (Sex g : {gender::male, gender::female}) {
        double previous = 1e9;
        for (int p = 20; p <= 1500; p += 3) {
            const double estimate =
                shown(FourVariableGfr({"60", QString::number(p), creatinine::umolL, g, false}).shown());
            EXPECT_LE(estimate, previous) << "creatinine " << p;
            previous = estimate;
        }
    }
}

} // namespace
