#include "calculators/CPlasmaOsmolarGap.h"
#include "resources/ElectrolyteIds.h"
#include "tests/forms/CardioFormTestSupport.h"

#include <array>
#include <ostream>
#include <utility>
#include <vector>

namespace ctl = idc::CPlasmaOsmolarGap;

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CPlasmaOsmolarGap, 16>; // catalogue id 16

// Sodium, nitrogen, glucose, measured osmolality.
constexpr std::array<int, 4> kInputs{ctl::Sodium, ctl::Nitrogen, ctl::Glucose, ctl::Measured};
const QStringList kBunUnits{QStringLiteral("mmol/l"), QStringLiteral("mg/dL")};
const QStringList kUreaUnits{QStringLiteral("mmol/l"), QStringLiteral("mg/dL"), QStringLiteral("g/l")};

struct OsmolarCase {
    friend void PrintTo(const OsmolarCase& row, std::ostream* os) { *os << row.name; }

    const char* name;
    SavedChoices saved;
    std::vector<std::pair<int, int>> picks; // list, entry; before typing
    std::array<const char*, 4> typed;       // in the order of kInputs
    const char* calculated;
    const char* gap;
};

class PlasmaOsmolarGapForm : public Fixture, public ::testing::WithParamInterface<OsmolarCase> {};

TEST_P(PlasmaOsmolarGapForm, CalculateShowsCalculatedOsmolalityAndGap)
{
    const OsmolarCase& c = GetParam();
    auto* form = open(c.saved);
    for (const auto& [list, entry] : c.picks)
        pick(*form, list, entry);
    for (std::size_t k = 0; k < kInputs.size(); ++k)
        type(*form, kInputs[k], QString::fromUtf8(c.typed[k]));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Calculated), QString::fromUtf8(c.calculated));
    EXPECT_EQ(text(*form, ctl::Gap), QString::fromUtf8(c.gap));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, PlasmaOsmolarGapForm,
    ::testing::Values(
        OsmolarCase{"UreaInMmolPerLitre", {0, 0, 0}, {}, {"140", "5", "5", "300"}, "290.0", "10.0"},
        // BUN and urea in mmol/l are the same molar amount: 14 mg/dL of BUN is 5 mmol/l of urea; 90 mg/dl
        // of glucose is 4.9956 mmol/l.
        OsmolarCase{"BunAndGlucosePickedInMgPerDecilitre",
                    {},
                    {{ctl::NitrogenChoice, 0}, {ctl::NitrogenUnit, 1}, {ctl::GlucoseUnits, 1}},
                    {"140", "14", "90", "300"},
                    "290.0",
                    "10.0"},
        OsmolarCase{"BunInMgPerDecilitreFromTheSavedSlots",
                    {1, 1, 1},
                    {},
                    {"140", "14", "90", "300"},
                    "290.0",
                    "10.0"},
        OsmolarCase{"UreaInMgPerDecilitreAfterSwitching",
                    {1, 0, 1},
                    {{ctl::NitrogenChoice, 1}, {ctl::NitrogenUnit, 1}},
                    {"140", "30", "5", "300"},
                    "290.0",
                    "10.0"},
        OsmolarCase{"EmptyFormShowsNothing", {}, {}, {"", "", "", ""}, "", ""},
        // Without the measured value the gap is missing, but the calculated osmolality still shows.
        OsmolarCase{"NoMeasuredValue", {0, 0, 0}, {}, {"140", "5", "5", ""}, "290.0", ""}),
    RowName());

class PlasmaOsmolarGapSwitch : public Fixture {};

// Switching to urea after typing 14 mg/dL keeps mg/dL under the 14: 14 mg/dL of urea is
// 2.33 mmol/l, a gap of 12.7 (reading it as 14 mmol/l would give 1.0).
TEST_F(PlasmaOsmolarGapSwitch, ToUreaAfterTypingKeepsTheUnitUnderTheNumber)
{
    auto* form = open({1, 1, 1});
    for (std::size_t k = 0; k < kInputs.size(); ++k)
        type(*form, kInputs[k], QString::fromUtf8(std::array{"140", "14", "90", "300"}[k]));
    pick(*form, ctl::NitrogenChoice, 1);
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::NitrogenUnit), QStringLiteral("mg/dL"));
    EXPECT_EQ(text(*form, ctl::Calculated), QStringLiteral("287.3"));
    EXPECT_EQ(text(*form, ctl::Gap), QStringLiteral("12.7"));
}

class PlasmaOsmolarGapReset : public Fixture {};

TEST_F(PlasmaOsmolarGapReset, EmptiesAllInputsAndBothResultsAndLeavesTheLists)
{
    auto* form = open({1, 1, 1});
    EXPECT_EQ(text(*form, ctl::Calculated), QStringLiteral("N/A"));
    EXPECT_EQ(text(*form, ctl::Gap), QString());
    for (const int id : kInputs)
        type(*form, id, QStringLiteral("100"));
    calculate(*form);

    reset(*form);
    for (const int id : kInputs)
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, ctl::Calculated), QString()); // not "N/A" again
    EXPECT_EQ(text(*form, ctl::Gap), QString());
    EXPECT_EQ(text(*form, ctl::NitrogenChoice), QStringLiteral("BUN"));
    EXPECT_EQ(text(*form, ctl::NitrogenUnit), QStringLiteral("mg/dL"));
    EXPECT_EQ(text(*form, ctl::GlucoseUnits), QStringLiteral("mg/dl"));
}

struct OpeningCase {
    friend void PrintTo(const OpeningCase& row, std::ostream* os) { *os << row.name; }

    const char* name;
    SavedChoices saved;
    const char* nitrogen; // what list 1092 shows
    QStringList units;    // the entries of list 1094
    const char* unit;     // what list 1094 shows
    const char* glucoseUnit;
};

class PlasmaOsmolarGapOpening : public Fixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(PlasmaOsmolarGapOpening, ShowsTheSavedNitrogenChoiceAndUnits)
{
    const OpeningCase& c = GetParam();
    auto* form = open(c.saved);
    EXPECT_EQ(text(*form, ctl::NitrogenChoice), QString::fromUtf8(c.nitrogen));
    EXPECT_EQ(entries(*form, ctl::NitrogenChoice),
              (QStringList{QStringLiteral("BUN"), QStringLiteral("Urea")}));
    EXPECT_EQ(entries(*form, ctl::NitrogenUnit), c.units);
    EXPECT_EQ(text(*form, ctl::NitrogenUnit), QString::fromUtf8(c.unit));
    EXPECT_EQ(text(*form, ctl::GlucoseUnits), QString::fromUtf8(c.glucoseUnit));
    SavedChoices back{};
    form->CopyBackSavedChoices(back);
    EXPECT_EQ(back[2], QString::fromUtf8(c.nitrogen) == QLatin1String("BUN") ? 1 : 0)
        << "written back as 1 or 0";
}

INSTANTIATE_TEST_SUITE_P(
    SavedSlots, PlasmaOsmolarGapOpening,
    ::testing::Values(OpeningCase{"BunInMgPerDecilitre", {1, 1, 1}, "BUN", kBunUnits, "mg/dL", "mg/dl"},
                      OpeningCase{"UreaInItsFirstUnit", {1, 0, 0}, "Urea", kUreaUnits, "mmol/l", "mmol/l"},
                      // The nitrogen slot is a flag, true when non-zero: 7 is BUN, not an index.
                      OpeningCase{"NitrogenFlagSeven", {0, 0, 7}, "BUN", kBunUnits, "mmol/l", "mmol/l"},
                      OpeningCase{"NitrogenFlagNegative", {1, 1, -1}, "BUN", kBunUnits, "mg/dL", "mg/dl"},
                      // A foreign data file: every unit slot outside its list falls back to 0.
                      OpeningCase{"OutOfRangeSlots", {7, -1, 5}, "BUN", kBunUnits, "mmol/l", "mmol/l"}),
    RowName());

TEST_F(PlasmaOsmolarGapSwitch, RefillsTheUnitListFromTheChosenRecordAndHandsBackBunUnitAndChoice)
{
    auto* form = open({1, 1, 1});
    type(*form, ctl::Nitrogen, QStringLiteral("14"));
    calculate(*form);
    const QString shown = text(*form, ctl::Calculated);

    // The number typed keeps its unit: 14 mg/dL, now of urea.
    pick(*form, ctl::NitrogenChoice, 1);
    EXPECT_EQ(entries(*form, ctl::NitrogenUnit), kUreaUnits);
    EXPECT_EQ(text(*form, ctl::NitrogenUnit), QStringLiteral("mg/dL"));
    EXPECT_EQ(text(*form, ctl::Nitrogen), QStringLiteral("14"));
    pick(*form, ctl::NitrogenUnit, 2);
    EXPECT_EQ(text(*form, ctl::NitrogenUnit), QStringLiteral("g/l"));
    EXPECT_EQ(form->urea.selectedUnit, 2);
    EXPECT_EQ(form->bun.selectedUnit, 1);
    EXPECT_EQ(savedBack(*form)[2], 0);

    // Back to BUN, which has no g/l: the number goes rather than be read in another unit; the
    // result is left as it was.
    pick(*form, ctl::NitrogenChoice, 0);
    EXPECT_EQ(entries(*form, ctl::NitrogenUnit), kBunUnits);
    EXPECT_EQ(text(*form, ctl::NitrogenUnit), QStringLiteral("mg/dL"));
    EXPECT_EQ(text(*form, ctl::Nitrogen), QString());
    EXPECT_EQ(text(*form, ctl::Calculated), shown);

    pick(*form, ctl::NitrogenUnit, 0);
    pick(*form, ctl::GlucoseUnits, 0);
    const SavedChoices back = savedBack(*form);
    EXPECT_EQ(back[0], 0); // BUN unit
    EXPECT_EQ(back[1], 0); // glucose unit
    EXPECT_EQ(back[2], 1); // "BUN"
    EXPECT_EQ(back[3], -7);
    EXPECT_EQ(form->urea.selectedUnit, 2); // kept for this run only: no slot holds it
}

} // namespace
