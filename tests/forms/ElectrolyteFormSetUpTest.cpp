// What the gap and correction forms share in their set-up: caption, run-time class, the pad and the
// boxes it follows, and how many saved slots the calculator list keeps for them.
#include "tests/forms/CardioFormTestSupport.h"

#include <ostream>
#include <vector>

using namespace cardioforms;

namespace {

struct SetUpRow {
    friend void PrintTo(const SetUpRow& row, std::ostream* os) { *os << row.name; }

    const char* name;
    int catalogueId;
    const char* className;
    const char* caption;
    std::vector<int> padInputs;
    int savedSlots;
};

class ElectrolyteFormSetUp : public frametest::FrameFixture,
                             public ::testing::WithParamInterface<SetUpRow> {};

TEST_P(ElectrolyteFormSetUp, OpensWithItsPadOnEveryInputAndItsSlots)
{
    const SetUpRow& row = GetParam();
    std::unique_ptr<CalculatorForm> form = open(row.catalogueId);
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form->GetRuntimeClass()->className, row.className);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(row.caption));
    EXPECT_EQ(form->numberPadId(), 1051);
    for (const int id : row.padInputs)
        EXPECT_TRUE(padFollows(*form, id)) << "input " << id;
    EXPECT_EQ(form->savedSlotCount(), row.savedSlots);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ElectrolyteFormSetUp,
    ::testing::Values(
        SetUpRow{"SerumAnionGap", 5, "SerumAnionGapDlg", "Serum Anion Gap", {1076, 1075, 1074}, 0},
        SetUpRow{"UrinaryAnionGap", 4, "UrinaryAnionGapDlg", "Urinary Anion Gap", {1062, 1063, 1064}, 0},
        SetUpRow{
            "PlasmaOsmolarGap", 16, "CPlasmaOsmolarGap", "Plasma Osmolar Gap", {1089, 1090, 1091, 1093}, 3},
        SetUpRow{
            "CorrectedCalcium", 8, "CCorrectedCaAlbumin", "Corrected Calcium (Albumin)", {1089, 1090}, 3},
        SetUpRow{"CorrectedSodiumProtein",
                 9,
                 "CCorrectedSodiumProtein",
                 "Corrected Sodium (Protein)",
                 {1089, 1090},
                 1},
        SetUpRow{
            "CorrectedSodiumLipid", 10, "CCorrectedSodiumLipid", "Corrected Sodium (Lipid)", {1089, 1090}, 1},
        SetUpRow{"CorrectedSodiumGlucose",
                 11,
                 "CCorrectedSodiumGlucose",
                 "Corrected Sodium (Glucose)",
                 {1089, 1090},
                 1}),
    RowName());

} // namespace
