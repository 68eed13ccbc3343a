// The three corrected-sodium forms: protein (catalogue id 9), lipid (10) and glucose (11).
#include "resources/ElectrolyteIds.h"
#include "tests/forms/CardioFormTestSupport.h"

#include <ostream>

namespace ctl = idc::CorrectedSodiumForm;

using namespace cardioforms;

namespace {

constexpr int kProtein = 9;
constexpr int kLipid = 10;
constexpr int kGlucose = 11;
constexpr int kNoPick = -1;

struct SodiumCase {
    friend void PrintTo(const SodiumCase& row, std::ostream* os) { *os << row.name; }

    const char* name;
    int catalogueId;
    SavedChoices saved;
    int picked; // entry picked in list 1093 before typing, or kNoPick
    const char* sodium;
    const char* correcting;
    const char* shown;
};

class CorrectedSodiumWorkedValues : public frametest::FrameFixture,
                                    public ::testing::WithParamInterface<SodiumCase> {};

TEST_P(CorrectedSodiumWorkedValues, CalculateShowsTheCorrectedSodiumWithItsBlank)
{
    const SodiumCase& c = GetParam();
    std::unique_ptr<CalculatorForm> form = open(c.catalogueId, c.saved);
    ASSERT_NE(form, nullptr);
    if (c.picked != kNoPick)
        pick(*form, ctl::CorrectingUnit, c.picked);
    type(*form, ctl::Sodium, QString::fromUtf8(c.sodium));
    type(*form, ctl::Correcting, QString::fromUtf8(c.correcting));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, CorrectedSodiumWorkedValues,
    ::testing::Values(
        // A normal protein of 80 g/L leaves the sodium as it is.
        SodiumCase{"ProteinNormal", kProtein, {}, kNoPick, "130", "80", "130 "},
        SodiumCase{"ProteinInGramsPerDecilitreSaved", kProtein, {1}, kNoPick, "130", "12", "131 "},
        SodiumCase{"Triglyceride", kLipid, {}, kNoPick, "130", "20", "134 "},
        SodiumCase{"TriglycerideInGramsPerLitrePicked", kLipid, {}, 2, "130", "17.6", "134 "},
        SodiumCase{"GlucoseInMmolPerLitre", kGlucose, {}, kNoPick, "130", "30", "137 "},
        SodiumCase{"GlucoseInMgPerDecilitrePicked", kGlucose, {}, 1, "130", "540", "137 "},
        SodiumCase{"GlucoseEmptyIsMissing", kGlucose, {}, kNoPick, "130", "", ""}),
    RowName());

struct UnitCase {
    friend void PrintTo(const UnitCase& row, std::ostream* os) { *os << row.name; }

    const char* name;
    int catalogueId;
    QStringList units; // the entries of list 1093
};

class CorrectedSodiumUnits : public frametest::FrameFixture,
                             public ::testing::WithParamInterface<UnitCase> {};

// Opened on the last unit, picked back to the first, reset: the list keeps what was picked.
TEST_P(CorrectedSodiumUnits, SavedUnitShownPickedUnitHandedBackResetEmptiesTheFields)
{
    const UnitCase& c = GetParam();
    const int last = int(c.units.size()) - 1;
    std::unique_ptr<CalculatorForm> form = open(c.catalogueId, {last});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entries(*form, ctl::CorrectingUnit), c.units);
    EXPECT_EQ(text(*form, ctl::CorrectingUnit), c.units.last());

    pick(*form, ctl::CorrectingUnit, 0);
    EXPECT_EQ(text(*form, ctl::CorrectingUnit), c.units.first());
    EXPECT_EQ(savedBack(*form)[0], 0);
    EXPECT_EQ(savedBack(*form)[1], -7);

    type(*form, ctl::Sodium, QStringLiteral("130"));
    type(*form, ctl::Correcting, QStringLiteral("20"));
    calculate(*form);
    reset(*form);
    for (const int id : {ctl::Sodium, ctl::Correcting, ctl::Result})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, ctl::CorrectingUnit), c.units.first());
}

INSTANTIATE_TEST_SUITE_P(Forms, CorrectedSodiumUnits,
                         ::testing::Values(UnitCase{"Protein", kProtein, {"g/L", "g/dl"}},
                                           UnitCase{"Lipid", kLipid, {"mmol/l", "mg/dl", "g/l"}},
                                           UnitCase{"Glucose", kGlucose, {"mmol/l", "mg/dl"}}),
                         RowName());

} // namespace
