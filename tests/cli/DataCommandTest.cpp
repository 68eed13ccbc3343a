#include "catalogue/QuorvaneDoc.h"
#include "tests/cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>
#include <random>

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

    QJsonObject dump(const QString& path, int expectedExit = 0) const
    {
        const CliResult r = runCli({QStringLiteral("data"), QStringLiteral("dump"), path});
        EXPECT_EQ(r.exitCode, expectedExit) << r.err.toStdString();
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(r.out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
        return json.object();
    }

    void restore(const QJsonObject& top, const QString& path) const
    {
        writeFile(file("restore.json"), QJsonDocument(top).toJson());
        const CliResult r =
            runCli({QStringLiteral("data"), QStringLiteral("restore"), file("restore.json"), path});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    }

    QTemporaryDir dir;
};

QJsonObject entryOf(const QJsonObject& top, int slot)
{
    return top.value(QStringLiteral("entries")).toArray()[slot].toObject();
}

TEST_F(DataCommand, DefaultsDumpRestoreRoundTrip)
{
    const QString ves = file("data.ves");
    ASSERT_EQ(runCli({QStringLiteral("data"), QStringLiteral("defaults"), ves}).exitCode, 0);
    const QByteArray original = readFile(ves);
    CQuorvaneDoc defaults;
    defaults.OnNewDocument();
    ASSERT_TRUE(defaults.OnSaveDocument(file("expected.ves")));
    EXPECT_EQ(original, readFile(file("expected.ves"))) << "the program's own defaults, byte for byte";

    const CliResult dumped = runCli({QStringLiteral("data"), QStringLiteral("dump"), ves});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    const QJsonObject top = QJsonDocument::fromJson(dumped.out).object();
    EXPECT_TRUE(top.value(QStringLiteral("error")).isNull());
    const QJsonArray entries = top.value(QStringLiteral("entries")).toArray();
    ASSERT_EQ(entries.size(), CQuorvaneDoc::kEntryCount);
    EXPECT_EQ(entries[19].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("QTc"));
    const int last = CQuorvaneDoc::kBuiltInCount - 1;
    EXPECT_EQ(entries[last].toObject().value(QStringLiteral("name")).toString(),
              QString::fromUtf8(kCalculators[last].name));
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
    EXPECT_TRUE(QJsonDocument::fromJson(r.out)
                    .object()
                    .value(QStringLiteral("error"))
                    .toString()
                    .startsWith(QStringLiteral("Unexpected file format.")));

    // A missing file is no backup of the defaults unless they are asked for.
    const CliResult missing = runCli({QStringLiteral("data"), QStringLiteral("dump"), file("nothing.ves")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains("nothing.ves: no such file")) << missing.err.toStdString();
    const CliResult defaults = runCli({QStringLiteral("data"), QStringLiteral("dump"), file("nothing.ves"),
                                       QStringLiteral("--defaults-if-missing")});
    EXPECT_EQ(defaults.exitCode, 0);
    EXPECT_TRUE(QJsonDocument::fromJson(defaults.out).object().value(QStringLiteral("error")).isNull());

    // A directory is named as one.
    const CliResult folder = runCli({QStringLiteral("data"), QStringLiteral("dump"), dir.path()});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(QJsonDocument::fromJson(folder.out)
                    .object()
                    .value(QStringLiteral("error"))
                    .toString()
                    .endsWith(QStringLiteral("is a folder, not a file.")))
        << folder.out.left(200).toStdString();
}

// A text made of what breaks hand-made JSON and format strings: %N, quotes, backslashes, control
// characters, characters beyond the first plane.
QString randomText(std::mt19937& random)
{
    static const QString pieces[] = {
        QStringLiteral("%"),
        QStringLiteral("%1"),
        QStringLiteral("%9"),
        QStringLiteral("%L2"),
        QStringLiteral("%%"),
        QStringLiteral("\""),
        QStringLiteral("\\"),
        QStringLiteral("\\u0041"),
        QStringLiteral("\n"),
        QStringLiteral("\t"),
        QString(QChar(0)),
        QString(QChar(0x1F)),
        QString(QChar(0x7F)),
        QStringLiteral("9"),
        QStringLiteral("mmol/l"),
        QStringLiteral("\u00e9\u00df"),
        QString::fromUcs4(U"\U0001F489"),
        QString::fromUcs4(U"\U0001D11E"),
        QStringLiteral("}],"),
    };
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    QString text;
    for (int n = length(random); n > 0; --n)
        text += pieces[pick(random)];
    return text;
}

TEST_F(DataCommand, TextsWithFormatCharactersRoundTrip)
{
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::int32_t> anyInt(std::numeric_limits<std::int32_t>::min(),
                                                       std::numeric_limits<std::int32_t>::max());
    QJsonArray entries;
    for (int slot = 0; slot < 50; ++slot) {
        QJsonObject e{{QStringLiteral("slot"), slot},
                      // Never empty: an empty name in a built-in slot loads as the built-in entry.
                      {QStringLiteral("name"), QStringLiteral("n") + randomText(random)},
                      {QStringLiteral("system"), randomText(random)},
                      {QStringLiteral("comment"), randomText(random)},
                      {QStringLiteral("favorite"), anyInt(random)},
                      {QStringLiteral("reserved1"), anyInt(random)},
                      {QStringLiteral("reserved2"), anyInt(random)}};
        QJsonArray choices;
        for (int i = 0; i < 10; ++i)
            choices.append(anyInt(random));
        e[QStringLiteral("savedChoices")] = choices;
        entries.append(e);
    }
    // The texts that a chained format once rewrote.
    QJsonObject first = entries[0].toObject();
    first[QStringLiteral("comment")] = QStringLiteral("target SpO2 92%6");
    first[QStringLiteral("name")] = QStringLiteral("%1%2%3");
    entries[0] = first;

    const QString ves = file("data.ves");
    restore(QJsonObject{{QStringLiteral("entries"), entries}}, ves);
    const QByteArray written = readFile(ves);
    // Control characters are no text the program writes: the dump names the file damaged, and
    // still carries every text as it is.
    bool controls = false;
    for (const QJsonValue& e : entries)
        for (const char* key : {"name", "system", "comment"})
            for (QChar c : e.toObject().value(QLatin1String(key)).toString())
                controls = controls || c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
    const QJsonObject dumped = dump(ves, controls ? 1 : 0);
    ASSERT_EQ(dumped.value(QStringLiteral("entries")).toArray().size(), 50);
    for (int slot = 0; slot < 50; ++slot) {
        const QJsonObject in = entries[slot].toObject();
        const QJsonObject out = entryOf(dumped, slot);
        for (auto it = in.begin(); it != in.end(); ++it)
            EXPECT_EQ(out.value(it.key()), it.value()) << "slot " << slot << " " << it.key().toStdString();
    }
    // And the dump is a backup: restoring it writes the same bytes.
    restore(dumped, file("again.ves"));
    EXPECT_EQ(readFile(file("again.ves")), written);
}

TEST_F(DataCommand, ADamagedFileDumpsWhatCouldBeReadAndCanBeRepaired)
{
    QJsonArray entries;
    for (int slot = 0; slot < 50; ++slot)
        entries.append(QJsonObject{{QStringLiteral("slot"), slot},
                                   {QStringLiteral("comment"), QStringLiteral("note %1").arg(slot)}});
    const QString ves = file("data.ves");
    restore(QJsonObject{{QStringLiteral("entries"), entries}}, ves);
    // Entry 3's name claims 65534 characters, more than the file holds.
    QByteArray bytes = readFile(ves);
    const qsizetype at = bytes.indexOf(QByteArray("\xFF\xFE\xFF", 3) + char(25) + QByteArray("A\0b\0s\0"));
    ASSERT_GT(at, 0) << "entry 3 is \"Absolute Neutrophil Count\"";
    bytes[at + 3] = char(0xFF);
    bytes[at + 4] = char(0xFE);
    bytes[at + 5] = char(0xFF);
    writeFile(ves, bytes);

    const QJsonObject damaged = dump(ves, 1);
    ASSERT_EQ(damaged.value(QStringLiteral("entries")).toArray().size(), 50);
    const QString error = damaged.value(QStringLiteral("error")).toString();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unexpected file format. "))) << error.toStdString();
    EXPECT_TRUE(error.contains(ves)) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("kept"))) << "a dump saves nothing";
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_EQ(entryOf(damaged, slot).value(QStringLiteral("comment")).toString(),
                  QStringLiteral("note %1").arg(slot));
    EXPECT_EQ(entryOf(damaged, 4).value(QStringLiteral("comment")).toString(), QString());
    EXPECT_EQ(readFile(ves), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("data.ves"), QStringLiteral("restore.json")}));

    // The dump restores to a file that loads cleanly with what was readable.
    restore(damaged, file("repaired.ves"));
    const QJsonObject repaired = dump(file("repaired.ves"));
    EXPECT_TRUE(repaired.value(QStringLiteral("error")).isNull());
    EXPECT_EQ(entryOf(repaired, 2).value(QStringLiteral("comment")).toString(), QStringLiteral("note 2"));
}

TEST_F(DataCommand, DumpWarnsOfTextsAndIndicesNoProgramWrote)
{
    const QString ves = file("data.ves");
    ASSERT_EQ(runCli({QStringLiteral("data"), QStringLiteral("defaults"), ves}).exitCode, 0);
    EXPECT_EQ(dump(ves).value(QStringLiteral("warnings")).toArray(), QJsonArray());

    QString half = QStringLiteral("ok");
    half += QChar(0xDC00);
    const QJsonArray odd{
        QJsonObject{{QStringLiteral("slot"), 2}, {QStringLiteral("iconIndex"), 99999}},
        QJsonObject{{QStringLiteral("slot"), 4}, {QStringLiteral("backgroundId"), -7}},
        QJsonObject{{QStringLiteral("slot"), 5},
                    {QStringLiteral("comment"), QStringLiteral("a\u0007b\u0001")}},
        QJsonObject{{QStringLiteral("slot"), 6}, {QStringLiteral("name"), half}},
        // What the program itself writes stays silent: any offered picture or background.
        QJsonObject{{QStringLiteral("slot"), 7},
                    {QStringLiteral("iconIndex"), 7},
                    {QStringLiteral("backgroundId"), 139}},
        // A tab is no character a user can type into a cell; letters of any plane are.
        QJsonObject{{QStringLiteral("slot"), 30},
                    {QStringLiteral("comment"), QStringLiteral("tab\tand \u00e9 \U0001F489")}},
    };
    restore(QJsonObject{{QStringLiteral("entries"), odd}}, ves);
    const QJsonObject top = dump(ves, 1);
    ASSERT_EQ(top.value(QStringLiteral("entries")).toArray().size(), 50);
    // Read to its end, yet no program wrote it: a damaged file, named as such.
    EXPECT_EQ(
        top.value(QStringLiteral("error")).toString(),
        QStringLiteral("Unexpected file format. The catalogue %1 is damaged: slot 2 iconIndex 99999 is not a "
                       "picture the program offers (0 to 7); slot 4 backgroundId -7 is not a background the "
                       "program offers (139 to 145); slot 5 comment holds 2 control characters, the first "
                       "U+0007 at position 1; 2 more.")
            .arg(ves));
    EXPECT_EQ(entryOf(top, 2).value(QStringLiteral("iconIndex")).toInt(), 99999) << "loaded as it is";
    QStringList seen;
    for (const QJsonValue& w : top.value(QStringLiteral("warnings")).toArray()) {
        const QJsonObject o = w.toObject();
        seen << QStringLiteral("%1 %2").arg(QString::number(o.value(QStringLiteral("slot")).toInt()),
                                            o.value(QStringLiteral("field")).toString());
        EXPECT_FALSE(o.value(QStringLiteral("text")).toString().isEmpty());
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("2 iconIndex"), QStringLiteral("4 backgroundId"),
                                 QStringLiteral("5 comment"), QStringLiteral("6 name"),
                                 QStringLiteral("30 comment")}));
}

TEST_F(DataCommand, WhatIsNotARegularFileIsRefusedAtOnce)
{
    // Read to its end, /dev/zero never ends.
    const CliResult zero = runCli(
        {QStringLiteral("data"), QStringLiteral("restore"), QStringLiteral("/dev/zero"), file("x.ves")});
    EXPECT_EQ(zero.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(zero.err).trimmed(),
              QStringLiteral(
                  "quorvane-cli: cannot read /dev/zero: /dev/zero is not a regular file. %1 left untouched")
                  .arg(file("x.ves")));
    EXPECT_FALSE(QFileInfo::exists(file("x.ves")));

    // Opened for reading, a FIFO with no writer waits for one.
    const QString fifo = file("fifo.ves");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QJsonObject top = dump(fifo, 1);
    EXPECT_EQ(top.value(QStringLiteral("error")).toString(),
              QStringLiteral("%1 is not a regular file.").arg(fifo));
    const CliResult onto = runCli({QStringLiteral("data"), QStringLiteral("defaults"), fifo});
    EXPECT_EQ(onto.exitCode, 1);
    EXPECT_TRUE(onto.err.contains("is not a regular file; it is left as it is.")) << onto.err.toStdString();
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
    EXPECT_TRUE(help.out.contains("data dump [--defaults-if-missing] FILE"));
    EXPECT_EQ(runCli({QStringLiteral("frobnicate")}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("data"), QStringLiteral("dump")}).exitCode, 2);
    const CliResult failed =
        runCli({QStringLiteral("data"), QStringLiteral("defaults"), file("no/such/dir/x.ves")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("Invalid filename. The directory ")) << failed.err.toStdString();
    EXPECT_TRUE(failed.err.contains("no/such/dir of ")) << failed.err.toStdString();
}

} // namespace
