#include "calculators/CFENa.h"

#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

namespace ctl = idc::CFENa;

namespace {

using namespace formtest;

// Steps: 1089 plasma sodium, 1090 urinary sodium, 1091 plasma creatinine (1094 unit), 1092 urinary
// creatinine (1095 unit).
INSTANTIATE_TEST_SUITE_P(
    FENa, FormCase,
    testing::ValuesIn(
        onForm(13,
               {
                   Case{"TwoPercent",
                        {"1089=140", "1090=70", "1091=200", "1092=5000", "calculate"},
                        {{ctl::Result, "2.00 "}}},
                   Case{"TwoPointEightSix",
                        {"1089=140", "1090=40", "1091=100", "1092=1000", "calculate"},
                        {{ctl::Result, "2.86 "}}},
                   Case{"PlasmaCreatinineInMgPerDl",
                        {"1089=140", "1090=70", "1091=2.26", "1094=#2", "1092=5000", "calculate"},
                        {{ctl::Result, "2.00 "}}},
                   Case{"EmptyUrinaryCreatinineIsMissing",
                        {"1089=140", "1090=70", "1091=200", "calculate"},
                        {{ctl::Result, ""}}},
                   Case{"ResetEmptiesFieldsKeepsUnits",
                        {"1089=140", "1090=70", "1091=2.26", "1094=#2", "1092=5000", "calculate", "reset"},
                        {{ctl::PlasmaSodium, ""},
                         {ctl::UrinarySodium, ""},
                         {ctl::PlasmaCreatinine, ""},
                         {ctl::UrinaryCreatinine, ""},
                         {ctl::Result, ""},
                         {ctl::PlasmaCreatinineUnits, "mg/dl"}}},
                   // Slot 0 plasma creatinine, 1 urinary creatinine.
                   Case{"SavedUnitsShownAndUsed",
                        {"1089=140", "1090=70", "1091=200", "1092=5", "calculate"},
                        {{ctl::PlasmaCreatinineUnits, "umol/l"},
                         {ctl::UrinaryCreatinineUnits, "mmol/l"},
                         {ctl::Result, "2.00 "}},
                        {0, 1},
                        {0, 1}},
                   Case{"PickedUnitsHandedBack",
                        {"1094=#3", "1095=#0"},
                        {{ctl::PlasmaCreatinineUnits, "mg/l"}},
                        {2, 1},
                        {3, 0}},
               })),
    CaseName{});

} // namespace
