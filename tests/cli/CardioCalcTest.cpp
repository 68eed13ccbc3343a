// One worked case per haematology, cardiopulmonary and energy form, run by quorvane-cli calc.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

struct CalcCase {
    const char* name;
    QStringList args; // after "calc"
    const char* resultItem;
    const char* shown;
    QList<int> savedBack; // the first slots as the form hands them back
};

class CardioCalc : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CardioCalc, TheFormIsReachableWithItsWorkedValue)
{
    const CalcCase& c = GetParam();
    const CliResult run = runCli(QStringList{QStringLiteral("calc")} + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(form.value(QLatin1String("fields")).toObject().value(QLatin1String(c.resultItem)).toString(),
              QString::fromUtf8(c.shown))
        << run.out.toStdString();
    const QJsonArray saved = form.value(QLatin1String("saved")).toArray();
    for (qsizetype k = 0; k < c.savedBack.size(); ++k)
        EXPECT_EQ(saved[k].toInt(), c.savedBack[k]) << "slot " << k;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, CardioCalc,
    ::testing::Values(
        CalcCase{"AbsoluteNeutrophilCount", {"3", "1048=4500", "1049=60", "1050=5"}, "1061", "2925 ", {}},
        CalcCase{"AllowableBloodLossInPounds",
                 {"21", "1089=45", "1091=30", "1090=154", "1094=#1"},
                 "1092",
                 "1746",
                 {1, 0}},
        CalcCase{"AlveolarArterialGradient",
                 {"6", "--saved", "1,1,0,1", "1077=90", "1078=40", "1079=0"},
                 "1087",
                 "10",
                 {1, 1, 0, 1}},
        CalcCase{"QTc", {"19", "--saved", "1,1,1", "1089=400", "1090=800"}, "1146", "447.21", {1, 1, 1}},
        CalcCase{"FickIndexPerSquareMetre",
                 {"22", "1091=15", "1090=98", "1092=70", "1148=on", "1094=2.2", "calculate"},
                 "1093",
                 "1.6",
                 {}},
        CalcCase{"BasalEnergyExpenditure",
                 {"7", "--saved", "0,0,1", "1092=#0", "1089=30", "1090=70", "1091=175"},
                 "1096",
                 "1696",
                 {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
