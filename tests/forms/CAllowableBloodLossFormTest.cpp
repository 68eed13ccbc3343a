#include "calculators/CAllowableBloodLoss.h"
#include "resources/CardioIds.h"
#include "tests/forms/CardioFormTestSupport.h"

namespace ctl = idc::CAllowableBloodLoss;

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CAllowableBloodLoss, 21>; // catalogue id 21
class BloodLossFormSetUp : public Fixture {};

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
    type(*form, ctl::StartingHct, QString::fromUtf8(c.startingHct));
    type(*form, ctl::AllowableHct, QString::fromUtf8(c.allowableHct));
    type(*form, ctl::Weight, QString::fromUtf8(c.weight));
    pick(*form, ctl::WeightUnits, c.weightUnit);
    pick(*form, ctl::AgeGroup, c.ageGroup);
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, BloodLossForm,
                         ::testing::Values(BloodLossCase{"AdultMan70kg", "70", 0, 0, "45", "30", "1750"},
                                           BloodLossCase{"Infant", "3.5", 0, 3, "50", "35", "84"},
                                           BloodLossCase{"FullTermNeonate", "3.5", 0, 2, "50", "35", "89"},
                                           BloodLossCase{"AdultMan154lb", "154", 1, 0, "45", "30", "1746"},
                                           BloodLossCase{"AllowableAboveStarting", "70", 0, 0, "30", "45",
                                                         "-2625"},
                                           BloodLossCase{"NoStartingHct", "70", 0, 0, "", "30", ""}),
                         RowName());

TEST_F(BloodLossFormSetUp, TheSortedAgeListGivesTheIndexOfTheShownOrder)
{
    auto* form = open();
    EXPECT_EQ(entries(*form, ctl::AgeGroup), QStringList({"Adult Men", "Adult Women", "Full Term Neonates",
                                                          "Infants", "Premature Neonates"}));
    EXPECT_EQ(entries(*form, ctl::WeightUnits), QStringList({"kg", "lb"}));
    EXPECT_EQ(text(*form, ctl::AgeGroup), QStringLiteral("Adult Men"));
    EXPECT_EQ(form->numberPadId(), ctl::NumberPad);
    for (const int id : {ctl::StartingHct, ctl::Weight, ctl::AllowableHct})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_FALSE(padFollows(*form, ctl::Result));
    EXPECT_STREQ(form->GetRuntimeClass()->className, "CAllowableBloodLoss");
}

class BloodLossFormResult : public Fixture {
protected:
    void SetUp() override
    {
        form = open();
        type(*form, ctl::StartingHct, QStringLiteral("45"));
        type(*form, ctl::AllowableHct, QStringLiteral("30"));
        type(*form, ctl::Weight, QStringLiteral("70"));
        calculate(*form);
        ASSERT_EQ(text(*form, ctl::Result), QStringLiteral("1750"));
    }
    CAllowableBloodLoss* form = nullptr;
};

TEST_F(BloodLossFormResult, AWeightUnitPickEmptiesItAndTheNextCalculateUsesTheUnit)
{
    pick(*form, ctl::WeightUnits, 1);
    EXPECT_EQ(text(*form, ctl::Result), QString());
    EXPECT_EQ(text(*form, ctl::WeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(form->weight.selectedUnit, 1);
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("794")); // 70 lb
}

TEST_F(BloodLossFormResult, AnAgeGroupPickKeepsIt)
{
    pick(*form, ctl::AgeGroup, 1);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("1750"));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("1517")); // adult women, 0.065 L/kg
}

TEST_F(BloodLossFormResult, ResetEmptiesTheBoxesAndKeepsTheChoices)
{
    pick(*form, ctl::WeightUnits, 1);
    pick(*form, ctl::AgeGroup, 4);
    reset(*form);
    for (const int id : {ctl::StartingHct, ctl::AllowableHct, ctl::Weight, ctl::Result})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, ctl::WeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(text(*form, ctl::AgeGroup), QStringLiteral("Premature Neonates"));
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
    EXPECT_EQ(text(*form, ctl::WeightUnits), QString::fromUtf8(c.unitShown));
    EXPECT_EQ(text(*form, ctl::AgeGroup), QString::fromUtf8(c.groupShown));

    pick(*form, ctl::WeightUnits, 1);
    pick(*form, ctl::AgeGroup, 1);
    const Slots back = usedSlotsBack(*form);
    ASSERT_EQ(back, (Slots{1, 1}));

    auto* reopened = open({back[0], back[1]});
    EXPECT_EQ(text(*reopened, ctl::WeightUnits), QStringLiteral("lb"));
    EXPECT_EQ(text(*reopened, ctl::AgeGroup), QStringLiteral("Adult Women"));
}

INSTANTIATE_TEST_SUITE_P(HandedIn, BloodLossFormSlots,
                         ::testing::Values(SlotsCase{"Saved", {1, 3}, "lb", "Infants"},
                                           SlotsCase{"OutOfRangeFallsBackTo0", {2, 5}, "kg", "Adult Men"},
                                           SlotsCase{"Negative", {-1, -1}, "kg", "Adult Men"}),
                         RowName());

} // namespace
