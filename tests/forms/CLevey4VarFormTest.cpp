#include "calculators/CLevey4Var.h"

#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

namespace ctl = idc::CLevey4Var;

namespace {

using namespace formtest;

// Steps: 1089 age, 1090 creatinine (1092 unit), 1097 gender, 1143 black.
INSTANTIATE_TEST_SUITE_P(
    FourVariableGfr, FormCase,
    testing::ValuesIn(
        onForm(18,
               {
                   Case{"NonBlackMan",
                        {"1097=#0", "1089=60", "1090=1.0", "1092=#2", "calculate"},
                        {{ctl::Result, "81"}}},
                   Case{"BlackMan",
                        {"1097=#0", "1089=60", "1090=1.0", "1092=#2", "1143=on", "calculate"},
                        {{ctl::Result, "98"}}},
                   Case{"NonBlackWoman",
                        {"1089=60", "1090=1.0", "1092=#2", "1097=#1", "calculate"},
                        {{ctl::Result, "60"}}},
                   Case{"CreatinineInMicromoles",
                        {"1097=#0", "1089=60", "1090=88.4", "calculate"},
                        {{ctl::Result, "81"}}},
                   Case{"EmptyCreatinineIsMissing", {"1097=#0", "1089=60", "calculate"}, {{ctl::Result, ""}}},
                   Case{"OpensWithNoSexAndNonBlack", {}, {{ctl::Gender, ""}, {ctl::Result, ""}}},
                   Case{"ResetEmptiesInputsKeepsChoices",
                        {"1089=60", "1090=1.0", "1092=#2", "1097=#1", "calculate", "reset"},
                        {{ctl::Age, ""},
                         {ctl::Creatinine, ""},
                         {ctl::Result, ""},
                         {ctl::CreatinineUnits, "mg/dl"},
                         {ctl::Gender, "Female"}}},
                   // Slot 0 creatinine unit.
                   Case{"SavedUnitShownAndUsed",
                        {"1097=#0", "1089=60", "1090=1.0", "calculate"},
                        {{ctl::CreatinineUnits, "mg/dl"}, {ctl::Result, "81"}},
                        {2},
                        {2}},
                   Case{"PickedUnitHandedBack", {"1092=#1"}, {{ctl::CreatinineUnits, "mmol/l"}}, {2}, {1}},
               })),
    CaseName{});

} // namespace
