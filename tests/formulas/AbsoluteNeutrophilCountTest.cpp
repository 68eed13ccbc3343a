/*
 * Checks the neutrophil count text against a table of typed inputs, each passed to the formula as
 * strings, just as a user might enter them. The count is the white cells times the sum of both
 * percentages over 100. A row expects either an exact text or no text at all, and the test body
 * branches on that.
 */
#include "formulas/AbsoluteNeutrophilCount.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct AncRow : tabletest::NamedRow {
    const char* wbc;
    const char* polys;
    const char* bands;
    std::optional<const char*> expected; // nothing: the previous result stays
};

class AncTable : public ::testing::TestWithParam<AncRow> {};

TEST_P(AncTable, ShowsCountOrKeepsPrevious)
{
    const AncRow& row = GetParam();
    const std::optional<QString> text =
        AbsoluteNeutrophilCount(QString::fromLatin1(row.wbc), QString::fromLatin1(row.polys),
                                QString::fromLatin1(row.bands))
            .text();
    // No value is a different outcome from "N/A" or "0 ", which are texts to show.
    if (!row.expected) {
        EXPECT_FALSE(text.has_value()) << text.value_or(QString()).toStdString();
        return;
    }
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QString::fromLatin1(*row.expected));
}

// 4500 x (60 + 5) / 100 = 2925, and 7.2 x 47 / 100 = 3.384 shows as 3. The trailing space belongs
// to the expected text. Empty percentages count as 0, but an empty, zero or unreadable white count
// gives no text.
INSTANTIATE_TEST_SUITE_P(
    NeutrophilCount, AncTable,
    ::testing::Values(AncRow{"Typical_4500_60_5", "4500", "60", "5", "2925 "},
                      AncRow{"ThousandsPerMicrolitre_7_2_45_2", "7.2", "45", "2", "3 "},
                      AncRow{"NoPercentages_Zero", "5000", "", "", "0 "},
                      AncRow{"BandsCount_500_0_10", "500", "0", "10", "50 "},
                      AncRow{"NegativeTypedAsIs", "-1000", "50", "0", "-500 "},
                      AncRow{"PercentAbove100TypedAsIs", "1000", "150", "50", "2000 "},
                      AncRow{"WbcBeyondFloatRange_NA", "1e39", "60", "5", "N/A"},
                      AncRow{"WbcEmpty_KeepsPrevious", "", "60", "5", std::nullopt},
                      AncRow{"WbcZero_KeepsPrevious", "0", "60", "5", std::nullopt},
                      AncRow{"WbcZeroPointZero_KeepsPrevious", "0.0", "60", "5", std::nullopt},
                      AncRow{"WbcMinusZero_KeepsPrevious", "-0", "60", "5", std::nullopt},
                      AncRow{"WbcUnreadable_KeepsPrevious", "abc", "60", "5", std::nullopt}),
    tabletest::RowName{});

} // namespace
