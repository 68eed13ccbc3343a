#include "tests/cli/WorkedValueCalc.h"

#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TEST_P(WorkedValueCalc, WorkedValue)
{
    const WorkedValueCase& c = GetParam();
    const CliResult run = runCli(QStringList{QStringLiteral("calc")} + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject shown = QJsonDocument::fromJson(run.out).object();
    const QJsonObject fields = shown.value(QLatin1String("fields")).toObject();
    EXPECT_EQ(fields.value(QString::number(c.resultItem)).toString(), QString::fromUtf8(c.shown))
        << run.out.toStdString();
    EXPECT_EQ(shown.value(QLatin1String("saved")).toArray().at(0).toInt(), c.savedSlot0);
}
