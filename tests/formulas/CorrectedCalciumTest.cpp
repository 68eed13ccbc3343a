#include "formulas/CorrectedCalcium.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace {

// Calcium units (also the result's) and albumin units, in list order.
constexpr int kCaMmolL = 0;
constexpr int kCaMgDl = 1;
constexpr int kCaMgL = 2;
constexpr int kAlbGL = 0;
constexpr int kAlbGdL = 1;
constexpr int kAlbMgdL = 2;
constexpr int kAlbUgdL = 3;

struct CalciumRow {
    friend void PrintTo(const CalciumRow& row, std::ostream* os) { *os << row.name; }

    const char* name;
    const char16_t* calcium;
    int calciumUnit;
    const char16_t* albumin;
    int albuminUnit;
    int resultUnit;
    const char* shown;
};

class CorrectedCalciumTest : public testing::TestWithParam<CalciumRow> {};

TEST_P(CorrectedCalciumTest, CorrectsFromFortyGramsPerLitre)
{
    const CalciumRow& row = GetParam();
    EXPECT_EQ(
        CorrectedCalciumAlbumin(row.calcium, row.calciumUnit, row.albumin, row.albuminUnit, row.resultUnit),
        QString::fromLatin1(row.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectedCalciumTest,
    testing::Values(CalciumRow{"LowAlbuminInMmolL", u"2.0", kCaMmolL, u"30", kAlbGL, kCaMmolL, "2.20 "},
                    CalciumRow{"ResultInMgDl", u"2.0", kCaMmolL, u"30", kAlbGL, kCaMgDl, "8.80 "},
                    CalciumRow{"ResultInMgL", u"2.0", kCaMmolL, u"30", kAlbGL, kCaMgL, "88.00 "},
                    CalciumRow{"InputsInMgDlAndGdL", u"8", kCaMgDl, u"3", kAlbGdL, kCaMgDl, "8.80 "},
                    CalciumRow{"NormalAlbuminInGL", u"2.35", kCaMmolL, u"40", kAlbGL, kCaMmolL, "2.35 "},
                    CalciumRow{"NormalAlbuminInGdL", u"2.35", kCaMmolL, u"4", kAlbGdL, kCaMmolL, "2.35 "},
                    CalciumRow{"HighAlbumin", u"2.5", kCaMmolL, u"50", kAlbGL, kCaMmolL, "2.30 "},
                    CalciumRow{"EmptyAlbumin", u"2.0", kCaMmolL, u"", kAlbGL, kCaMmolL, "2.80 "},
                    CalciumRow{"EmptyCalcium", u"", kCaMmolL, u"30", kAlbGL, kCaMmolL, "0.20 "},
                    CalciumRow{"OverflowIsNA", u"1e39", kCaMmolL, u"30", kAlbGL, kCaMmolL, "N/A"}),
    [](const auto& info) { return std::string(info.param.name); });

// One patient (calcium 2.1 mmol/L, albumin 25 g/l, corrected 2.4 mmol/L) typed in every unit
// combination must show the same corrected calcium in each result unit.
TEST(CorrectedCalciumUnits, SamePatientInEveryUnitShowsTheSame)
{
    const std::pair<int, const char16_t*> calciumEntries[] = {
        {kCaMmolL, u"2.1"}, {kCaMgDl, u"8.4"}, {kCaMgL, u"84"}};
    const std::pair<int, const char16_t*> albuminEntries[] = {
        {kAlbGL, u"25"}, {kAlbGdL, u"2.5"}, {kAlbMgdL, u"2500"}, {kAlbUgdL, u"2500000"}};
    const std::pair<int, const char*> expected[] = {
        {kCaMmolL, "2.40 "}, {kCaMgDl, "9.60 "}, {kCaMgL, "96.00 "}};
    for (const auto& [calciumUnit, calcium] : calciumEntries) {
        for (const auto& [albuminUnit, albumin] : albuminEntries) {
            for (const auto& [resultUnit, shown] : expected) {
                SCOPED_TRACE(testing::Message() << "calcium unit " << calciumUnit << ", albumin unit "
                                                << albuminUnit << ", result unit " << resultUnit);
                EXPECT_EQ(CorrectedCalciumAlbumin(calcium, calciumUnit, albumin, albuminUnit, resultUnit),
                          QString::fromLatin1(shown));
            }
        }
    }
}

} // namespace
