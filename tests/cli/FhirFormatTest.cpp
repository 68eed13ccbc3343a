// --format fhir of batch: every case's results in one Bundle; a case that fails is named on
// standard error, since a Bundle has no place for it, and the exit status says so.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QStringList codesOf(const QByteArray& bundle)
{
    QStringList codes;
    for (const QJsonValue& entry :
         QJsonDocument::fromJson(bundle).object().value(QLatin1String("entry")).toArray())
        codes << entry.toObject()
                     .value(QLatin1String("resource"))
                     .toObject()
                     .value(QLatin1String("code"))
                     .toObject()
                     .value(QLatin1String("coding"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QLatin1String("code"))
                     .toString();
    return codes;
}

TEST(FhirFormat, BatchWritesOneBundleOfEveryCase)
{
    const QByteArray cases = "{\"id\":\"bmi\",\"steps\":[\"weight=70\",\"height=175\"]}\n"
                             "{\"id\":\"bmi\",\"steps\":[\"weight=x\"]}\n" // shows no result: no Observation
                             "{\"id\":\"Plasma Osmolar Gap\",\"saved\":[1,1,1],"
                             "\"steps\":[\"1089=140\",\"1090=14\",\"1091=90\",\"1093=300\"]}\n";
    const CliResult run =
        runCli({QStringLiteral("batch"), QStringLiteral("--format"), QStringLiteral("fhir")}, cases);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(codesOf(run.out),
              (QStringList{QStringLiteral("39156-5"), QStringLiteral("16-1137"), QStringLiteral("16-1138")}))
        << run.out.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(run.out).object().value(QLatin1String("type")).toString(),
              QStringLiteral("collection"));
}

TEST(FhirFormat, ABatchCaseThatFailsIsNamedAndTheStatusIsOne)
{
    const QByteArray cases = "{\"id\":\"bmi\",\"steps\":[\"weight=70\",\"height=175\"]}\n"
                             "{\"id\":\"no such calculator\"}\n";
    const CliResult run =
        runCli({QStringLiteral("batch"), QStringLiteral("--format"), QStringLiteral("fhir")}, cases);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("line 2: ")) << run.err.toStdString();
    EXPECT_EQ(codesOf(run.out), QStringList{QStringLiteral("39156-5")}) << "the good cases are still written";
}

} // namespace
