/*
 * Checks the allowable blood loss, shown in whole millilitres, for typed haematocrits, weight,
 * weight unit and age group. The table pins the rounded text for each age group and for zero,
 * empty and reversed inputs. A separate test pins the unrounded value behind that text, down to
 * the last bit.
 */
#include "formulas/AllowableBloodLoss.h"

#include "tests/formulas/TableTest.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

constexpr int kKg = 0;
constexpr int kLb = 1;
// The input takes the age group as a plain number, so a row can also hold 5, which matches no
// group.
constexpr int kMen = static_cast<int>(BloodLossAgeGroup::AdultMen);
constexpr int kWomen = static_cast<int>(BloodLossAgeGroup::AdultWomen);
constexpr int kFullTerm = static_cast<int>(BloodLossAgeGroup::FullTermNeonates);
constexpr int kInfants = static_cast<int>(BloodLossAgeGroup::Infants);
constexpr int kPremature = static_cast<int>(BloodLossAgeGroup::PrematureNeonates);

struct BloodLossRow : tabletest::NamedRow {
    const char* startingHct;
    const char* allowableHct;
    const char* weight;
    int weightUnit;
    int ageGroup;
    const char* expected;
};

class BloodLossTable : public ::testing::TestWithParam<BloodLossRow> {};

TEST_P(BloodLossTable, ShowsAllowableLoss)
{
    const BloodLossRow& row = GetParam();
    const FormulaResult out =
        AllowableBloodLoss({QString::fromLatin1(row.startingHct), QString::fromLatin1(row.allowableHct),
                            QString::fromLatin1(row.weight), row.weightUnit, row.ageGroup});
    EXPECT_EQ(out.shown(), QString::fromLatin1(row.expected)) << *out.only().value;
}

// For the first row, 70 kg x 0.075 l/kg is 5.25 l; times (45 - 30) / 45 that is 1.75 l, or 1750
// ml. The starting haematocrit is the divisor, so zero or empty gives N/A, while an allowable
// value above it gives a negative loss.
INSTANTIATE_TEST_SUITE_P(
    AllowableBloodLoss, BloodLossTable,
    ::testing::Values(BloodLossRow{"AdultMan_70kg_45_30", "45", "30", "70", kKg, kMen, "1750"},
                      BloodLossRow{"AdultWoman_70kg_45_30", "45", "30", "70", kKg, kWomen, "1517"},
                      BloodLossRow{"Infant_3_5kg_50_35", "50", "35", "3.5", kKg, kInfants, "84"},
                      BloodLossRow{"FullTermNeonate_3_5kg_50_35", "50", "35", "3.5", kKg, kFullTerm, "89"},
                      BloodLossRow{"PrematureNeonate_70kg_45_30", "45", "30", "70", kKg, kPremature, "2217"},
                      // 154 lb is 69.853935 kg in single precision, not 70.
                      BloodLossRow{"AdultMan_154lb", "45", "30", "154", kLb, kMen, "1746"},
                      BloodLossRow{"AdultMan_SeventyKgTypedInLb", "45", "30", "154.322", kLb, kMen, "1750"},
                      BloodLossRow{"AllowableAboveStarting_Negative", "30", "45", "70", kKg, kMen, "-2625"},
                      BloodLossRow{"EqualHaematocrits_Zero", "40", "40", "70", kKg, kMen, "0"},
                      BloodLossRow{"AgeGroupOutsideList_NoBloodVolume", "45", "30", "70", kKg, 5, "0"},
                      BloodLossRow{"StartingHctZero_NA", "0", "30", "70", kKg, kMen, "N/A"},
                      BloodLossRow{"StartingHctEmpty_NA", "", "30", "70", kKg, kMen, "N/A"},
                      BloodLossRow{"StartingAndAllowableZero_NA", "0", "0", "70", kKg, kMen, "N/A"},
                      BloodLossRow{"EverythingEmpty_NA", "", "", "", kKg, kMen, "N/A"}),
    tabletest::RowName{});

// The text would show only 1746. Comparing bit patterns allows no tolerance, so regrouping the
// formula's steps may fail here while every row of the table still passes.
TEST(BloodLoss, KeepsTheUnroundedLossForTheForm)
{
    const FormulaResult out =
        AllowableBloodLoss({QStringLiteral("45"), QStringLiteral("30"), QStringLiteral("154"), kLb, kMen});
    // ((69.853935 kg x 0.075) / 45 x 15) x 1000, one float rounding per step.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(*out.only().value)),
              std::bit_cast<std::uint32_t>(1746.3484f));
}

} // namespace
