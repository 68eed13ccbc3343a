#include "formulas/UrinaryAnionGap.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct UrinaryGapRow {
    friend void PrintTo(const UrinaryGapRow& row, std::ostream* os) { *os << row.name; }

    const char* name;
    const char16_t* sodium;
    const char16_t* potassium;
    const char16_t* chloride;
    const char* shown;
};

class UrinaryAnionGapTest : public testing::TestWithParam<UrinaryGapRow> {};

TEST_P(UrinaryAnionGapTest, ShowsSodiumAndPotassiumLessChloride)
{
    const UrinaryGapRow& row = GetParam();
    EXPECT_EQ(UrinaryAnionGap(row.sodium, row.potassium, row.chloride), QString::fromLatin1(row.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UrinaryAnionGapTest,
    testing::Values(UrinaryGapRow{"PositiveGap", u"40", u"30", u"60", "10.00"},
                    UrinaryGapRow{"NegativeGap", u"20", u"10", u"50", "-20.00"},
                    UrinaryGapRow{"Decimals", u"35.5", u"22.25", u"41.1", "16.65"},
                    UrinaryGapRow{"EmptyForm", u"", u"", u"", "0.00"},
                    // K + Na is rounded before Cl is taken off (Na - Cl + K would give 16777216).
                    UrinaryGapRow{"CationsSummedFirst", u"16777216", u"1", u"1", "16777215.00"},
                    UrinaryGapRow{"OverflowIsNA", u"40", u"30", u"-1e39", "N/A"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
