// The kept label pictures at twice the device size, the program's default: every form painted
// through them has exactly the pixels of painting the whole client area at once.
#include "tests/forms/FrameFixture.h"

#include <QPainter>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

// Set before main makes the application: the scale is read once, when the first screen appears.
const bool zoomed = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

// A background with detail everywhere, so that a misplaced or badly scaled copy shows.
QImage picture(int seed)
{
    QImage image(240, 320, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 0xff, (y * 5) & 0xff, ((x ^ y) * 3 + seed) & 0xff));
    return image;
}

QImage blankClient(const CalculatorForm& form)
{
    const QWidget* client = form.clientArea();
    const qreal ratio = client->devicePixelRatioF();
    QImage image(client->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(client->palette().color(client->backgroundRole()));
    return image;
}

} // namespace

TEST_F(FrameFixture, AtTwiceTheSizeTheKeptLabelsHaveThePixelsOfTheDirectPainting)
{
    for (int id = 0; FindCalculatorForm(id); ++id) {
        SCOPED_TRACE(id);
        auto form = open(id);
        ASSERT_NE(form, nullptr);
        form->show();
        ASSERT_TRUE(zoomed);
        ASSERT_EQ(form->clientArea()->devicePixelRatioF(), 2.0);
        form->backgroundImage.bitmap = picture(id);

        QImage direct = blankClient(*form);
        {
            QPainter painter(&direct);
            PaintForm(painter, *form, form->backgroundImage);
        }
        FormCanvas canvas;
        for (const char* pass : {"drawn", "kept"}) {
            SCOPED_TRACE(pass);
            QImage through = blankClient(*form);
            {
                QPainter painter(&through);
                canvas.paint(painter, *form, form->backgroundImage);
            }
            EXPECT_EQ(through, direct);
        }
        EXPECT_EQ(canvas.renders(), 1);
    }
}
