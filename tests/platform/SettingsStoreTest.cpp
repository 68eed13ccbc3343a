#include "platform/core/SettingsStore.h"

#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::SettingsStore;

namespace {

const QString kSection = QStringLiteral("Version 1.2");

// Points the store at an empty temporary configuration folder.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", previous); }

    void writeFile(const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
        QFile f(SettingsStore::filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    QTemporaryDir config;
    QByteArray previous;
};

TEST_F(SettingsStoreTest, LivesInTheVendorFolderOfTheConfigFolder)
{
    EXPECT_EQ(SettingsStore::filePath(), config.filePath(QStringLiteral("Quorvane/Quorvane.ini")));
}

TEST_F(SettingsStoreTest, MissingKeysReadAsDefaultsAndReadingCreatesNothing)
{
    EXPECT_EQ(SettingsStore::readInt(kSection, QStringLiteral("ViewStyle"), 3), 3);
    EXPECT_EQ(SettingsStore::readString(kSection, QStringLiteral("IconPath"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_FALSE(QFileInfo::exists(SettingsStore::filePath()));
    EXPECT_FALSE(QFileInfo::exists(config.filePath(QStringLiteral("Quorvane"))));
}

TEST_F(SettingsStoreTest, WrittenValuesReadBackInTheirSection)
{
    SettingsStore::writeInt(kSection, QStringLiteral("ViewStyle"), 2);
    SettingsStore::writeInt(kSection, QStringLiteral("Negative"), -7);
    SettingsStore::writeString(kSection, QStringLiteral("IconPath"),
                               QStringLiteral("Program Files\\Quorvane\\A, b.vmi"));
    EXPECT_EQ(SettingsStore::readInt(kSection, QStringLiteral("ViewStyle"), 0), 2);
    EXPECT_EQ(SettingsStore::readInt(kSection, QStringLiteral("Negative"), 0), -7);
    EXPECT_EQ(SettingsStore::readString(kSection, QStringLiteral("IconPath"), QString()),
              QStringLiteral("Program Files\\Quorvane\\A, b.vmi"));
    // Another section does not see them.
    EXPECT_EQ(SettingsStore::readInt(QStringLiteral("Version 1.1"), QStringLiteral("ViewStyle"), 9), 9);
}

struct BadInt {
    const char* name;
    const char* stored;
};

class SettingsStoreBadInt : public SettingsStoreTest, public ::testing::WithParamInterface<BadInt> {};

TEST_P(SettingsStoreBadInt, ReadsTheDefault)
{
    writeFile(QByteArray("[Version%201.2]\nViewStyle=") + GetParam().stored + "\n");
    EXPECT_EQ(SettingsStore::readInt(kSection, QStringLiteral("ViewStyle"), 1, 0, 3), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsStoreBadInt,
                         ::testing::Values(BadInt{"Text", "large"}, BadInt{"TrailingGarbage", "2x"},
                                           BadInt{"BeyondInt32", "4294967298"}, BadInt{"Empty", ""},
                                           BadInt{"List", "1, 2"}, BadInt{"AboveRange", "4"},
                                           BadInt{"BelowRange", "-1"}, BadInt{"Fraction", "1.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AHandWrittenValueInRangeIsRead)
{
    writeFile("[Version%201.2]\nViewStyle= 3 \nIconPath=Slate.vmi\n");
    EXPECT_EQ(SettingsStore::readInt(kSection, QStringLiteral("ViewStyle"), 0, 0, 3), 3);
    EXPECT_EQ(SettingsStore::readString(kSection, QStringLiteral("IconPath"), QString()),
              QStringLiteral("Slate.vmi"));
}

TEST_F(SettingsStoreTest, HandWrittenBackslashesAreReadAsTypedAndEveryOtherLineIsKeptOnWrite)
{
    const QByteArray typed = "; written by hand\n"
                             "[Version%201.2]\n"
                             "ProgramPath=Program Files\\Quorvane\\\n"
                             "IconPath=Skins\\new.vmi\n"
                             "BackgroundPath=Program Files\\\\Quorvane\\\\Slate.vmb\n"
                             "\n"
                             "[Other]\n"
                             "ViewStyle=1\n";
    writeFile(typed);
    // A trailing backslash ends its line; one that would read as a line break is a backslash.
    EXPECT_EQ(SettingsStore::readString(kSection, QStringLiteral("ProgramPath"), QString()),
              QStringLiteral("Program Files\\Quorvane\\"));
    EXPECT_EQ(SettingsStore::readString(kSection, QStringLiteral("IconPath"), QString()),
              QStringLiteral("Skins\\new.vmi"));
    EXPECT_EQ(SettingsStore::readString(kSection, QStringLiteral("BackgroundPath"), QString()),
              QStringLiteral("Program Files\\Quorvane\\Slate.vmb"));

    SettingsStore::writeInt(kSection, QStringLiteral("ViewStyle"), 2);
    SettingsStore::writeString(kSection, QStringLiteral("IconPath"), QStringLiteral("Skins\\new.vmi"));
    QFile file(SettingsStore::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("; written by hand\n"
                                         "[Version%201.2]\n"
                                         "ProgramPath=Program Files\\Quorvane\\\n"
                                         "IconPath=Skins\\\\new.vmi\n"
                                         "BackgroundPath=Program Files\\\\Quorvane\\\\Slate.vmb\n"
                                         "ViewStyle=2\n"
                                         "\n"
                                         "[Other]\n"
                                         "ViewStyle=1\n"));
    EXPECT_EQ(SettingsStore::readInt(QStringLiteral("Other"), QStringLiteral("ViewStyle"), 0), 1);
}

TEST_F(SettingsStoreTest, WhatIsWrittenReadsTheSameWithQt)
{
    const QString texts[] = {QStringLiteral("Program Files\\Quorvane\\"),
                             QStringLiteral(" padded, with \"quotes\"; "), QStringLiteral("@at")};
    int n = 0;
    for (const QString& text : texts)
        SettingsStore::writeString(kSection, QStringLiteral("K%1").arg(n++), text);
    QSettings qt(SettingsStore::filePath(), QSettings::IniFormat);
    qt.beginGroup(kSection);
    n = 0;
    for (const QString& text : texts) {
        const QString key = QStringLiteral("K%1").arg(n++);
        EXPECT_EQ(qt.value(key).toString(), text) << key.toStdString();
        EXPECT_EQ(SettingsStore::readString(kSection, key, QString()), text) << key.toStdString();
    }
}

TEST_F(SettingsStoreTest, AnUnreadableStoreGivesDefaultsAndIgnoresWrites)
{
    // A folder where the file should be cannot be read or written, even by the superuser.
    ASSERT_TRUE(QDir().mkpath(SettingsStore::filePath()));
    EXPECT_EQ(SettingsStore::readInt(kSection, QStringLiteral("ViewStyle"), 2), 2);
    SettingsStore::writeInt(kSection, QStringLiteral("ViewStyle"), 3);
    EXPECT_EQ(SettingsStore::readInt(kSection, QStringLiteral("ViewStyle"), 2), 2);
    EXPECT_TRUE(QFileInfo(SettingsStore::filePath()).isDir());
}

TEST_F(SettingsStoreTest, AFileThatIsNotIniTextReadsAsDefaults)
{
    writeFile(QByteArray("\x00\xff\xfe garbage \x01\x02", 13));
    EXPECT_EQ(SettingsStore::readInt(kSection, QStringLiteral("ViewStyle"), 1), 1);
    EXPECT_EQ(SettingsStore::readString(kSection, QStringLiteral("IconPath"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(SettingsStoreTest, TheObserverSeesWritesInOrder)
{
    std::vector<QString> keys;
    auto previousObserver =
        SettingsStore::setWriteObserver([&keys](const QString& section, const QString& key) {
            keys.push_back(section + QLatin1Char('/') + key);
        });
    SettingsStore::writeInt(kSection, QStringLiteral("B"), 1);
    SettingsStore::writeString(kSection, QStringLiteral("A"), QStringLiteral("x"));
    SettingsStore::setWriteObserver(std::move(previousObserver));
    EXPECT_EQ(keys, (std::vector<QString>{QStringLiteral("Version 1.2/B"), QStringLiteral("Version 1.2/A")}));
}

} // namespace
