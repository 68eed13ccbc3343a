#include "formulas/SerumAnionGap.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct SerumGapRow {
    friend void PrintTo(const SerumGapRow& row, std::ostream* os) { *os << row.name; }

    const char* name;
    const char16_t* sodium;
    const char16_t* chloride;
    const char16_t* bicarbonate;
    const char* shown;
};

class SerumAnionGapTest : public testing::TestWithParam<SerumGapRow> {};

TEST_P(SerumAnionGapTest, ShowsSodiumLessChlorideAndBicarbonate)
{
    const SerumGapRow& row = GetParam();
    EXPECT_EQ(SerumAnionGap(row.sodium, row.chloride, row.bicarbonate), QString::fromLatin1(row.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SerumAnionGapTest,
    testing::Values(
        // A normal patient; the potassium-based sum would show about 120.
        SerumGapRow{"NormalPatient", u"140", u"104", u"24", "12.00"},
        SerumGapRow{"HighGapAcidosis", u"140", u"98", u"12", "30.00"},
        SerumGapRow{"Decimals", u"137.4", u"100.2", u"25.1", "12.10"},
        SerumGapRow{"NegativeGap", u"120", u"110", u"20", "-10.00"},
        // Reset keeps the middle field: Calculate then shows minus that value.
        SerumGapRow{"OnlyChlorideLeft", u"", u"104", u"", "-104.00"},
        SerumGapRow{"EmptyForm", u"", u"", u"", "0.00"},
        // Cl + HCO3 is summed first: at 2^24 taking each anion off in turn rounds up to 16777216.
        SerumGapRow{"AnionsSummedFirst", u"16777216", u"0.5", u"0.5", "16777215.00"},
        SerumGapRow{"OverflowIsNA", u"1e39", u"104", u"24", "N/A"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
