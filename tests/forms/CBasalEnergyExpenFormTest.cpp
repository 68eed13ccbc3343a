#include "calculators/CBasalEnergyExpen.h"
#include "resources/CardioIds.h"
#include "tests/forms/CardioFormTestSupport.h"

namespace ctl = idc::CBasalEnergyExpen;

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CBasalEnergyExpen, 7>; // catalogue id 7
class EnergyFormSetUp : public Fixture {};
class EnergyFormSlots : public Fixture {};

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
    type(*form, ctl::Age, QString::fromUtf8(c.age));
    type(*form, ctl::Weight, QString::fromUtf8(c.weight));
    pick(*form, ctl::WeightUnits, c.weightUnit);
    type(*form, ctl::Height, QString::fromUtf8(c.height));
    pick(*form, ctl::HeightUnits, c.heightUnit);
    pick(*form, ctl::Gender, c.gender);
    if (c.correction)
        type(*form, ctl::Correction, QString::fromUtf8(c.correction));
    pick(*form, ctl::EnergyUnits, c.energyUnit);
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, EnergyForm,
    ::testing::Values(
        EnergyCase{"MaleKcal", "30", "70", 0, "175", 0, kMale, nullptr, kKiloCalorie, "1696"},
        EnergyCase{"MaleKj", "30", "70", 0, "175", 0, kMale, nullptr, kKiloJoules, "7100"},
        EnergyCase{"FemaleKcal", "30", "60", 0, "165", 0, kFemale, nullptr, kKiloCalorie, "1387"},
        EnergyCase{"FemaleKj", "30", "60", 0, "165", 0, kFemale, nullptr, kKiloJoules, "5806"},
        EnergyCase{"MaleImperialCorrected", "30", "154", 1, "69", 1, kMale, "1.2", kKiloCalorie, "2034"},
        // Empty inputs no longer give the constant alone: age, weight, height and the correction are
        // required.
        EnergyCase{"MaleEmptyKj", "", "", 0, "", 0, kMale, nullptr, kKiloJoules, ""},
        EnergyCase{"FemaleEmptyKcal", "", "", 0, "", 0, kFemale, nullptr, kKiloCalorie, ""},
        EnergyCase{"NoCorrection", "30", "70", 0, "175", 0, kMale, "", kKiloCalorie, ""}),
    RowName());

TEST_F(EnergyFormSetUp, OpensWithCorrection1NoSexAndItsLists)
{
    auto* form = open();
    EXPECT_EQ(text(*form, ctl::Correction), QStringLiteral("1"));
    for (const int id : {ctl::Age, ctl::Weight, ctl::Height, ctl::Result})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(entries(*form, ctl::Gender), QStringList({"Male", "Female"}));
    EXPECT_EQ(text(*form, ctl::Gender), QString()) << "no sex is assumed";
    EXPECT_EQ(entries(*form, ctl::WeightUnits), QStringList({"kg", "lb"}));
    EXPECT_EQ(entries(*form, ctl::HeightUnits), QStringList({"cm", "inchs", "feet", "m"}));
    EXPECT_EQ(entries(*form, ctl::EnergyUnits), QStringList({"KiloJoules", "KiloCalorie"}));
    EXPECT_EQ(form->numberPadId(), ctl::NumberPad);
    for (const int id : {ctl::Age, ctl::Weight, ctl::Height, ctl::Correction})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_FALSE(padFollows(*form, ctl::Result));
    EXPECT_STREQ(form->GetRuntimeClass()->className, "CBasalEnergyExpen");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Basal Energy Expenditure"));
}

class EnergyFormResult : public Fixture {
protected:
    void SetUp() override
    {
        form = open({0, 0, kKiloCalorie});
        type(*form, ctl::Age, QStringLiteral("30"));
        type(*form, ctl::Weight, QStringLiteral("60"));
        type(*form, ctl::Height, QStringLiteral("165"));
        pick(*form, ctl::Gender, kFemale);
        type(*form, ctl::Correction, QStringLiteral("1.3"));
        calculate(*form);
        ASSERT_EQ(text(*form, ctl::Result), QStringLiteral("1803"));
    }
    CBasalEnergyExpen* form = nullptr;
};

TEST_F(EnergyFormResult, AnEnergyUnitPickReExpressesTheResult)
{
    pick(*form, ctl::EnergyUnits, kKiloJoules);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("7548"));
    pick(*form, ctl::EnergyUnits, kKiloCalorie);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("1803"));
    reset(*form);
    pick(*form, ctl::EnergyUnits, kKiloJoules);
    EXPECT_EQ(text(*form, ctl::Result), QString()) << "an empty result stays empty";
}

TEST_F(EnergyFormResult, ResetPutsTheCorrectionBackAndKeepsUnitsAndGender)
{
    pick(*form, ctl::WeightUnits, 1);
    reset(*form);
    EXPECT_EQ(text(*form, ctl::Correction), QStringLiteral("1"));
    for (const int id : {ctl::Age, ctl::Weight, ctl::Height, ctl::Result})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, ctl::Gender), QStringLiteral("Female"));
    EXPECT_EQ(text(*form, ctl::WeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(text(*form, ctl::EnergyUnits), QStringLiteral("KiloCalorie"));
    calculate(*form); // empty inputs: nothing to compute
    EXPECT_EQ(text(*form, ctl::Result), QString());
}

TEST_F(EnergyFormSlots, WeightHeightAndEnergyUnitsRoundTrip)
{
    auto* form = open({1, 2, kKiloCalorie});
    EXPECT_EQ(text(*form, ctl::WeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(text(*form, ctl::HeightUnits), QStringLiteral("feet"));
    EXPECT_EQ(text(*form, ctl::EnergyUnits), QStringLiteral("KiloCalorie"));

    pick(*form, ctl::WeightUnits, 0);
    pick(*form, ctl::HeightUnits, 1);
    pick(*form, ctl::EnergyUnits, kKiloJoules);
    pick(*form, ctl::Gender, kFemale); // not saved
    EXPECT_EQ(usedSlotsBack(*form), (Slots{0, 1, kKiloJoules}));

    auto* foreign = open({2, 4, 2});
    EXPECT_EQ(text(*foreign, ctl::WeightUnits), QStringLiteral("kg"));
    EXPECT_EQ(text(*foreign, ctl::HeightUnits), QStringLiteral("cm"));
    EXPECT_EQ(text(*foreign, ctl::EnergyUnits), QStringLiteral("KiloJoules"));
    EXPECT_EQ(text(*foreign, ctl::Gender), QString());
}

} // namespace
