// quorvane-cli calc reaches each of the newer forms with a worked value.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

struct NewerCase {
    const char* name;
    QStringList args; // after "calc": the catalogue id, then the steps
    int resultItem;
    const char* shown;
    int savedSlot0; // what the form hands back in slot 0
};

void PrintTo(const NewerCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewerCalc : public ::testing::TestWithParam<NewerCase> {};

TEST_P(NewerCalc, WorkedValue)
{
    const NewerCase& c = GetParam();
    const CliResult run = runCli(QStringList{QStringLiteral("calc")} + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject shown = QJsonDocument::fromJson(run.out).object();
    const QJsonObject fields = shown.value(QLatin1String("fields")).toObject();
    EXPECT_EQ(fields.value(QString::number(c.resultItem)).toString(), QString::fromUtf8(c.shown))
        << run.out.toStdString();
    EXPECT_EQ(shown.value(QLatin1String("saved")).toArray().at(0).toInt(), c.savedSlot0);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, NewerCalc,
    ::testing::Values(
        NewerCase{"CkdEpi2021", {"23", "1201=60", "1202=#0", "1203=1.0", "1204=#2"}, 1207, "86", 2},
        NewerCase{"CystatinCombined", {"24", "1211=60", "1212=#0", "1213=1.0", "1214=88.4"}, 1217, "85", 0},
        NewerCase{"QTcFridericia", {"25", "1221=400", "1222=#1", "1223=75"}, 1227, "431", 1},
        NewerCase{"Mifflin",
                  {"26", "--saved", "0,0,1", "1231=60", "1233=165", "1235=40", "1236=#1"},
                  1237,
                  "1270",
                  0},
        NewerCase{"PredictedBodyWeight", {"27", "1241=#1", "1242=165"}, 1246, "57.0", 0},
        NewerCase{"AnionGapRatio", {"28", "1261=140", "1262=100", "1263=12", "1264=20"}, 1268, "1.75", 0},
        NewerCase{"FEUrea", {"29", "1271=10", "1273=300", "1275=150", "1277=10000"}, 1279, "45.0", 0},
        NewerCase{"PaO2FiO2", {"30", "--saved", "1", "1281=80", "1283=40"}, 1284, "200", 1}),
    [](const ::testing::TestParamInfo<NewerCase>& info) { return std::string(info.param.name); });

} // namespace
