/*
 * Checks the protein correction of sodium as a table: each row goes through CorrectedSodiumProtein
 * once and its text is compared with the row's. The expected values fit sodium + 0.025 x protein
 * in g/l - 2, so 120 g/l adds 3 - 2 = 1. An empty box counts as zero, and numeric results end in a
 * space, which the comparison includes.
 */
#include "formulas/CorrectedSodiumProtein.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Unit codes as the function takes them; 8 with kGPerDl must match 80 with kGPerL.
constexpr int kGPerL = 0;
constexpr int kGPerDl = 1;

struct ProteinRow {
    // GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
    friend void PrintTo(const ProteinRow& row, std::ostream* os) { *os << row.name; }

    const char* name;
    const char16_t* sodium;
    const char16_t* protein;
    int proteinUnit;
    const char* shown;
};

class CorrectedSodiumProteinTest : public testing::TestWithParam<ProteinRow> {};

TEST_P(CorrectedSodiumProteinTest, CorrectsFromEightyGramsPerLitre)
{
    const ProteinRow& row = GetParam();
    EXPECT_EQ(CorrectedSodiumProtein(row.sodium, row.protein, row.proteinUnit),
              QString::fromLatin1(row.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectedSodiumProteinTest,
    testing::Values(
        // A normal protein leaves the sodium unchanged; 0.025 x protein alone would add 2.
        ProteinRow{"NormalProteinInGL", u"130", u"80", kGPerL, "130 "},
        ProteinRow{"NormalProteinInGdl", u"130", u"8", kGPerDl, "130 "},
        ProteinRow{"HighProteinInGL", u"130", u"120", kGPerL, "131 "},
        ProteinRow{"HighProteinInGdl", u"130", u"12", kGPerDl, "131 "},
        ProteinRow{"LowProtein", u"130", u"40", kGPerL, "129 "},
        ProteinRow{"EmptyProtein", u"130", u"", kGPerL, "128 "},
        // An empty sodium shows the correction alone.
        ProteinRow{"EmptySodium", u"", u"120", kGPerL, "1 "},
        ProteinRow{"EmptyForm", u"", u"", kGPerL, "-2 "},
        ProteinRow{"OverflowIsNA", u"1e39", u"80", kGPerL, "N/A"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
