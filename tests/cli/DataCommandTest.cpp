#include "tests/cli/CliRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class DataCommand : public ::testing::Test {
protected:
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(DataCommand, DefaultsDumpRestoreRoundTrip)
{
    const QString ves = file("data.ves");
    ASSERT_EQ(runCli({QStringLiteral("data"), QStringLiteral("defaults"), ves}).exitCode, 0);
    const QByteArray original = readFile(ves);
    EXPECT_EQ(original.size(), 7620); // the handheld's 7172 and the eight newer entries

    const CliResult dumped = runCli({QStringLiteral("data"), QStringLiteral("dump"), ves});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    const QJsonObject top = QJsonDocument::fromJson(dumped.out).object();
    EXPECT_TRUE(top.value(QStringLiteral("error")).isNull());
    const QJsonArray entries = top.value(QStringLiteral("entries")).toArray();
    ASSERT_EQ(entries.size(), 50);
    EXPECT_EQ(entries[19].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("QTc"));
    EXPECT_EQ(entries[30].toObject().value(QStringLiteral("name")).toString(),
              QStringLiteral("PaO2 FiO2 Ratio"));
    EXPECT_EQ(entries[1].toObject().value(QStringLiteral("reserved2")).toInt(), 3);
    EXPECT_EQ(entries[0].toObject().value(QStringLiteral("savedChoices")).toArray().size(), 10);
    EXPECT_TRUE(dumped.out.startsWith("{\"error\":null,\"entries\":[{\"slot\":0,\"id\":0,\"name\":"));

    // Edit a dump, restore it, and read it back.
    QJsonObject qtc = entries[19].toObject();
    qtc[QStringLiteral("comment")] = QStringLiteral("check K+ \u00e9");
    qtc[QStringLiteral("favorite")] = 1;
    QJsonArray edited = entries;
    edited[19] = qtc;
    QJsonObject newTop = top;
    newTop[QStringLiteral("entries")] = edited;
    writeFile(file("edit.json"), QJsonDocument(newTop).toJson());
    const QString restored = file("restored.ves");
    ASSERT_EQ(
        runCli({QStringLiteral("data"), QStringLiteral("restore"), file("edit.json"), restored}).exitCode, 0);
    const CliResult again = runCli({QStringLiteral("data"), QStringLiteral("dump"), restored});
    const QJsonObject q =
        QJsonDocument::fromJson(again.out).object().value(QStringLiteral("entries")).toArray()[19].toObject();
    EXPECT_EQ(q.value(QStringLiteral("comment")).toString(), QStringLiteral("check K+ \u00e9"));
    EXPECT_EQ(q.value(QStringLiteral("favorite")).toInt(), 1);
}

TEST_F(DataCommand, DumpReportsLoadErrors)
{
    const QString ves = file("data.ves");
    runCli({QStringLiteral("data"), QStringLiteral("defaults"), ves});
    writeFile(ves, readFile(ves).left(1000));
    const CliResult r = runCli({QStringLiteral("data"), QStringLiteral("dump"), ves});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(QJsonDocument::fromJson(r.out).object().value(QStringLiteral("error")).toString(),
              QStringLiteral("Unexpected file format."));

    const CliResult missing = runCli({QStringLiteral("data"), QStringLiteral("dump"), file("nothing.ves")});
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_TRUE(QJsonDocument::fromJson(missing.out).object().value(QStringLiteral("error")).isNull());
}

TEST_F(DataCommand, MalformedDumpLeavesTheFileUntouched)
{
    const QString ves = file("data.ves");
    runCli({QStringLiteral("data"), QStringLiteral("defaults"), ves});
    const QByteArray before = readFile(ves);
    const char* bad[] = {
        "{not json",
        "[1,2]",
        "{\"entries\":5}",
        "{\"entries\":[{\"slot\":50}]}",
        "{\"entries\":[{\"slot\":1},{\"slot\":1}]}",
        "{\"entries\":[{\"slot\":1,\"favorite\":\"yes\"}]}",
        "{\"entries\":[{\"slot\":1,\"savedChoices\":[1,2]}]}",
        "{\"entries\":[{\"slot\":1,\"iconIndex\":1.5}]}",
        "{\"entries\":[{\"slot\":1,\"backgroundId\":4294967296}]}",
        "{\"entries\":[{\"slot\":1,\"nmae\":\"typo\"}]}",
    };
    for (const char* json : bad) {
        writeFile(file("bad.json"), json);
        const CliResult r =
            runCli({QStringLiteral("data"), QStringLiteral("restore"), file("bad.json"), ves});
        EXPECT_EQ(r.exitCode, 1) << json;
        EXPECT_FALSE(r.err.isEmpty()) << json;
        EXPECT_EQ(readFile(ves), before) << json;
    }
}

TEST_F(DataCommand, UsageAndHelp)
{
    EXPECT_EQ(runCli({}).exitCode, 2);
    const CliResult help = runCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("data dump FILE"));
    EXPECT_EQ(runCli({QStringLiteral("frobnicate")}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("data"), QStringLiteral("dump")}).exitCode, 2);
    const CliResult failed =
        runCli({QStringLiteral("data"), QStringLiteral("defaults"), file("no/such/dir/x.ves")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("Invalid filename.")) << failed.err.toStdString();
}

} // namespace
