#include "calculators/CLevey4Var.h"

#include "tests/forms/FormTestSupport_A.h"

namespace {

using namespace formtest_a;

constexpr int kResult = 1144;

// Steps: 1089 age, 1090 creatinine (1092 unit), 1097 gender, 1143 black.
INSTANTIATE_TEST_SUITE_P(
    FourVariableGfr, FormCase,
    testing::ValuesIn(onForm(
        18,
        {
            Case{"NonBlackMan", {"1089=60", "1090=1.0", "1092=#2", "calculate"}, {{kResult, "81"}}},
            Case{"BlackMan", {"1089=60", "1090=1.0", "1092=#2", "1143=on", "calculate"}, {{kResult, "98"}}},
            Case{"NonBlackWoman", {"1089=60", "1090=1.0", "1092=#2", "1097=#1", "calculate"}, {{kResult, "60"}}},
            Case{"CreatinineInMicromoles", {"1089=60", "1090=88.4", "calculate"}, {{kResult, "81"}}},
            Case{"EmptyCreatinineIsMissing", {"1089=60", "calculate"}, {{kResult, ""}}},
            Case{"OpensAsNonBlackMale", {}, {{1097, "Male"}, {kResult, ""}}},
            Case{"ResetEmptiesInputsKeepsChoices",
                 {"1089=60", "1090=1.0", "1092=#2", "1097=#1", "calculate", "reset"},
                 {{1089, ""}, {1090, ""}, {kResult, ""}, {1092, "mg/dl"}, {1097, "Female"}}},
            // Slot 0 creatinine unit.
            Case{"SavedUnitShownAndUsed", {"1089=60", "1090=1.0", "calculate"}, {{1092, "mg/dl"}, {kResult, "81"}}, {2}, {2}},
            Case{"PickedUnitHandedBack", {"1092=#1"}, {{1092, "mmol/l"}}, {2}, {1}},
        })),
    CaseName{});

} // namespace
