#include "calculators/CAllowableBloodLoss.h"
#include "tests/forms/CardioFormTestSupport.h"

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CAllowableBloodLoss, 21>; // catalogue id 21
class BloodLossFormSetUp : public Fixture {};

constexpr int kStartingHct = 1089;
constexpr int kWeight = 1090;
constexpr int kAllowableHct = 1091;
constexpr int kResult = 1092;
constexpr int kWeightUnits = 1094;
constexpr int kAgeGroup = 1095;

struct BloodLossCase {
    const char* name;
    const char* weight;
    int weightUnit;
    int ageGroup; // position in the shown list
    const char* startingHct;
    const char* allowableHct;
    const char* shown;
};

class BloodLossForm : public Fixture, public ::testing::WithParamInterface<BloodLossCase> {};

TEST_P(BloodLossForm, CalculateShowsMillilitres)
{
    const BloodLossCase& c = GetParam();
    auto* form = open();
    type(*form, kStartingHct, QString::fromUtf8(c.startingHct));
    type(*form, kAllowableHct, QString::fromUtf8(c.allowableHct));
    type(*form, kWeight, QString::fromUtf8(c.weight));
    pick(*form, kWeightUnits, c.weightUnit);
    pick(*form, kAgeGroup, c.ageGroup);
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, BloodLossForm,
    ::testing::Values(BloodLossCase{"AdultMan70kg", "70", 0, 0, "45", "30", "1750"},
                      BloodLossCase{"Infant", "3.5", 0, 3, "50", "35", "84"},
                      BloodLossCase{"FullTermNeonate", "3.5", 0, 2, "50", "35", "89"},
                      BloodLossCase{"AdultMan154lb", "154", 1, 0, "45", "30", "1746"},
                      BloodLossCase{"AllowableAboveStarting", "70", 0, 0, "30", "45", "-2625"},
                      BloodLossCase{"NoStartingHct", "70", 0, 0, "", "30", ""}),
    RowName());

TEST_F(BloodLossFormSetUp, TheSortedAgeListGivesTheIndexOfTheShownOrder)
{
    auto* form = open();
    EXPECT_EQ(entries(*form, kAgeGroup),
              QStringList({"Adult Men", "Adult Women", "Full Term Neonates", "Infants", "Premature Neonates"}));
    EXPECT_EQ(entries(*form, kWeightUnits), QStringList({"kg", "lb"}));
    EXPECT_EQ(text(*form, kAgeGroup), QStringLiteral("Adult Men"));
    EXPECT_EQ(form->numberPadId(), 1051);
    for (const int id : {kStartingHct, kWeight, kAllowableHct})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_FALSE(padFollows(*form, kResult));
    EXPECT_STREQ(form->GetRuntimeClass()->className, "CAllowableBloodLoss");
}

class BloodLossFormResult : public Fixture {
protected:
    void SetUp() override
    {
        form = open();
        type(*form, kStartingHct, QStringLiteral("45"));
        type(*form, kAllowableHct, QStringLiteral("30"));
        type(*form, kWeight, QStringLiteral("70"));
        calculate(*form);
        ASSERT_EQ(text(*form, kResult), QStringLiteral("1750"));
    }
    CAllowableBloodLoss* form = nullptr;
};

TEST_F(BloodLossFormResult, AWeightUnitPickEmptiesItAndTheNextCalculateUsesTheUnit)
{
    pick(*form, kWeightUnits, 1);
    EXPECT_EQ(text(*form, kResult), QString());
    EXPECT_EQ(text(*form, kWeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(form->weight.selectedUnit, 1);
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QStringLiteral("794")); // 70 lb
}

TEST_F(BloodLossFormResult, AnAgeGroupPickKeepsIt)
{
    pick(*form, kAgeGroup, 1);
    EXPECT_EQ(text(*form, kResult), QStringLiteral("1750"));
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QStringLiteral("1517")); // adult women, 0.065 L/kg
}

TEST_F(BloodLossFormResult, ResetEmptiesTheBoxesAndKeepsTheChoices)
{
    pick(*form, kWeightUnits, 1);
    pick(*form, kAgeGroup, 4);
    reset(*form);
    for (const int id : {kStartingHct, kAllowableHct, kWeight, kResult})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, kWeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(text(*form, kAgeGroup), QStringLiteral("Premature Neonates"));
    EXPECT_EQ(usedSlotsBack(*form), (Slots{1, 4}));
}

struct SlotsCase {
    const char* name;
    CalculatorForm::SavedChoices handedIn;
    const char* unitShown;
    const char* groupShown;
};

class BloodLossFormSlots : public Fixture, public ::testing::WithParamInterface<SlotsCase> {};

TEST_P(BloodLossFormSlots, WeightUnitAndAgeGroupRoundTrip)
{
    const SlotsCase& c = GetParam();
    auto* form = open(c.handedIn);
    EXPECT_EQ(text(*form, kWeightUnits), QString::fromUtf8(c.unitShown));
    EXPECT_EQ(text(*form, kAgeGroup), QString::fromUtf8(c.groupShown));

    pick(*form, kWeightUnits, 1);
    pick(*form, kAgeGroup, 1);
    const Slots back = usedSlotsBack(*form);
    ASSERT_EQ(back, (Slots{1, 1}));

    auto* reopened = open({back[0], back[1]});
    EXPECT_EQ(text(*reopened, kWeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(text(*reopened, kAgeGroup), QStringLiteral("Adult Women"));
}

INSTANTIATE_TEST_SUITE_P(HandedIn, BloodLossFormSlots,
                         ::testing::Values(SlotsCase{"Saved", {1, 3}, "lb", "Infants"},
                                           SlotsCase{"OutOfRangeFallsBackTo0", {2, 5}, "kg", "Adult Men"},
                                           SlotsCase{"Negative", {-1, -1}, "kg", "Adult Men"}),
                         RowName());

} // namespace
