// Checks of the skin art sources: every skin folder holds the full set of pictures, drawn at the
// size the packer cuts them to.
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString skinsDir()
{
    const QString source = qEnvironmentVariableIsSet("QUORVANE_SOURCE_DIR")
                               ? testsupport::sourceDir()
                               : QStringLiteral(QUORVANE_CONFIGURED_SOURCE_DIR);
    return source + "/resources/skins";
}

QStringList skinNames()
{
    return QDir(skinsDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QByteArray readArt(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ArtSet {
    const char* folder;
    const char* prefix;
    int first;
    int last;
    const char* viewBox;
    bool magentaBackground;
};

const ArtSet kSets[] = {
    {"icons48", "icon", 0, 7, "viewBox=\"0 0 48 48\"", true},
    {"icons16", "icon", 0, 7, "viewBox=\"0 0 16 16\"", true},
    {"backgrounds", "bg", 139, 145, "viewBox=\"0 0 240 320\"", false},
};

TEST(SkinArt, TheRequiredSkinsAndAThirdArePresent)
{
    const QStringList names = skinNames();
    EXPECT_TRUE(names.contains("Default"));
    EXPECT_TRUE(names.contains("HighContrast"));
    EXPECT_GE(names.size(), 3);
}

TEST(SkinArt, EverySkinHasAllPicturesAtTheirSize)
{
    const QStringList names = skinNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& skin : names) {
        for (const ArtSet& set : kSets) {
            for (int n = set.first; n <= set.last; ++n) {
                const QString path = QString("%1/%2/%3/%4%5.svg")
                                         .arg(skinsDir(), skin, set.folder, set.prefix, QString::number(n));
                SCOPED_TRACE(path.toStdString());
                const QByteArray svg = readArt(path);
                ASSERT_FALSE(svg.isEmpty()) << "missing";
                EXPECT_NE(svg.indexOf("<svg"), -1);
                EXPECT_NE(svg.indexOf(set.viewBox), -1);
                // The image lists treat pure magenta as transparent; the packer adds none.
                if (set.magentaBackground) {
                    EXPECT_NE(svg.toUpper().indexOf("FILL=\"#FF00FF\""), -1);
                }
            }
        }
    }
}

} // namespace
