// Saves that meet a full disk or a read-only folder, on real small file systems (or the failfs
// stand-in, see on-small-disks.sh): the old file stays byte for byte and the message says why,
// in the program and in quorvane-cli alike.
#include "catalogue/QuorvaneDoc.h"
#include "platform/core/DeviceFs.h"
#include "platform/core/MessageBox.h"
#include "platform/core/SettingsStore.h"
#include "tests/cli/CliRunner.h"
#include "tests/common/TestSupport.h"
#include "tests/storage/CatalogueBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using storagetest::bytesOf;
using storagetest::readAll;

constexpr qint64 kBlock = 4096;

QString disk(const char* variable)
{
    return QString::fromLocal8Bit(qgetenv(variable));
}

// Every entry with a comment of `length` letters `c`; 17 favourites.
void fill(CQuorvaneDoc& doc, qsizetype length, char c)
{
    doc.OnNewDocument();
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k) {
        doc.entry(k).comment = QString(length, QLatin1Char(c));
        doc.entry(k).favorite = k < 17 ? 1 : 0;
    }
}

// The catalogue as a dump that `quorvane-cli data restore` takes.
QByteArray dumpOf(const CQuorvaneDoc& doc)
{
    QJsonArray entries;
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k)
        entries.append(QJsonObject{{QStringLiteral("slot"), k},
                                   {QStringLiteral("comment"), doc.entry(k).comment},
                                   {QStringLiteral("favorite"), doc.entry(k).favorite}});
    return QJsonDocument(QJsonObject{{QStringLiteral("entries"), entries}}).toJson(QJsonDocument::Compact);
}

// Byte for byte, without printing megabytes when they differ.
::testing::AssertionResult sameBytes(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                         << " were expected, differing from byte " << at;
}

QString diskFullText(const QString& path)
{
    return QStringLiteral("There is not enough space on the disk to save %1.")
        .arg(QDir::toNativeSeparators(path));
}

enum class Saver { Program, CommandLine };

// A save, in the program's own code or by `quorvane-cli data restore`; the message it showed.
struct SaveOutcome {
    bool saved = false;
    QString message;
};

SaveOutcome save(Saver saver, CQuorvaneDoc& doc, const QString& path)
{
    if (saver == Saver::Program) {
        platform::RecordingMessageSink sink;
        const bool saved = doc.OnSaveDocument(path);
        EXPECT_LE(sink.messages().size(), 1u);
        return {saved, sink.messages().empty() ? QString() : sink.messages().front().text};
    }
    QTemporaryDir elsewhere; // the dump itself does not go on the small disk
    QFile json(elsewhere.filePath(QStringLiteral("dump.json")));
    EXPECT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(dumpOf(doc));
    json.close();
    const CliResult r = runCli({QStringLiteral("data"), QStringLiteral("restore"), json.fileName(), path});
    const QString err = QString::fromUtf8(r.err).trimmed();
    const QString prefix = QStringLiteral("Quorvane: ");
    return {r.exitCode == 0, err.startsWith(prefix) ? err.mid(prefix.size()) : err};
}

class SmallDisk : public ::testing::TestWithParam<Saver> {
protected:
    void SetUp() override
    {
        m_full = disk("QUORVANE_FULL_DISK");
        if (m_full.isEmpty() || disk("QUORVANE_READONLY_DISK").isEmpty())
            FAIL() << "no small file systems given: run it through tests/storage/disks/on-small-disks.sh, "
                      "as ctest does";
        m_path = m_full + QStringLiteral("/data.ves");
    }

    void TearDown() override
    {
        // The folder is a mount point: empty it, keep it.
        for (const QString& name : QDir(m_full).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(m_full + QLatin1Char('/') + name);
    }

    // Fills the disk with a filler file, then gives back `bytes` of it (whole blocks).
    void leaveFree(qint64 bytes)
    {
        QFile filler(m_full + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray chunk(256 * 1024, 'f');
        while (filler.write(chunk) > 0) {
        }
        ASSERT_EQ(filler.error(), QFileDevice::ResourceError) << "the disk is full";
        ASSERT_EQ(filler.size() % kBlock, 0);
        ASSERT_GE(filler.size(), bytes);
        ASSERT_TRUE(filler.resize(filler.size() - bytes));
    }

    QStringList files() const { return QDir(m_full).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The file loads as it was, without a word, as at the next start.
    void expectLoadsCleanly(const QByteArray& bytes)
    {
        CQuorvaneDoc back;
        back.OnNewDocument();
        platform::RecordingMessageSink sink;
        EXPECT_TRUE(back.OnOpenDocument(m_path));
        EXPECT_TRUE(sink.messages().empty());
        EXPECT_TRUE(sameBytes(bytesOf(back), bytes));
    }

    QString m_full;
    QString m_path;
};

using FullDisk = SmallDisk;

TEST_P(FullDisk, ASaveThatDoesNotFitKeepsTheOldFileAndSaysSo)
{
    CQuorvaneDoc before;
    fill(before, 40, 'o');
    ASSERT_TRUE(before.OnSaveDocument(m_path));
    const QByteArray old = readAll(m_path);

    CQuorvaneDoc after;
    fill(after, 200, 'n');
    ASSERT_GT(bytesOf(after).size(), 8 * 1024) << "larger than any room left below";
    for (qint64 free : {0 * kBlock, 1 * kBlock, 2 * kBlock}) {
        SCOPED_TRACE(::testing::Message() << free << " bytes free");
        leaveFree(free);
        after.SetModifiedFlag(true);
        const SaveOutcome outcome = save(GetParam(), after, m_path);
        EXPECT_FALSE(outcome.saved);
        EXPECT_EQ(outcome.message, diskFullText(m_path));
        EXPECT_TRUE(sameBytes(readAll(m_path), old));
        EXPECT_EQ(files(), (QStringList{QStringLiteral("data.ves"), QStringLiteral("filler")}))
            << "no temporary is left";
        expectLoadsCleanly(old);
        if (GetParam() == Saver::Program) {
            EXPECT_TRUE(after.IsModified());
        }
        ASSERT_TRUE(QFile::remove(m_full + QStringLiteral("/filler")));
    }

    // With room again the same save goes through.
    const SaveOutcome outcome = save(GetParam(), after, m_path);
    EXPECT_TRUE(outcome.saved) << outcome.message.toStdString();
    EXPECT_TRUE(sameBytes(readAll(m_path), bytesOf(after)));
}

TEST_P(FullDisk, ALargeCatalogueWhoseLast816BytesDoNotFit)
{
    CQuorvaneDoc before;
    before.OnNewDocument();
    ASSERT_TRUE(before.OnSaveDocument(m_path));
    const QByteArray old = readAll(m_path);

    // About 11 MB, its size 816 bytes past a whole block.
    CQuorvaneDoc big;
    fill(big, 110000, 'b');
    const qint64 unpadded = bytesOf(big).size(); // even, as every record is
    big.entry(0).comment += QString((816 - unpadded % kBlock + kBlock) % kBlock / 2, QLatin1Char('b'));
    const qint64 size = bytesOf(big).size();
    ASSERT_EQ(size % kBlock, 816);
    ASSERT_GT(size, 11'000'000);
    leaveFree(size - 816);

    const SaveOutcome outcome = save(GetParam(), big, m_path);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message, diskFullText(m_path));
    EXPECT_TRUE(sameBytes(readAll(m_path), old));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("data.ves"), QStringLiteral("filler")}));
    expectLoadsCleanly(old);
}

using ReadOnlyFolder = SmallDisk;

TEST_P(ReadOnlyFolder, ASaveIsRefusedByNameAndTheOldFileStays)
{
    const QString path = disk("QUORVANE_READONLY_DISK") + QStringLiteral("/data.ves");
    const QByteArray old = readAll(path);
    ASSERT_EQ(old, QByteArray("the old catalogue"));
    CQuorvaneDoc doc;
    fill(doc, 10, 'r');
    const SaveOutcome outcome = save(GetParam(), doc, path);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message,
              QStringLiteral("Access to %1 was denied.").arg(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(sameBytes(readAll(path), old));
    EXPECT_EQ(QDir(disk("QUORVANE_READONLY_DISK")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("data.ves")});
}

TEST_F(SmallDisk, AReadOnlyFolderIsNamedBeforeAnySave)
{
    // The refusal the program shows at start; no folder or file is made to find it.
    const QString folder = disk("QUORVANE_READONLY_DISK");
    platform::DeviceFs::setRoots(QString(), folder);
    const QString refusal = platform::DeviceFs::writeRefusal(QStringLiteral("data.ves"));
    platform::DeviceFs::resetRoots();
    EXPECT_EQ(refusal, QStringLiteral("the folder %1 cannot be written (Read-only file system)").arg(folder));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("data.ves")});
}

using NoInodes = SmallDisk;

TEST_P(NoInodes, ASaveWhereNoFileCanBeMadeNamesTheCause)
{
    const QString folder = disk("QUORVANE_NOINODES_DISK");
    ASSERT_FALSE(folder.isEmpty());
    const QString path = folder + QStringLiteral("/data.ves");
    CQuorvaneDoc before;
    fill(before, 10, 'o');
    ASSERT_TRUE(before.OnSaveDocument(path));
    const QByteArray old = readAll(path);
    // Every entry the disk has left, taken by empty files.
    int made = 0;
    for (;; ++made) {
        QFile filler(folder + QStringLiteral("/filler-%1").arg(made));
        if (!filler.open(QIODevice::WriteOnly))
            break;
    }
    ASSERT_GT(made, 0);
    ASSERT_LT(made, 1000) << "the disk is not short of entries";

    CQuorvaneDoc after;
    fill(after, 20, 'n');
    const SaveOutcome outcome = save(GetParam(), after, path);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(
        outcome.message,
        QStringLiteral("There is not enough space on the disk to save %1: no new file can be made in its "
                       "folder (no free inodes).")
            .arg(path));
    EXPECT_TRUE(sameBytes(readAll(path), old));
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder + QLatin1Char('/') + name);
}

TEST_F(SmallDisk, ASettingsChangeThatDoesNotFitIsNamedOnce)
{
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_full.toLocal8Bit());
    ASSERT_TRUE(QDir(m_full).mkpath(QStringLiteral("Quorvane")));
    const QString file = platform::SettingsStore::filePath();
    leaveFree(0);
    platform::RecordingMessageSink sink;
    platform::SettingsStore::writeInt(QStringLiteral("Version 1.2"), QStringLiteral("ViewStyle"), 2);
    platform::SettingsStore::writeInt(QStringLiteral("Version 1.2"), QStringLiteral("ViewStyle"), 3);
    ASSERT_EQ(sink.messages().size(), 1u);
    EXPECT_EQ(
        sink.messages().front().text,
        QStringLiteral("There is not enough space on the disk to save the settings to %1; the change lasts "
                       "until the program ends.")
            .arg(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(QDir(m_full + QStringLiteral("/Quorvane")).entryList(QDir::Files | QDir::Hidden),
              QStringList());

    // With room again it is written, and a later failure is named again.
    ASSERT_TRUE(QFile::remove(m_full + QStringLiteral("/filler")));
    platform::SettingsStore::writeInt(QStringLiteral("Version 1.2"), QStringLiteral("ViewStyle"), 3);
    EXPECT_EQ(platform::SettingsStore::readInt(QStringLiteral("Version 1.2"), QStringLiteral("ViewStyle"), 0),
              3);
    EXPECT_EQ(sink.messages().size(), 1u);
    QDir(m_full + QStringLiteral("/Quorvane")).removeRecursively();
    qputenv("XDG_CONFIG_HOME", previous);
}

std::string saverName(const ::testing::TestParamInfo<Saver>& info)
{
    return info.param == Saver::Program ? "Program" : "CommandLine";
}

INSTANTIATE_TEST_SUITE_P(Saves, FullDisk, ::testing::Values(Saver::Program, Saver::CommandLine), saverName);
INSTANTIATE_TEST_SUITE_P(Saves, ReadOnlyFolder, ::testing::Values(Saver::Program, Saver::CommandLine),
                         saverName);
INSTANTIATE_TEST_SUITE_P(Saves, NoInodes, ::testing::Values(Saver::Program, Saver::CommandLine), saverName);

} // namespace
