// quorvane-cli calc reaches each of the newer forms with a worked value.
#include "tests/cli/WorkedValueCalc.h"

INSTANTIATE_TEST_SUITE_P(
    Newer, WorkedValueCalc,
    ::testing::Values(
        WorkedValueCase{"CkdEpi2021", {"23", "1201=60", "1202=#0", "1203=1.0", "1204=#2"}, 1207, "86", 2},
        WorkedValueCase{
            "CystatinCombined", {"24", "1211=60", "1212=#0", "1213=1.0", "1214=88.4"}, 1217, "85", 0},
        WorkedValueCase{"QTcFridericia", {"25", "1221=400", "1222=#1", "1223=75"}, 1227, "431", 1},
        WorkedValueCase{"Mifflin",
                        {"26", "--saved", "0,0,1", "1231=60", "1233=165", "1235=40", "1236=#1"},
                        1237,
                        "1270",
                        0},
        WorkedValueCase{"PredictedBodyWeight", {"27", "1241=#1", "1242=165"}, 1246, "57.0", 0},
        WorkedValueCase{
            "AnionGapRatio", {"28", "1261=140", "1262=100", "1263=12", "1264=20"}, 1268, "1.75", 0},
        WorkedValueCase{"FEUrea", {"29", "1271=10", "1273=300", "1275=150", "1277=10000"}, 1279, "45.0", 0},
        WorkedValueCase{"PaO2FiO2", {"30", "--saved", "1", "1281=80", "1283=40"}, 1284, "200", 1}),
    WorkedValueCaseName);
