#include "calculators/CBasalEnergyExpen.h"
#include "tests/forms/CardioFormTestSupport.h"

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CBasalEnergyExpen, 7>; // catalogue id 7
class EnergyFormSetUp : public Fixture {};
class EnergyFormSlots : public Fixture {};

constexpr int kAge = 1089;
constexpr int kWeight = 1090;
constexpr int kHeight = 1091;
constexpr int kGender = 1092;
constexpr int kCorrection = 1093;
constexpr int kResult = 1096;
constexpr int kWeightUnits = 1094;
constexpr int kHeightUnits = 1095;
constexpr int kEnergyUnits = 1097;

constexpr int kKiloJoules = 0;
constexpr int kKiloCalorie = 1;
constexpr int kMale = 0;
constexpr int kFemale = 1;

struct EnergyCase {
    const char* name;
    const char* age;
    const char* weight;
    int weightUnit;
    const char* height;
    int heightUnit;
    int gender;
    const char* correction; // null: the form's default 1
    int energyUnit;
    const char* shown;
};

class EnergyForm : public Fixture, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyForm, CalculateShowsHarrisBenedictInTheEnergyUnit)
{
    const EnergyCase& c = GetParam();
    auto* form = open();
    type(*form, kAge, QString::fromUtf8(c.age));
    type(*form, kWeight, QString::fromUtf8(c.weight));
    pick(*form, kWeightUnits, c.weightUnit);
    type(*form, kHeight, QString::fromUtf8(c.height));
    pick(*form, kHeightUnits, c.heightUnit);
    pick(*form, kGender, c.gender);
    if (c.correction)
        type(*form, kCorrection, QString::fromUtf8(c.correction));
    pick(*form, kEnergyUnits, c.energyUnit);
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, EnergyForm,
    ::testing::Values(EnergyCase{"MaleKcal", "30", "70", 0, "175", 0, kMale, nullptr, kKiloCalorie, "1696"},
                      EnergyCase{"MaleKj", "30", "70", 0, "175", 0, kMale, nullptr, kKiloJoules, "7100"},
                      EnergyCase{"FemaleKcal", "30", "60", 0, "165", 0, kFemale, nullptr, kKiloCalorie, "1387"},
                      EnergyCase{"FemaleKj", "30", "60", 0, "165", 0, kFemale, nullptr, kKiloJoules, "5806"},
                      EnergyCase{"MaleImperialCorrected", "30", "154", 1, "69", 1, kMale, "1.2", kKiloCalorie, "2034"},
                      // Empty inputs no longer give the constant alone: age, weight, height and the
                      // correction are required.
                      EnergyCase{"MaleEmptyKj", "", "", 0, "", 0, kMale, nullptr, kKiloJoules, ""},
                      EnergyCase{"FemaleEmptyKcal", "", "", 0, "", 0, kFemale, nullptr, kKiloCalorie, ""},
                      EnergyCase{"NoCorrection", "30", "70", 0, "175", 0, kMale, "", kKiloCalorie, ""}),
    RowName());

TEST_F(EnergyFormSetUp, OpensWithCorrection1MaleAndItsLists)
{
    auto* form = open();
    EXPECT_EQ(text(*form, kCorrection), QStringLiteral("1"));
    for (const int id : {kAge, kWeight, kHeight, kResult})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(entries(*form, kGender), QStringList({"Male", "Female"}));
    EXPECT_EQ(text(*form, kGender), QStringLiteral("Male"));
    EXPECT_EQ(entries(*form, kWeightUnits), QStringList({"kg", "lb"}));
    EXPECT_EQ(entries(*form, kHeightUnits), QStringList({"cm", "inchs", "feet"}));
    EXPECT_EQ(entries(*form, kEnergyUnits), QStringList({"KiloJoules", "KiloCalorie"}));
    EXPECT_EQ(form->numberPadId(), 1051);
    for (const int id : {kAge, kWeight, kHeight, kCorrection})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_FALSE(padFollows(*form, kResult));
    EXPECT_STREQ(form->GetRuntimeClass()->className, "CBasalEnergyExpen");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Basal Energy Expenditure"));
}

class EnergyFormResult : public Fixture {
protected:
    void SetUp() override
    {
        form = open({0, 0, kKiloCalorie});
        type(*form, kAge, QStringLiteral("30"));
        type(*form, kWeight, QStringLiteral("60"));
        type(*form, kHeight, QStringLiteral("165"));
        pick(*form, kGender, kFemale);
        type(*form, kCorrection, QStringLiteral("1.3"));
        calculate(*form);
        ASSERT_EQ(text(*form, kResult), QStringLiteral("1803"));
    }
    CBasalEnergyExpen* form = nullptr;
};

TEST_F(EnergyFormResult, AnEnergyUnitPickReExpressesTheResult)
{
    pick(*form, kEnergyUnits, kKiloJoules);
    EXPECT_EQ(text(*form, kResult), QStringLiteral("7548"));
    pick(*form, kEnergyUnits, kKiloCalorie);
    EXPECT_EQ(text(*form, kResult), QStringLiteral("1803"));
    reset(*form);
    pick(*form, kEnergyUnits, kKiloJoules);
    EXPECT_EQ(text(*form, kResult), QString()) << "an empty result stays empty";
}

TEST_F(EnergyFormResult, ResetPutsTheCorrectionBackAndKeepsUnitsAndGender)
{
    pick(*form, kWeightUnits, 1);
    reset(*form);
    EXPECT_EQ(text(*form, kCorrection), QStringLiteral("1"));
    for (const int id : {kAge, kWeight, kHeight, kResult})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, kGender), QStringLiteral("Female"));
    EXPECT_EQ(text(*form, kWeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(text(*form, kEnergyUnits), QStringLiteral("KiloCalorie"));
    calculate(*form); // empty inputs: nothing to compute
    EXPECT_EQ(text(*form, kResult), QString());
}

TEST_F(EnergyFormSlots, WeightHeightAndEnergyUnitsRoundTrip)
{
    auto* form = open({1, 2, kKiloCalorie});
    EXPECT_EQ(text(*form, kWeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(text(*form, kHeightUnits), QStringLiteral("feet"));
    EXPECT_EQ(text(*form, kEnergyUnits), QStringLiteral("KiloCalorie"));

    pick(*form, kWeightUnits, 0);
    pick(*form, kHeightUnits, 1);
    pick(*form, kEnergyUnits, kKiloJoules);
    pick(*form, kGender, kFemale); // not saved
    EXPECT_EQ(usedSlotsBack(*form), (Slots{0, 1, kKiloJoules}));

    auto* foreign = open({2, 3, 2});
    EXPECT_EQ(text(*foreign, kWeightUnits), QStringLiteral("kg"));
    EXPECT_EQ(text(*foreign, kHeightUnits), QStringLiteral("cm"));
    EXPECT_EQ(text(*foreign, kEnergyUnits), QStringLiteral("KiloJoules"));
    EXPECT_EQ(text(*foreign, kGender), QStringLiteral("Male"));
}

} // namespace
