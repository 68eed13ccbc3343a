// quorvane-cli skin on the background skin the build installs.
#include "tests/cli/CliRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString defaultBackgrounds()
{
    return testsupport::buildDir() + QStringLiteral("/device/Program Files/Quorvane/Default.vmb");
}
} // namespace

TEST(SkinCommand, InfoListsTheBitmaps)
{
    ASSERT_TRUE(QFile::exists(defaultBackgrounds())) << "the build installs Default.vmb";
    const CliResult run = runCli({QStringLiteral("skin"), QStringLiteral("info"), defaultBackgrounds()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray bitmaps = QJsonDocument::fromJson(run.out).array();
    QList<int> ids;
    for (const QJsonValue& b : bitmaps) {
        const QJsonObject o = b.toObject();
        ids << o.value(QLatin1String("id")).toInt();
        EXPECT_EQ(o.value(QLatin1String("width")).toInt(), 240);
        EXPECT_EQ(o.value(QLatin1String("height")).toInt(), 320);
        EXPECT_GT(o.value(QLatin1String("bitCount")).toInt(), 0);
    }
    EXPECT_EQ(ids, (QList<int>{139, 140, 141, 142, 143, 144, 145}));
}

TEST(SkinCommand, ExtractWritesOneBitmapAsPng)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("141.png"));
    const CliResult run = runCli({QStringLiteral("skin"), QStringLiteral("extract"), defaultBackgrounds(),
                                  QStringLiteral("141"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile png(out);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QByteArray bytes = png.read(24);
    ASSERT_EQ(bytes.size(), 24);
    EXPECT_EQ(bytes.left(8), testsupport::hex("89 50 4E 47 0D 0A 1A 0A"));
    // The header chunk's width and height, big-endian.
    EXPECT_EQ(bytes.mid(16, 8), testsupport::hex("000000F0 00000140")) << "240 x 320";
}

TEST(SkinCommand, FailuresAndUsage)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.png"));
    EXPECT_EQ(runCli({QStringLiteral("skin"), QStringLiteral("extract"), defaultBackgrounds(),
                      QStringLiteral("999"), out})
                  .exitCode,
              1)
        << "no such bitmap";
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(
        runCli({QStringLiteral("skin"), QStringLiteral("info"), dir.filePath(QStringLiteral("missing.vmb"))})
            .exitCode,
        1);
    QFile notAModule(dir.filePath(QStringLiteral("text.vmb")));
    ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
    notAModule.write("MZ but nothing else");
    notAModule.close();
    EXPECT_EQ(runCli({QStringLiteral("skin"), QStringLiteral("info"), notAModule.fileName()}).exitCode, 1);
    EXPECT_EQ(runCli({QStringLiteral("skin")}).exitCode, 2);
    EXPECT_EQ(runCli({QStringLiteral("skin"), QStringLiteral("extract"), defaultBackgrounds(),
                      QStringLiteral("x"), out})
                  .exitCode,
              2);
    // A PNG that cannot be written is named with the reason.
    const CliResult unwritable = runCli({QStringLiteral("skin"), QStringLiteral("extract"),
                                         defaultBackgrounds(), QStringLiteral("141"), dir.path()});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(": Cannot open device for writing: Is a directory"))
        << unwritable.err.toStdString();
}

TEST(SkinCommand, AFileNameWithPercentSignsIsNamedAsItIs)
{
    QTemporaryDir dir;
    const QString skin = dir.filePath(QStringLiteral("a%2b%1.vmb"));
    ASSERT_TRUE(QFile::copy(defaultBackgrounds(), skin));
    const CliResult run = runCli({QStringLiteral("skin"), QStringLiteral("extract"), skin,
                                  QStringLiteral("999"), dir.filePath(QStringLiteral("x.png"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("a%2b%1.vmb has no bitmap 999")) << run.err.toStdString();
}
