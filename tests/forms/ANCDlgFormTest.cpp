#include "calculators/ANCDlg.h"
#include "resources/CardioIds.h"
#include "tests/forms/CardioFormTestSupport.h"

namespace ctl = idc::ANCDlg;

using namespace cardioforms;

namespace {

using Fixture = FormFixture<ANCDlg, 3>; // catalogue id 3
class AncFormKeeps : public Fixture {};
class AncFormSetUp : public Fixture {};

struct AncCase {
    const char* name;
    const char* wbc;
    const char* polys;
    const char* bands;
    const char* shown;
};

class AncForm : public Fixture, public ::testing::WithParamInterface<AncCase> {};

TEST_P(AncForm, CalculateShowsTheCountWithItsBlank)
{
    const AncCase& c = GetParam();
    auto* form = open();
    type(*form, ctl::TotalWbc, QString::fromUtf8(c.wbc));
    type(*form, ctl::Polys, QString::fromUtf8(c.polys));
    type(*form, ctl::Bands, QString::fromUtf8(c.bands));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, AncForm,
                         ::testing::Values(AncCase{"Wbc4500", "4500", "60", "5", "2925 "},
                                           AncCase{"Wbc7_2", "7.2", "45", "2", "3 "},
                                           AncCase{"NoPolysIsMissing", "5000", "", "", ""},
                                           AncCase{"NoBandsCountsAsZero", "5000", "60", "", "3000 "}),
                         RowName());

TEST_F(AncFormKeeps, AnEmptyCountEmptiesThePreviousResultAndResetLeavesTheField)
{
    auto* form = open();
    EXPECT_EQ(text(*form, ctl::Result), QString()); // blank until the first Calculate
    type(*form, ctl::TotalWbc, QStringLiteral("4500"));
    type(*form, ctl::Polys, QStringLiteral("60"));
    type(*form, ctl::Bands, QStringLiteral("5"));
    calculate(*form);

    type(*form, ctl::TotalWbc, QString());
    type(*form, ctl::Polys, QStringLiteral("90"));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString()) << "no 2925 beside an empty count";

    type(*form, ctl::TotalWbc, QStringLiteral("4500"));
    type(*form, ctl::Polys, QStringLiteral("60"));
    calculate(*form);
    reset(*form);
    for (const int id : {ctl::TotalWbc, ctl::Polys, ctl::Bands})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("2925 "));
}

TEST_F(AncFormSetUp, PadFollowsTheThreeInputsAndNoSlotIsUsed)
{
    auto* form = open();
    EXPECT_EQ(form->numberPadId(), ctl::NumberPad);
    for (const int id : {ctl::TotalWbc, ctl::Polys, ctl::Bands})
        EXPECT_TRUE(padFollows(*form, id)) << id;
    EXPECT_EQ(usedSlotsBack(*form), Slots{});
    EXPECT_STREQ(form->GetRuntimeClass()->className, "ANCDlg");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Absolute Neutrophil count"));
}

} // namespace
