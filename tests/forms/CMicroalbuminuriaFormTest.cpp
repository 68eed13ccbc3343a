#include "calculators/CMicroalbuminuria.h"

#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

namespace ctl = idc::CMicroalbuminuria;

namespace {

using namespace formtest;

constexpr int kId = 15;

// Steps: 1089 albumin (1094 unit), 1090 creatinine (1092 unit).
INSTANTIATE_TEST_SUITE_P(
    Microalbuminuria, FormCase,
    testing::ValuesIn(onForm(
        kId,
        {
            Case{"GramsPerLitreOverMgPerDl",
                 {"1089=0.03", "1094=#1", "1090=100", "1092=#2", "calculate"},
                 {{ctl::Result, "30.0"}}},
            // What laboratories report: albumin in mg/L, creatinine in mmol/l; the ratio in mg/mmol too.
            Case{"MgPerLitreOverMmolPerLitre",
                 {"1089=30", "1090=10", "1092=#1", "calculate"},
                 {{ctl::Result, "26.5"}, {ctl::AlbuminUnits, "mg/L"}, {ctl::ResultUnits, "mg/g"}}},
            Case{"RatioInMgPerMmol",
                 {"1089=30", "1090=10", "1092=#1", "1095=#1", "calculate"},
                 {{ctl::Result, "3.0"}, {ctl::ResultUnits, "mg/mmol"}},
                 {},
                 {0, 1, 1}},
            Case{"MgPerDlOverMmolPerLitre",
                 {"1089=3", "1094=#2", "1090=10", "1092=#1", "calculate"},
                 {{ctl::Result, "26.5"}, {ctl::AlbuminUnits, "mg/dL"}}},
            Case{"EmptyCreatinineIsMissing", {"1089=0.03", "calculate"}, {{ctl::Result, ""}}},
            Case{"ResetEmptiesFieldsKeepsUnits",
                 {"1089=3", "1094=#2", "1090=10", "1092=#1", "calculate", "reset"},
                 {{ctl::Albumin, ""},
                  {ctl::Creatinine, ""},
                  {ctl::Result, ""},
                  {ctl::AlbuminUnits, "mg/dL"},
                  {ctl::CreatinineUnits, "mmol/l"}}},
            // Slot 0 albumin, 1 creatinine.
            Case{"SavedUnitsShownAndUsed",
                 {"1089=3", "1090=10", "calculate"},
                 {{ctl::AlbuminUnits, "mg/dL"}, {ctl::CreatinineUnits, "mmol/l"}, {ctl::Result, "26.5"}},
                 {2, 1},
                 {2, 1, 0}},
            Case{"PickedUnitsHandedBack",
                 {"1094=#3", "1092=#0"},
                 {{ctl::AlbuminUnits, "ug/dL"}},
                 {2, 1},
                 {3, 0, 0}},
        })),
    CaseName{});

TEST(MicroalbuminuriaFormLists, AlbuminListInRecordOrder)
{
    auto form = openForm(kId);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entries(*form, ctl::AlbuminUnits), (QStringList{"mg/L", "g/l", "mg/dL", "ug/dL"}));
    EXPECT_EQ(entries(*form, ctl::ResultUnits), (QStringList{"mg/g", "mg/mmol"}));
}

} // namespace
