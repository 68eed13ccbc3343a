#include "formulas/CockcroftGault.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace tabletest;
constexpr int Kg = weight::kg, Lb = weight::lb;
constexpr int Umol = creatinine::umolL, MgDl = creatinine::mgDl;
constexpr Sex kNoGender = gender::none, kMale = gender::male, kFemale = gender::female;

using CockcroftRow = Row<CockcroftInput, std::optional<const char*>>;
using CockcroftTest = TableTest<CockcroftInput, std::optional<const char*>>;

TEST_P(CockcroftTest, Clearance)
{
    EXPECT_EQ(CockcroftClearance(input()).text(), expected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CockcroftTest,
    testing::Values(
        // 100 / 100 x 70 x 1.23 = 86.1
        CockcroftRow{"Man", {"40", "70", "100", Kg, Umol, kMale}, "86"},
        CockcroftRow{"WomanUses1_03", {"40", "70", "100", Kg, Umol, kFemale}, "72"},
        CockcroftRow{"NoGenderSelectedIsMale", {"40", "70", "100", Kg, Umol, kNoGender}, "86"},
        CockcroftRow{"CreatinineInMgPerDl", {"60", "80", "1.2", Kg, MgDl, kMale}, "74"},
        CockcroftRow{"PoundsAndMgPerDl", {"40", "154", "1.13", Lb, MgDl, kMale}, "86"},
        // Published mg/dl form: (140 - 40) x 70 / (72 x 1.0) = 97.2 ml/min.
        CockcroftRow{"PublishedExampleMan", {"40", "70", "1.0", Kg, MgDl, kMale}, "97"},
        CockcroftRow{"AgeAbove140IsNegative", {"150", "70", "100", Kg, Umol, kMale}, "-9"},
        CockcroftRow{"EmptyAgeCountsAsZero", {"", "70", "100", Kg, Umol, kMale}, "121"},
        CockcroftRow{"InfiniteWeightIsNA", {"40", "1e39", "100", Kg, Umol, kMale}, "N/A"},
        CockcroftRow{"EmptyWeightKeepsResult", {"40", "", "100", Kg, Umol, kMale}, std::nullopt},
        CockcroftRow{"TextWeightKeepsResult", {"40", "abc", "100", Kg, Umol, kMale}, std::nullopt},
        CockcroftRow{"EmptyCreatinineKeepsResult", {"40", "70", "", Kg, Umol, kMale}, std::nullopt},
        CockcroftRow{
            "ZeroPointZeroCreatinineKeepsResult", {"40", "70", "0.0", Kg, MgDl, kMale}, std::nullopt},
        CockcroftRow{"NegativeZeroWeightKeepsResult", {"40", "-0", "100", Kg, Umol, kMale}, std::nullopt}),
    RowName{});

// 55 years, 72 kg, 130 umol/l, a man: 57.9 ml/min in every unit pairing.
TEST(CockcroftProperties, SamePatientInEveryUnit)
{
    const double weights[] = {72.0, 72.0 * 2.2046};
    const double creatinines[] = {130.0, 0.130, 130.0 / 88.4, 130.0 / 8.84};
    for (int wu = 0; wu < 2; ++wu)
        for (int cu = 0; cu < 4; ++cu) {
            const CockcroftInput input{"55", typed(weights[wu]), typed(creatinines[cu]), wu, cu, kMale};
            EXPECT_EQ(CockcroftClearance(input), QStringLiteral("58"))
                << "weight unit " << wu << ", creatinine unit " << cu;
        }
}

TEST(CockcroftProperties, MoreCreatinineNeverRaisesClearance)
{
    for (Sex g : {kMale, kFemale}) {
        double previous = 1e9;
        for (int c = 20; c <= 2000; c += 7) {
            const std::optional<QString> result =
                CockcroftClearance({"40", "70", QString::number(c), Kg, Umol, g}).text();
            ASSERT_TRUE(result.has_value());
            const double clearance = shown(*result);
            EXPECT_LE(clearance, previous) << "creatinine " << c;
            previous = clearance;
        }
    }
}

} // namespace
