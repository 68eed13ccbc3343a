#include "platform/ui/ResourceModule.h"
#include "tests/common/TestSupport.h"
#include "tests/skins/SkinTestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ResourceModule;

namespace {

const QStringList IconColours = {"#ff0000", "#00ff00", "#0000ff"};

// The mkskin tool run on throwaway pictures: circles on a transparent ground, a half-filled page.
class Mkskin : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (qsizetype k = 0; k < IconColours.size(); ++k) {
            const QString svg =
                QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"48\" "
                               "viewBox=\"0 0 48 48\"><circle cx=\"24\" cy=\"24\" r=\"17\" "
                               "fill=\"%1\"/></svg>")
                    .arg(IconColours[k]);
            ASSERT_TRUE(skintest::writeFile(path(QStringLiteral("icon%1.svg").arg(k)), svg.toUtf8()));
        }
        ASSERT_TRUE(skintest::writeFile(
            path("bg.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"320\">"
                            "<rect x=\"0\" y=\"0\" width=\"120\" height=\"320\" fill=\"#3366cc\"/></svg>"));
        QImage png(48, 48, QImage::Format_ARGB32);
        png.fill(qRgba(0, 0, 0, 0));
        for (int y = 8; y < 40; ++y) {
            for (int x = 8; x < 40; ++x)
                png.setPixel(x, y, 0xFFFFC000);
        }
        ASSERT_TRUE(png.save(path("square.png")));
        ASSERT_TRUE(png.scaled(20, 20).save(path("small.png")));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    skintest::ProcessResult mkskin(const QStringList& args) const
    {
        return skintest::run(skintest::mkskinPath(), args, m_dir.path());
    }

    QStringList packArgs(const QString& out) const
    {
        return {out,         "--strip",    "135",     "48",  "icon0.svg", "icon1.svg",
                "icon2.svg", "square.png", "--strip", "137", "16",        "icon0.svg",
                "icon1.svg", "--bitmap",   "139",     "240", "320",       "bg.svg"};
    }

    QTemporaryDir m_dir;
};

TEST_F(Mkskin, PacksStripsAndBitmapsIntoAModule)
{
    const auto result = mkskin(packArgs("skin.vmi"));
    ASSERT_EQ(result.exitCode, 0) << result.output.toStdString();
    const ResourceModule module = ResourceModule::fromFile(path("skin.vmi"));
    ASSERT_TRUE(module.isValid());

    const QImage large = module.bitmap(135);
    ASSERT_EQ(large.size(), QSize(4 * 48, 48));
    // Each image is its own colour or exactly magenta: no blended fringe for the mask to miss.
    for (int k = 0; k < 4; ++k) {
        const QRgb colour = k < 3 ? QColor(IconColours[k]).rgb() : 0xFFFFC000;
        EXPECT_EQ(large.pixel(k * 48 + 24, 24), colour) << "image " << k;
        EXPECT_EQ(large.pixel(k * 48 + 1, 1), 0xFFFF00FF) << "image " << k;
        int others = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = k * 48; x < (k + 1) * 48; ++x) {
                const QRgb pixel = large.pixel(x, y);
                others += pixel != colour && pixel != 0xFFFF00FF;
            }
        }
        EXPECT_EQ(others, 0) << "image " << k;
    }

    const QImage small = module.bitmap(137);
    ASSERT_EQ(small.size(), QSize(2 * 16, 16));
    EXPECT_EQ(small.pixel(16 + 8, 8), 0xFF00FF00);
    EXPECT_EQ(small.pixel(0, 0), 0xFFFF00FF);

    const QImage background = module.bitmap(139);
    ASSERT_EQ(background.size(), QSize(240, 320));
    EXPECT_EQ(background.pixel(10, 300), 0xFF3366CC);
    EXPECT_EQ(background.pixel(200, 10), 0xFFFFFFFF); // transparent parts land on white

    QList<int> ids;
    for (const platform::BitmapResourceInfo& info : module.bitmaps()) {
        ids.append(info.id);
        EXPECT_EQ(info.bitCount, 24);
    }
    EXPECT_EQ(ids, QList<int>({135, 137, 139}));
}

TEST_F(Mkskin, WritesTheSameBytesEveryTime)
{
    ASSERT_EQ(mkskin(packArgs("one.vmi")).exitCode, 0);
    ASSERT_EQ(mkskin(packArgs("two.vmi")).exitCode, 0);
    const QByteArray one = skintest::readFile(path("one.vmi"));
    ASSERT_FALSE(one.isEmpty());
    EXPECT_TRUE(one == skintest::readFile(path("two.vmi")));
}

TEST_F(Mkskin, RendersOnePicture)
{
    ASSERT_EQ(mkskin({"render", "icon2.svg", "64", "32", "flat.png"}).exitCode, 0);
    const QImage flat(path("flat.png"));
    ASSERT_EQ(flat.size(), QSize(64, 32));
    EXPECT_EQ(flat.pixel(32, 16), 0xFF0000FF);
    EXPECT_EQ(flat.pixel(0, 0), 0xFFFFFFFF);

    ASSERT_EQ(mkskin({"render", "--transparent", "icon2.svg", "64", "64", "clear.png"}).exitCode, 0);
    const QImage clear(path("clear.png"));
    ASSERT_EQ(clear.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
    EXPECT_EQ(clear.pixel(32, 32), 0xFF0000FF);
}

struct BadCommand {
    const char* name;
    QStringList args;
};

void PrintTo(const BadCommand& row, std::ostream* os)
{
    *os << row.name;
}

class MkskinRefuses : public Mkskin, public testing::WithParamInterface<BadCommand> {};

TEST_P(MkskinRefuses, AndWritesNothing)
{
    const auto result = mkskin(GetParam().args);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_FALSE(result.output.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("out.vmi")));
    EXPECT_FALSE(QFileInfo::exists(path("out.png")));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MkskinRefuses,
    testing::Values(BadCommand{"NoArguments", {}}, BadCommand{"NoPictures", {"out.vmi"}},
                    BadCommand{"MissingPicture",
                               {"out.vmi", "--strip", "135", "48", "icon0.svg", "gone.svg"}},
                    BadCommand{"StripWithoutPictures",
                               {"out.vmi", "--strip", "135", "48", "--strip", "137", "16", "icon0.svg"}},
                    BadCommand{"PngOfAnotherSize", {"out.vmi", "--strip", "135", "48", "small.png"}},
                    BadCommand{"SameNumberTwice",
                               {"out.vmi", "--strip", "135", "48", "icon0.svg", "--bitmap", "135", "240",
                                "320", "bg.svg"}},
                    BadCommand{"NumberZero", {"out.vmi", "--bitmap", "0", "240", "320", "bg.svg"}},
                    BadCommand{"NumberTooLarge", {"out.vmi", "--bitmap", "65536", "240", "320", "bg.svg"}},
                    BadCommand{"SizeNotANumber", {"out.vmi", "--bitmap", "139", "wide", "320", "bg.svg"}},
                    BadCommand{"UnknownOption", {"out.vmi", "--icon", "135", "48", "icon0.svg"}},
                    BadCommand{"BitmapWithoutPicture", {"out.vmi", "--bitmap", "139", "240", "320"}},
                    BadCommand{"RenderWithoutSize", {"render", "icon0.svg", "out.png"}},
                    BadCommand{"RenderMissingPicture", {"render", "gone.svg", "16", "16", "out.png"}}),
    [](const testing::TestParamInfo<BadCommand>& info) { return std::string(info.param.name); });

} // namespace
