#include "formulas/CorrectedSodiumGlucose.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

constexpr int kMmolL = 0;
constexpr int kMgDl = 1;

struct GlucoseRow {
    friend void PrintTo(const GlucoseRow& row, std::ostream* os) { *os << row.name; }

    const char* name;
    const char16_t* sodium;
    const char16_t* glucose;
    int glucoseUnit;
    const char* shown;
};

class CorrectedSodiumGlucoseTest : public testing::TestWithParam<GlucoseRow> {};

TEST_P(CorrectedSodiumGlucoseTest, AddsTwoSeventhsOfTheGlucoseAboveFive)
{
    const GlucoseRow& row = GetParam();
    EXPECT_EQ(CorrectedSodiumGlucose(row.sodium, row.glucose, row.glucoseUnit),
              QString::fromLatin1(row.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectedSodiumGlucoseTest,
                         testing::Values(GlucoseRow{"HighGlucoseInMmolL", u"130", u"30", kMmolL, "137 "},
                                         GlucoseRow{"HighGlucoseInMgDl", u"130", u"540", kMgDl, "137 "},
                                         GlucoseRow{"NormalGlucose", u"130", u"5", kMmolL, "130 "},
                                         GlucoseRow{"NormalGlucoseInMgDl", u"130", u"90", kMgDl, "130 "},
                                         // Below 5 mmol/l the correction lowers the sodium.
                                         GlucoseRow{"EmptyGlucose", u"130", u"", kMmolL, "129 "},
                                         GlucoseRow{"EmptySodium", u"", u"30", kMmolL, "7 "},
                                         GlucoseRow{"EmptyForm", u"", u"", kMmolL, "-1 "},
                                         GlucoseRow{"OverflowIsNA", u"1e39", u"30", kMmolL, "N/A"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
