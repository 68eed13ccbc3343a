// quorvane-cli calc reaches each renal form and the age calculator with a worked value.
#include "tests/cli/WorkedValueCalc.h"

INSTANTIATE_TEST_SUITE_P(
    Renal, WorkedValueCalc,
    ::testing::Values(
        WorkedValueCase{"Cockcroft",
                        {"2", "1047=#0", "1037=40", "1010=154", "1040=#1", "1039=1.13", "1041=#2"},
                        1046,
                        "86",
                        1},
        WorkedValueCase{"MeasuredClearance",
                        {"12", "--saved", "0,0,1", "1121=1440", "1122=10000", "1123=100", "1124=2"},
                        1125,
                        "86.0 ",
                        0},
        WorkedValueCase{"FractionalExcretionOfSodium",
                        {"13", "1089=140", "1090=40", "1091=100", "1092=1000"},
                        1130,
                        "2.86 ",
                        0},
        WorkedValueCase{
            "Microalbuminuria", {"15", "1089=3", "1094=#2", "1090=10", "1092=#1"}, 1135, "26.5", 2},
        WorkedValueCase{
            "SixVariableGfrWithUrea",
            {"17", "1097=#0", "1089=60", "1090=1.0", "1092=#2", "1094=#1", "1091=15", "1093=4.0", "1095=#1"},
            1144,
            "68",
            0},
        WorkedValueCase{
            "FourVariableGfrBlackMan", {"18", "1097=#0", "1089=60", "1090=88.4", "1143=on"}, 1144, "98", 0},
        WorkedValueCase{"Age",
                        {"20", "1169=2000-01-01T00:00:00", "1170=2007-01-01T00:00:00"},
                        1172,
                        "2557 Days\nor 365 weeks and 2 days\nor 84.0 months\nor 7.0 years",
                        0}),
    WorkedValueCaseName);
