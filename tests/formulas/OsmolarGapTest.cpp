#include "formulas/OsmolarGap.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace {

// List indices of the nitrogen choice and units of the records behind the form.
constexpr int kBun = 0;
constexpr int kUrea = 1;
constexpr int kMmolL = 0;
constexpr int kBunMgDl = 1;
constexpr int kUreaMgDl = 1;
constexpr int kUreaGL = 2;
constexpr int kGlucoseMgDl = 1;

struct OsmolarRow {
    friend void PrintTo(const OsmolarRow& row, std::ostream* os) { *os << row.name; }

    const char* name;
    PlasmaOsmolarGapInput input;
    const char* calculated;
    const char* gap;
};

class PlasmaOsmolarGapTest : public testing::TestWithParam<OsmolarRow> {};

TEST_P(PlasmaOsmolarGapTest, ShowsCalculatedOsmolalityAndGap)
{
    const OsmolarRow& row = GetParam();
    const FormulaResult shown = PlasmaOsmolarGap(row.input);
    EXPECT_EQ(shown.shown(PlasmaOsmolarGapResult::Calculated), QString::fromLatin1(row.calculated));
    EXPECT_EQ(shown.shown(PlasmaOsmolarGapResult::Gap), QString::fromLatin1(row.gap));
}

PlasmaOsmolarGapInput patient(const char* sodium, int choice, const char* nitrogen, int nitrogenUnit,
                              const char* glucose, int glucoseUnit, const char* measured)
{
    PlasmaOsmolarGapInput in;
    in.sodium = QString::fromLatin1(sodium);
    in.nitrogenChoice = choice;
    in.nitrogen = QString::fromLatin1(nitrogen);
    in.bunUnit = choice == kBun ? nitrogenUnit : kMmolL;
    in.ureaUnit = choice == kBun ? kMmolL : nitrogenUnit;
    in.glucose = QString::fromLatin1(glucose);
    in.glucoseUnit = glucoseUnit;
    in.measured = QString::fromLatin1(measured);
    return in;
}

PlasmaOsmolarGapInput withUnits(PlasmaOsmolarGapInput in, int bunUnit, int ureaUnit)
{
    in.bunUnit = bunUnit;
    in.ureaUnit = ureaUnit;
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlasmaOsmolarGapTest,
    testing::Values(
        OsmolarRow{"UreaInMmolL", patient("140", kUrea, "5", kMmolL, "5", kMmolL, "300"), "290.0", "10.0"},
        // BUN 14 mg/dL is 5 mmol/l of urea nitrogen, the same molar amount of urea; glucose 90 mg/dl is
        // 4.9956 mmol/l (180.16 g/mol): 280 + 4.9956 + 4.998 = 289.994.
        OsmolarRow{"BunInMgDlGlucoseInMgDl", patient("140", kBun, "14", kBunMgDl, "90", kGlucoseMgDl, "300"),
                   "290.0", "10.0"},
        OsmolarRow{"BunInMmolLCountsAsUrea", patient("140", kBun, "5", kMmolL, "5", kMmolL, "300"), "290.0",
                   "10.0"},
        // 30 mg/dL of urea is 4.995 mmol/l (60.06 g/mol).
        OsmolarRow{"UreaInMgDl", patient("140", kUrea, "30", kUreaMgDl, "5.5", kMmolL, "300"), "290.5",
                   "9.5"},
        OsmolarRow{"UreaInGL", patient("140", kUrea, "0.3", kUreaGL, "5.5", kMmolL, "300"), "290.5", "9.5"},
        // Only the unit of the record that the choice names is used.
        OsmolarRow{"UreaIgnoresBunUnit",
                   withUnits(patient("140", kUrea, "5", kMmolL, "5", kMmolL, "300"), kBunMgDl, kMmolL),
                   "290.0", "10.0"},
        OsmolarRow{"BunIgnoresUreaUnit",
                   withUnits(patient("140", kBun, "5", kMmolL, "5", kMmolL, "300"), kMmolL, kUreaGL), "290.0",
                   "10.0"},
        OsmolarRow{"NegativeGap", patient("140", kBun, "14", kBunMgDl, "90", kGlucoseMgDl, "280"), "290.0",
                   "-10.0"},
        OsmolarRow{"EmptyForm", patient("", kBun, "", kMmolL, "", kMmolL, ""), "0.0", "0.0"},
        OsmolarRow{"OverflowingMeasuredIsNA", patient("140", kUrea, "5", kMmolL, "5", kMmolL, "1e39"),
                   "290.0", "N/A"}),
    [](const auto& info) { return std::string(info.param.name); });

// One patient (sodium 140, urea 5 mmol/l, glucose 5.5 mmol/l, measured 300) typed in every nitrogen
// choice and unit: the shown texts must not depend on how the values were entered.
struct NitrogenEntry {
    int choice;
    int unit;
    const char* text;
};

TEST(PlasmaOsmolarGapUnits, SamePatientInEveryUnitShowsTheSame)
{
    const NitrogenEntry nitrogenEntries[] = {
        {kBun, kMmolL, "5"},         {kBun, kBunMgDl, "14.0056"}, {kUrea, kMmolL, "5"},
        {kUrea, kUreaMgDl, "30.03"}, {kUrea, kUreaGL, "0.3003"},
    };
    const std::pair<int, const char*> glucoseEntries[] = {{kMmolL, "5.5"}, {kGlucoseMgDl, "99.088"}};
    for (const NitrogenEntry& n : nitrogenEntries) {
        for (const auto& [glucoseUnit, glucose] : glucoseEntries) {
            SCOPED_TRACE(testing::Message() << "nitrogen " << n.text << " (choice " << n.choice << ", unit "
                                            << n.unit << "), glucose " << glucose);
            const FormulaResult shown =
                PlasmaOsmolarGap(patient("140", n.choice, n.text, n.unit, glucose, glucoseUnit, "300"));
            EXPECT_EQ(shown.shown(PlasmaOsmolarGapResult::Calculated), QStringLiteral("290.5"));
            EXPECT_EQ(shown.shown(PlasmaOsmolarGapResult::Gap), QStringLiteral("9.5"));
        }
    }
}

} // namespace
