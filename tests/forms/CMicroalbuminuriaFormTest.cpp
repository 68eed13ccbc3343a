#include "calculators/CMicroalbuminuria.h"

#include "tests/forms/FormTestSupport_A.h"

namespace {

using namespace formtest_a;

constexpr int kId = 15;
constexpr int kResult = 1135;

// Steps: 1089 albumin (1094 unit), 1090 creatinine (1092 unit).
INSTANTIATE_TEST_SUITE_P(
    Microalbuminuria, FormCase,
    testing::ValuesIn(onForm(
        kId,
        {
            Case{"GramsPerLitreOverMgPerDl", {"1089=0.03", "1090=100", "1092=#2", "calculate"}, {{kResult, "30.0"}}},
            Case{"MgPerDlOverMmolPerLitre",
                 {"1089=3", "1094=#2", "1090=10", "1092=#1", "calculate"},
                 {{kResult, "26.5"}, {1094, "mg/dL"}}},
            Case{"EmptyCreatinineIsMissing", {"1089=0.03", "calculate"}, {{kResult, ""}}},
            Case{"ResetEmptiesFieldsKeepsUnits",
                 {"1089=3", "1094=#2", "1090=10", "1092=#1", "calculate", "reset"},
                 {{1089, ""}, {1090, ""}, {kResult, ""}, {1094, "mg/dL"}, {1092, "mmol/l"}}},
            // Slot 0 albumin, 1 creatinine.
            Case{"SavedUnitsShownAndUsed",
                 {"1089=3", "1090=10", "calculate"},
                 {{1094, "mg/dL"}, {1092, "mmol/l"}, {kResult, "26.5"}},
                 {2, 1},
                 {2, 1}},
            Case{"PickedUnitsHandedBack", {"1094=#3", "1092=#0"}, {{1094, "ug/dL"}}, {2, 1}, {3, 0}},
        })),
    CaseName{});

TEST(MicroalbuminuriaFormLists, AlbuminListInRecordOrder)
{
    auto form = openForm(kId);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entries(*form, 1094), (QStringList{"g/l", "g/dL", "mg/dL", "ug/dL"}));
}

} // namespace
