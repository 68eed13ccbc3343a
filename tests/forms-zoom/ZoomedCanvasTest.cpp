// The kept label pictures at twice the device size, the program's default: every form painted
// through them has exactly the pixels of painting the whole client area at once.
#include "tests/forms/CanvasTestSupport.h"
#include "tests/forms/FrameFixture.h"

#include <QPainter>
#include <gtest/gtest.h>

using canvastest::blankClient;
using canvastest::picture;
using frametest::FrameFixture;

namespace {

// Set before main makes the application: the scale is read once, when the first screen appears.
[[maybe_unused]] const bool zoomed = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

} // namespace

TEST_F(FrameFixture, AtTwiceTheSizeTheKeptLabelsHaveThePixelsOfTheDirectPainting)
{
    for (int id = 0; FindCalculatorForm(id); ++id) {
        SCOPED_TRACE(id);
        auto form = open(id);
        ASSERT_NE(form, nullptr);
        form->show();
        ASSERT_EQ(form->clientArea()->devicePixelRatioF(), 2.0) << "the process does not run zoomed";
        form->backgroundImage.bitmap = picture(id);

        QImage direct = blankClient(*form);
        FormCanvas canvas;
        // Onto either kind of backing store: the kept scaled background is laid pixel for pixel.
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            direct = blankClient(*form, format);
            {
                QPainter painter(&direct);
                PaintForm(painter, *form, form->backgroundImage);
            }
            for (const char* pass : {"drawn", "kept"}) {
                SCOPED_TRACE(pass);
                QImage through = blankClient(*form, format);
                {
                    QPainter painter(&through);
                    canvas.paint(painter, *form, form->backgroundImage);
                }
                EXPECT_EQ(through, direct) << format;
            }
        }
        EXPECT_EQ(canvas.renders(), 1);
        direct = direct.convertToFormat(QImage::Format_RGB32);

        // Small repainted parts laid from pictures of their own, each edit box and a cursor in it.
        for (const platform::Dialog::Control& control : form->controls()) {
            if (control.tpl->kind != platform::ControlKind::Edit || !control.widget)
                continue;
            const QRect box = control.widget->geometry();
            for (const QRect part : {box, QRect(box.x() + 3, box.y() + 2, 1, box.height() - 4)})
                for (int paint = 0; paint < 2; ++paint)
                    EXPECT_EQ(canvastest::paintedPart(canvas, *form, part),
                              canvastest::onlyPart(*form, direct, part));
        }
    }
}
