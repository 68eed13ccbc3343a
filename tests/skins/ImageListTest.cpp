#include "platform/ui/ImageList.h"

#include <QPainter>

#include <gtest/gtest.h>

using platform::ImageList;

namespace {

constexpr QRgb Magenta = 0xFFFF00FF;

// Three 4 x 2 images and two spare columns: image k is colour k with a magenta top-left pixel.
QImage sampleStrip()
{
    const QRgb colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    QImage strip(3 * 4 + 2, 2, QImage::Format_RGB32);
    strip.fill(0xFF808080);
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x)
                strip.setPixel(k * 4 + x, y, x == 0 && y == 0 ? Magenta : colours[k]);
        }
    }
    return strip;
}

TEST(ImageList, CutsAStripIntoWholeImages)
{
    const ImageList list = ImageList::fromStrip(sampleStrip(), 4);
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.imageWidth(), 4);
    EXPECT_EQ(list.imageHeight(), 2);
    EXPECT_EQ(list.growBy(), 10);
    const QImage second = list.image(1);
    ASSERT_EQ(second.size(), QSize(4, 2));
    EXPECT_EQ(qAlpha(second.pixel(0, 0)), 0);
    EXPECT_EQ(second.pixel(1, 0), 0xFF00FF00);
    EXPECT_EQ(second.pixel(3, 1), 0xFF00FF00);
    EXPECT_EQ(list.pixmap(2).size(), QSize(4, 2));
    EXPECT_TRUE(list.pixmap(2).hasAlpha());
    // Qt keeps what it makes of a pixmap (an icon's scaled copy) under its cache key: a new key at
    // every paint fills its cache without end.
    EXPECT_EQ(list.pixmap(2).cacheKey(), list.pixmap(2).cacheKey());
    EXPECT_EQ(ImageList(list).pixmap(2).cacheKey(), list.pixmap(2).cacheKey()) << "a copy shares them";
}

TEST(ImageList, AnIndexWithoutAPictureGivesNothing)
{
    const ImageList list = ImageList::fromStrip(sampleStrip(), 4);
    for (int index : {-1, 3, 7, 1000}) {
        EXPECT_TRUE(list.image(index).isNull()) << index;
        EXPECT_TRUE(list.pixmap(index).isNull()) << index;
    }
    EXPECT_TRUE(ImageList().pixmap(0).isNull());
    EXPECT_TRUE(ImageList::fromStrip(QImage(), 48).isNull());
    EXPECT_EQ(ImageList::fromStrip(sampleStrip(), 0).count(), 0);
    EXPECT_EQ(ImageList::fromStrip(sampleStrip(), 20).count(), 0);
}

TEST(ImageList, DrawsWithTheMaskColourLeftOut)
{
    const ImageList list = ImageList::fromStrip(sampleStrip(), 4);
    QImage canvas(10, 10, QImage::Format_RGB32);
    canvas.fill(0xFFFFFF00);
    {
        QPainter painter(&canvas);
        list.draw(painter, 2, QPoint(5, 5));
        list.draw(painter, 5, QPoint(0, 0)); // no such picture: nothing drawn
    }
    EXPECT_EQ(canvas.pixel(5, 5), 0xFFFFFF00);
    EXPECT_EQ(canvas.pixel(6, 5), 0xFF0000FF);
    EXPECT_EQ(canvas.pixel(8, 6), 0xFF0000FF);
    EXPECT_EQ(canvas.pixel(9, 7), 0xFFFFFF00);
    EXPECT_EQ(canvas.pixel(0, 0), 0xFFFFFF00);
}

TEST(ImageList, ACopyIsIndependent)
{
    const ImageList original = ImageList::fromStrip(sampleStrip(), 4);
    ImageList copy = original;
    QImage more(8, 2, QImage::Format_RGB32);
    more.fill(0xFF123456);
    EXPECT_EQ(copy.append(more), 2);
    EXPECT_EQ(copy.count(), 5);
    EXPECT_EQ(copy.image(4).pixel(0, 0), 0xFF123456);
    EXPECT_EQ(original.count(), 3);

    QImage taller(8, 3, QImage::Format_RGB32);
    taller.fill(0xFF123456);
    EXPECT_EQ(copy.append(taller), 0);
    EXPECT_EQ(copy.count(), 5);
}

} // namespace
