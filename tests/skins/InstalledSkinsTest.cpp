#include "platform/ui/ResourceModule.h"
#include "resources/pictures/ProgramBitmap.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using platform::ResourceModule;

namespace {

QString programFolder()
{
    return testsupport::buildDir() + "/device/Program Files/Quorvane";
}

QStringList skinFiles(const char* pattern)
{
    return QDir(programFolder()).entryList({QLatin1String(pattern)}, QDir::Files, QDir::Name);
}

// True when some pixel of the rectangle differs from `ground`: the picture is not blank.
bool hasDrawing(const QImage& image, const QRect& area, QRgb ground)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != ground)
                return true;
        }
    }
    return false;
}

TEST(InstalledSkins, TheDefaultsAndOneMoreOfEachKindAreBuilt)
{
    const QStringList icons = skinFiles("*.vmi");
    const QStringList backgrounds = skinFiles("*.vmb");
    EXPECT_TRUE(icons.contains("Default.vmi")) << "in " << programFolder().toStdString();
    EXPECT_TRUE(backgrounds.contains("Default.vmb")) << "in " << programFolder().toStdString();
    EXPECT_GE(icons.size(), 2);
    EXPECT_GE(backgrounds.size(), 2);
}

TEST(InstalledSkins, IconSkinsHoldEightLargeAndEightSmallPictures)
{
    for (const QString& name : skinFiles("*.vmi")) {
        SCOPED_TRACE(name.toStdString());
        const ResourceModule module = ResourceModule::fromFile(programFolder() + "/" + name);
        ASSERT_TRUE(module.isValid());
        for (const auto& [id, side] : {std::pair{135, 48}, std::pair{137, 16}}) {
            const QImage strip = module.bitmap(id);
            ASSERT_FALSE(strip.isNull()) << "bitmap " << id;
            EXPECT_EQ(strip.height(), side) << "bitmap " << id;
            ASSERT_GE(strip.width(), 8 * side) << "bitmap " << id;
            for (int k = 0; k < 8; ++k) {
                const QRect cell(k * side, 0, side, side);
                EXPECT_TRUE(hasDrawing(strip, cell, 0xFFFF00FF))
                    << "bitmap " << id << " image " << k << " is blank";
            }
        }
    }
}

TEST(InstalledSkins, BackgroundSkinsHoldSevenPagesOfTheDeviceSize)
{
    for (const QString& name : skinFiles("*.vmb")) {
        SCOPED_TRACE(name.toStdString());
        const ResourceModule module = ResourceModule::fromFile(programFolder() + "/" + name);
        ASSERT_TRUE(module.isValid());
        for (int id = 139; id <= 145; ++id) {
            const QImage page = module.bitmap(id);
            ASSERT_EQ(page.size(), QSize(240, 320)) << "bitmap " << id;
            EXPECT_TRUE(hasDrawing(page, page.rect(), page.pixel(0, 0)))
                << "bitmap " << id << " is one colour";
        }
    }
}

// The program's own pictures exist once their art does; a missing one is a null image.
TEST(ProgramBitmaps, MatchTheArtThatWasThere)
{
    for (const auto& [id, art, size] :
         {std::tuple{105, "keyface.svg", QSize(128, 128)}, std::tuple{160, "logo.svg", QSize(150, 37)}}) {
        const bool drawn = QFileInfo::exists(testsupport::sourceDir() + "/resources/pictures/" + art);
        const QImage image = ProgramBitmap(id);
        EXPECT_EQ(image.isNull(), !drawn) << id;
        EXPECT_EQ(image.size(), drawn ? size : QSize(0, 0)) << id;
    }
    EXPECT_TRUE(ProgramBitmap(0).isNull());
    EXPECT_TRUE(ProgramBitmap(135).isNull()); // skin pictures never come from the program itself
}

TEST(ProgramBitmaps, TheApplicationIconIsRenderedInEverySizeOnceDrawn)
{
    const bool drawn = QFileInfo::exists(testsupport::sourceDir() + "/resources/app/quorvane.svg");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon(testsupport::buildDir() +
                          QStringLiteral("/resources/pictures/icons/%1x%1/quorvane.png").arg(size));
        EXPECT_EQ(icon.size(), drawn ? QSize(size, size) : QSize(0, 0)) << size;
    }
}

} // namespace
