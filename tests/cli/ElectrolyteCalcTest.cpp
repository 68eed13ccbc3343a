// One worked case per gap and correction form, run by quorvane-cli calc.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace {

struct ElectrolyteCase {
    friend void PrintTo(const ElectrolyteCase& c, std::ostream* os) { *os << c.name; }

    const char* name;
    QStringList args;                                       // after "calc"
    std::vector<std::pair<const char*, const char*>> shown; // result item, its text
    std::vector<int> savedBack;                             // the first slots as handed back
};

class ElectrolyteCalc : public ::testing::TestWithParam<ElectrolyteCase> {};

TEST_P(ElectrolyteCalc, TheFormShowsItsWorkedValue)
{
    const ElectrolyteCase& c = GetParam();
    const CliResult run = runCli(QStringList{QStringLiteral("calc")} + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = QJsonDocument::fromJson(run.out).object();
    const QJsonObject fields = form.value(QLatin1String("fields")).toObject();
    for (const auto& [item, text] : c.shown)
        EXPECT_EQ(fields.value(QLatin1String(item)).toString(), QString::fromUtf8(text))
            << "item " << item << " in " << run.out.toStdString();
    const QJsonArray saved = form.value(QLatin1String("saved")).toArray();
    for (std::size_t k = 0; k < c.savedBack.size(); ++k)
        EXPECT_EQ(saved[qsizetype(k)].toInt(), c.savedBack[k]) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ElectrolyteCalc,
    ::testing::Values(
        ElectrolyteCase{"SerumAnionGap", {"5", "1076=140", "1075=104", "1074=24"}, {{"1072", "12.00"}}, {}},
        ElectrolyteCase{"UrinaryAnionGap", {"4", "1062=20", "1063=10", "1064=50"}, {{"1072", "-20.00"}}, {}},
        ElectrolyteCase{"PlasmaOsmolarGapWithBun",
                        {"16", "--saved", "1,1,1", "1089=140", "1090=14", "1091=90", "1093=300"},
                        {{"1137", "290.0"}, {"1138", "10.0"}}, // glucose 90 mg/dl is 4.9956 mmol/l
                        {1, 1, 1}},
        ElectrolyteCase{"CorrectedCalcium",
                        {"8", "--saved", "0,0,1", "1089=2.0", "1090=30"},
                        {{"1117", "8.80 "}},
                        {0, 0, 1}},
        ElectrolyteCase{"CorrectedSodiumProtein", {"9", "1089=130", "1090=80"}, {{"1117", "130 "}}, {0}},
        ElectrolyteCase{"CorrectedSodiumLipid", {"10", "1089=130", "1090=20"}, {{"1117", "134 "}}, {0}},
        ElectrolyteCase{
            "CorrectedSodiumGlucose", {"11", "1093=#1", "1089=130", "1090=540"}, {{"1117", "137 "}}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
