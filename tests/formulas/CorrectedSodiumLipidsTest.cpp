#include "formulas/CorrectedSodiumLipids.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

constexpr int kMmolL = 0;
constexpr int kMgDl = 1;
constexpr int kGL = 2;

struct LipidRow {
    friend void PrintTo(const LipidRow& row, std::ostream* os) { *os << row.name; }

    const char* name;
    const char16_t* sodium;
    const char16_t* triglyceride;
    int triglycerideUnit;
    const char* shown;
};

class CorrectedSodiumLipidTest : public testing::TestWithParam<LipidRow> {};

TEST_P(CorrectedSodiumLipidTest, AddsAFifthOfTheTriglyceride)
{
    const LipidRow& row = GetParam();
    EXPECT_EQ(CorrectedSodiumLipid(row.sodium, row.triglyceride, row.triglycerideUnit),
              QString::fromLatin1(row.shown));
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectedSodiumLipidTest,
                         // 20 mmol/l of triglyceride is about 1770 mg/dl and 17.6 g/l.
                         testing::Values(LipidRow{"TriglycerideInMmolL", u"130", u"20", kMmolL, "134 "},
                                         LipidRow{"TriglycerideInMgDl", u"130", u"1770", kMgDl, "134 "},
                                         LipidRow{"TriglycerideInGL", u"130", u"17.6", kGL, "134 "},
                                         LipidRow{"EmptyTriglyceride", u"130", u"", kMmolL, "130 "},
                                         LipidRow{"EmptySodium", u"", u"20", kMmolL, "4 "},
                                         LipidRow{"OverflowIsNA", u"130", u"1e39", kMmolL, "N/A"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
