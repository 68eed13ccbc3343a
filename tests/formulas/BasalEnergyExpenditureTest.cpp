#include "formulas/BasalEnergyExpenditure.h"

#include "quantities/Result.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

constexpr int kKg = 0;
constexpr int kLb = 1;
constexpr int kCm = 0;
constexpr int kInch = 1;
constexpr Sex kMale = Sex::Male;
constexpr Sex kFemale = Sex::Female;
constexpr int kKJ = 0;
constexpr int kKcal = 1;

struct BeeRow : tabletest::NamedRow {
    const char* age;
    const char* weight;
    int weightUnit;
    const char* height;
    int heightUnit;
    Sex sex;
    const char* correction;
    int energyUnit;
    const char* expected;
};

class BeeTable : public ::testing::TestWithParam<BeeRow> {};

TEST_P(BeeTable, ShowsEnergy)
{
    const BeeRow& row = GetParam();
    const QString text =
        BasalEnergyExpenditure({QString::fromLatin1(row.age), QString::fromLatin1(row.weight), row.weightUnit,
                                QString::fromLatin1(row.height), row.heightUnit, row.sex,
                                QString::fromLatin1(row.correction), row.energyUnit})
            .shown();
    EXPECT_EQ(text, QString::fromLatin1(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    HarrisBenedict, BeeTable,
    ::testing::Values(
        BeeRow{"Male_30y_70kg_175cm_kcal", "30", "70", kKg, "175", kCm, kMale, "1", kKcal, "1696"},
        // 1696 kcal is 7099.5015 kJ.
        BeeRow{"Male_30y_70kg_175cm_kJ", "30", "70", kKg, "175", kCm, kMale, "1", kKJ, "7100"},
        BeeRow{"Female_30y_60kg_165cm_kcal", "30", "60", kKg, "165", kCm, kFemale, "1", kKcal, "1387"},
        BeeRow{"Female_30y_60kg_165cm_kJ", "30", "60", kKg, "165", kCm, kFemale, "1", kKJ, "5806"},
        // 2033.56 kcal before formatting.
        BeeRow{"Male_154lb_69in_Correction1_2", "30", "154", kLb, "69", kInch, kMale, "1.2", kKcal, "2034"},
        BeeRow{"NoGenderChosen_CountsAsMale", "30", "70", kKg, "175", kCm, Sex::None, "1", kKcal, "1696"},
        BeeRow{"OnlyCorrection_Male", "", "", kKg, "", kCm, kMale, "1", kKcal, "66"},
        BeeRow{"OnlyCorrection_Male_kJ", "", "", kKg, "", kCm, kMale, "1", kKJ, "276"},
        BeeRow{"OnlyCorrection_Female", "", "", kKg, "", kCm, kFemale, "1", kKcal, "655"},
        BeeRow{"CorrectionEmpty_Zero", "30", "70", kKg, "175", kCm, kMale, "", kKcal, "0"}),
    tabletest::RowName{});

// The same man and woman typed in every weight and height unit give the same energy.
using UnitPair = std::tuple<int, int, Sex>; // weight unit, height unit, sex

class BeeUnits : public ::testing::TestWithParam<UnitPair> {};

TEST_P(BeeUnits, SamePatientSameEnergy)
{
    const auto [weightUnit, heightUnit, gender] = GetParam();
    const WeightResult weight;
    const HeightResult height;
    const double kg = gender == kFemale ? 60.0 : 70.0;
    const double cm = gender == kFemale ? 165.0 : 175.0;
    const QString text =
        BasalEnergyExpenditure({QStringLiteral("30"), tabletest::typedIn(kg, weight.factors[weightUnit]),
                                weightUnit, tabletest::typedIn(cm, height.factors[heightUnit]), heightUnit,
                                gender, QStringLiteral("1"), kKcal})
            .shown();
    EXPECT_EQ(text, gender == kFemale ? QStringLiteral("1387") : QStringLiteral("1696"));
}

std::string unitPairName(const ::testing::TestParamInfo<UnitPair>& info)
{
    const WeightResult weight;
    const HeightResult height;
    const auto [weightUnit, heightUnit, gender] = info.param;
    return (QStringLiteral("Weight_") + weight.unitNames[weightUnit] + QStringLiteral("_Height_") +
            height.unitNames[heightUnit] +
            (gender == kFemale ? QStringLiteral("_Female") : QStringLiteral("_Male")))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryUnit, BeeUnits,
                         ::testing::Combine(::testing::Range(0, 2), ::testing::Range(0, 3),
                                            ::testing::Values(kMale, kFemale)),
                         unitPairName);

} // namespace
