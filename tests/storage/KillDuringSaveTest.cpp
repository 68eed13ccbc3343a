// A process that saves the catalogue, killed at random points again and again: the data file is
// always the old catalogue or the new one, byte for byte; it loads without a word; and what an
// interrupted save leaves behind neither trips the next save nor outlives the start after it.
#include "catalogue/QuorvaneDoc.h"
#include "platform/core/MessageBox.h"
#include "tests/common/TestSupport.h"
#include "tests/storage/CatalogueBytes.h"
#include "tests/storage/saver/TwoCatalogues.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

namespace {

using storagetest::bytesOf;
using storagetest::readAll;

// The temporaries of saves beside data.ves (".data.ves.quorvane-save-Ab12Cd").
int temporaries(const QDir& dir)
{
    static const QRegularExpression name(QStringLiteral("^\\.data\\.ves\\.quorvane-save-[A-Za-z0-9]{6}$"));
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    return static_cast<int>(
        std::count_if(names.begin(), names.end(), [](const QString& n) { return name.match(n).hasMatch(); }));
}

TEST(KillDuringSave, LeavesOneWholeCatalogueOrTheOther)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("data.ves"));
    CQuorvaneDoc catalogues[2];
    killtest::fillCatalogue(catalogues[0], 0);
    killtest::fillCatalogue(catalogues[1], 1);
    const QByteArray bytes[2] = {bytesOf(catalogues[0]), bytesOf(catalogues[1])};

    // The kills are spread over a few saves' time, as long as a save takes on this machine.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(catalogues[i % 2].OnSaveDocument(path));
    const qint64 saveNs = std::max<qint64>(timer.nsecsElapsed() / 10, 20'000);
    ASSERT_TRUE(catalogues[0].OnSaveDocument(path));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", one save " << saveNs / 1000 << " us");
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> delay(0, 6 * saveNs);
    const QString saver = testsupport::buildDir() + QStringLiteral("/tests/quorvane-test-saver");
    int found[2] = {0, 0};
    int leftovers = 0;
    constexpr int kKills = 240;
    for (int i = 0; i < kKills; ++i) {
        SCOPED_TRACE(::testing::Message() << "kill " << i);
        QProcess process;
        process.start(saver, {path});
        ASSERT_TRUE(process.waitForStarted(10000));
        // Most kills land among the saves; every eighth before the first one can begin.
        if (i % 8 != 0) {
            ASSERT_TRUE(process.waitForReadyRead(10000)) << process.readAllStandardError().toStdString();
        }
        std::this_thread::sleep_for(std::chrono::nanoseconds(delay(random)));
        process.kill();
        ASSERT_TRUE(process.waitForFinished(10000));
        ASSERT_EQ(process.exitStatus(), QProcess::CrashExit) << process.readAllStandardError().toStdString();

        const QByteArray now = readAll(path);
        const int which = now == bytes[0] ? 0 : now == bytes[1] ? 1 : -1;
        ASSERT_NE(which, -1) << "a file of " << now.size() << " bytes, neither catalogue";
        ++found[which];
        leftovers += temporaries(QDir(dir.path()));

        // The next start loads it without a message.
        {
            platform::RecordingMessageSink sink;
            CQuorvaneDoc back;
            back.OnNewDocument();
            EXPECT_TRUE(back.OnOpenDocument(path));
            EXPECT_TRUE(sink.messages().empty());
            EXPECT_TRUE(bytesOf(back) == now);
            platform::Document::RemoveStaleTemporaries(path);
        }
        // A later save is not tripped by a leftover, and the start after it clears them all.
        ASSERT_TRUE(catalogues[0].OnSaveDocument(path));
        platform::Document::RemoveStaleTemporaries(path);
        ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("data.ves")});
    }
    // Both outcomes seen: the kills did land among the saves.
    EXPECT_GT(found[0], 0);
    EXPECT_GT(found[1], 0);
    std::printf("%d kills: %d left the old catalogue, %d the new; %d left a temporary behind\n", kKills,
                found[0], found[1], leftovers);
}

} // namespace
