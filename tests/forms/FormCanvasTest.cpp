// The form's kept label pictures: painted through them, a form has the same pixels as painting the
// background and labels straight onto the client area; they are drawn again exactly when something
// they show changes, and a key or a cursor blink in an edit box repaints only that box.
#include "tests/forms/CanvasTestSupport.h"
#include "tests/forms/FrameFixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleHints>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

constexpr int kWeightLabel = 1009;
constexpr int kWeight = 1010;
constexpr int kResult = 1110;

using canvastest::blankClient;
using canvastest::picture;

QImage paintedDirectly(const CalculatorForm& form)
{
    QImage image = blankClient(form);
    QPainter painter(&image);
    PaintForm(painter, form, form.backgroundImage);
    return image;
}

QImage paintedThrough(FormCanvas& canvas, const CalculatorForm& form)
{
    QImage image = blankClient(form);
    QPainter painter(&image);
    canvas.paint(painter, form, form.backgroundImage);
    return image;
}

// Lets events run until `done` (a generous bound for a loaded machine, not a speed check).
QImage blankLike(const QImage& image)
{
    QImage blank(image.size(), image.format());
    blank.setDevicePixelRatio(image.devicePixelRatio());
    blank.fill(Qt::gray);
    return blank;
}

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QTest::qWait(10);
    return done();
}

} // namespace

TEST_F(FrameFixture, EveryFormsLayerHasThePixelsOfTheDirectPainting)
{
    QPixmapCache::clear();
    for (int id = 0; FindCalculatorForm(id); ++id) {
        SCOPED_TRACE(id);
        auto form = open(id);
        ASSERT_NE(form, nullptr);
        form->backgroundImage.bitmap = picture(id);
        FormCanvas canvas;
        EXPECT_EQ(paintedThrough(canvas, *form), paintedDirectly(*form));
        EXPECT_EQ(paintedThrough(canvas, *form), paintedDirectly(*form)) << "painted from the kept layer";
        EXPECT_EQ(canvas.renders(), 1);
        FormCanvas again; // the same form opened once more
        EXPECT_EQ(paintedThrough(again, *form), paintedDirectly(*form));
        EXPECT_EQ(again.renders(), 0) << "an equal layer is shared";
    }
}

// The labels of every form, at the program's zoom and at none, against drawing each label's text
// five times over (four white copies a pixel off each way, then black), which is what the outline
// means. Laying down one rasterised copy five times may round a blend differently, by a level or
// two; a misplaced copy or a lost outline differs by far more.
TEST_F(FrameFixture, OutlinedLabelsMatchTheTextDrawnFiveTimes)
{
    const auto fivePasses = [](const CalculatorForm& form, qreal ratio) {
        QImage image(form.clientArea()->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::gray);
        QPainter painter(&image);
        for (const platform::Dialog::Control& control : form.controls()) {
            if (control.tpl->kind != platform::ControlKind::Static)
                continue;
            QString text = control.text;
            if (text.isEmpty() || text.startsWith(QLatin1Char('-')))
                continue;
            QFont font(QStringLiteral("Times New Roman"));
            font.setPixelSize(13);
            font.setBold(true);
            painter.setFont(font);
            const int flags = Qt::TextWordWrap | Qt::AlignTop | Qt::TextDontClip | Qt::AlignLeft;
            painter.setPen(Qt::white);
            for (const QPoint offset : {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)})
                painter.drawText(control.rect.translated(offset), flags, text);
            painter.setPen(Qt::black);
            painter.drawText(control.rect, flags, text);
        }
        return image;
    };
    const auto oneRasterisation = [](const CalculatorForm& form, qreal ratio) {
        QImage image(form.clientArea()->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::gray);
        QPainter painter(&image);
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(13);
        font.setBold(true);
        for (const platform::Dialog::Control& control : form.controls()) {
            if (control.tpl->kind != platform::ControlKind::Static)
                continue;
            const QString& text = control.text;
            if (text.isEmpty() || text.startsWith(QLatin1Char('-')))
                continue;
            painter.setFont(font);
            DrawOutlinedText(painter, control.rect,
                             Qt::TextWordWrap | Qt::AlignTop | Qt::TextDontClip | Qt::AlignLeft, text);
        }
        return image;
    };
    const auto largestDifference = [](const QImage& a, const QImage& b) {
        int largest = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            }
        return largest;
    };
    for (int id = 0; FindCalculatorForm(id); ++id) {
        SCOPED_TRACE(id);
        auto form = open(id);
        ASSERT_NE(form, nullptr);
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(ratio);
            const QImage expected = fivePasses(*form, ratio);
            const QImage actual = oneRasterisation(*form, ratio);
            ASSERT_EQ(actual.size(), expected.size());
            EXPECT_LE(largestDifference(actual, expected), 2);
            EXPECT_NE(actual, blankLike(expected)) << "no label was drawn";
        }
    }
}

// The outline is laid without QPainter, from the text's coverage: its bytes must be those of laying
// the white copies of that coverage and the text with QPainter, at both zooms (a label's width
// in device pixels is rarely a multiple of eight, so the last pixels of a row are laid one by one).
TEST_F(FrameFixture, OutlinedLabelsHaveTheBytesOfLayingTheCopiesWithAPainter)
{
    const auto withPainter = [](const QSize& client, qreal ratio, const QFont& font, const QRect& r,
                                int flags, const QString& text) {
        QImage black(client * ratio, QImage::Format_ARGB32_Premultiplied);
        black.setDevicePixelRatio(ratio);
        black.fill(Qt::transparent);
        {
            QPainter painter(&black);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(r, flags, text);
        }
        QImage white = black; // premultiplied white of the same coverage
        for (int y = 0; y < white.height(); ++y) {
            auto* pixels = reinterpret_cast<quint32*>(white.scanLine(y));
            for (int x = 0; x < white.width(); ++x)
                pixels[x] = (pixels[x] >> 24) * 0x01010101u;
        }
        QImage laid(black.size(), QImage::Format_ARGB32_Premultiplied);
        laid.setDevicePixelRatio(ratio);
        laid.fill(Qt::transparent);
        {
            QPainter painter(&laid);
            for (const QPoint offset : {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)})
                painter.drawImage(offset, white);
            painter.drawImage(QPoint(0, 0), black);
        }
        QImage image(black.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::gray);
        QPainter(&image).drawImage(QPoint(0, 0), laid);
        return image;
    };
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    font.setBold(true);
    const int flags = Qt::TextWordWrap | Qt::AlignTop | Qt::TextDontClip | Qt::AlignLeft;
    int compared = 0;
    for (int id = 0; FindCalculatorForm(id); ++id) {
        SCOPED_TRACE(id);
        auto form = open(id);
        ASSERT_NE(form, nullptr);
        const QSize client = form->clientArea()->size();
        for (const platform::Dialog::Control& control : form->controls()) {
            const QString& text = control.text;
            if (control.tpl->kind != platform::ControlKind::Static || text.isEmpty() ||
                text.startsWith(QLatin1Char('-')))
                continue;
            SCOPED_TRACE(text.toStdString());
            // Text that spills over its box is drawn straight, five times.
            const QFontMetrics metrics(font);
            const QRect room(
                control.rect.topLeft() - QPoint(1, 1),
                QSize(control.rect.width() + 2, std::max(control.rect.height(), metrics.height()) + 3));
            if (!room.contains(metrics.boundingRect(control.rect, flags, text)))
                continue;
            for (const qreal ratio : {1.0, 2.0}) {
                QImage image(client * ratio, QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::gray);
                {
                    QPainter painter(&image);
                    painter.setFont(font);
                    DrawOutlinedText(painter, control.rect, flags, text);
                }
                EXPECT_EQ(image, withPainter(client, ratio, font, control.rect, flags, text)) << ratio;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 100);
}

TEST_F(FrameFixture, LayerIsDrawnAgainExactlyWhenWhatItShowsChanges)
{
    struct Change {
        const char* name;
        std::function<void(CalculatorForm&)> apply;
        bool redraws;
    };
    const Change changes[] = {
        {"nothing", [](CalculatorForm&) {}, false},
        {"typed text", [](CalculatorForm& f) { f.setItemText(kWeight, QStringLiteral("70")); }, false},
        {"label text", [](CalculatorForm& f) { f.setItemText(kWeightLabel, QStringLiteral("Mass:")); }, true},
        {"result text", [](CalculatorForm& f) { f.setItemText(kResult, QStringLiteral("39.1")); }, true},
        {"size", [](CalculatorForm& f) { f.resize(320, f.height() - 80); }, true},
        {"same size again", [](CalculatorForm& f) { f.resize(320, f.height()); }, false},
        {"background", [](CalculatorForm& f) { f.backgroundImage.bitmap = picture(99); }, true},
        {"no background", [](CalculatorForm& f) { f.backgroundImage.bitmap = QImage(); }, true},
    };
    QPixmapCache::clear();
    auto form = open(0);
    ASSERT_NE(form, nullptr);
    form->show(); // a hidden window takes a new size only when it is shown
    form->backgroundImage.bitmap = picture(1);
    FormCanvas canvas;
    paintedThrough(canvas, *form);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const int before = canvas.renders();
        change.apply(*form);
        EXPECT_EQ(paintedThrough(canvas, *form), paintedDirectly(*form));
        EXPECT_EQ(canvas.renders(), before + (change.redraws ? 1 : 0));
    }
}

// Each Calculate shows new results and so a new layer: those of earlier results must not pile up in
// the cache, while the layer a form opens with stays for its next opening.
TEST_F(FrameFixture, OnlyTheOpeningLayerOutlivesTheForm)
{
    QPixmapCache::clear();
    auto form = open(0);
    ASSERT_NE(form, nullptr);
    form->backgroundImage.bitmap = picture(3);
    {
        FormCanvas first;
        paintedThrough(first, *form);
        for (const char* result : {"20.1", "22.5", "31.0"}) {
            form->setItemText(kResult, QString::fromLatin1(result));
            paintedThrough(first, *form);
        }
        EXPECT_EQ(first.renders(), 4);
    }
    const auto rendersFor = [&](const char* result) {
        form->setItemText(kResult, QString::fromLatin1(result));
        FormCanvas next;
        paintedThrough(next, *form);
        return next.renders();
    };
    EXPECT_EQ(rendersFor("31.0"), 1) << "the last result's layer stayed behind";
    EXPECT_EQ(rendersFor("22.5"), 1) << "an earlier result's layer stayed behind";
    EXPECT_EQ(rendersFor(""), 0) << "the opening layer was dropped";
}

// A cursor blinks in the same small box for as long as the form waits: the box is laid from a picture
// of its own, made once, with the pixels a full repaint gives there; a change to what the form shows
// makes it anew.
TEST_F(FrameFixture, ASmallPartPaintedAgainIsLaidFromItsOwnPicture)
{
    auto form = open(0);
    ASSERT_NE(form, nullptr);
    form->backgroundImage.bitmap = picture(5);
    const QRect client(QPoint(0, 0), form->clientArea()->size());
    const QRect weightBox = form->item(kWeight)->geometry();
    QRect weightLabel;
    for (const platform::Dialog::Control& control : form->controls())
        if (control.tpl->id == kWeightLabel)
            weightLabel = control.rect;
    ASSERT_FALSE(weightLabel.isEmpty());
    struct Part {
        const char* name;
        QRect rect;
        bool ownPicture;
    };
    const Part parts[] = {
        {"a cursor in an edit box", QRect(weightBox.x() + 4, weightBox.y() + 2, 1, weightBox.height() - 4),
         true},
        {"an edit box", weightBox, true},
        {"across a label", weightLabel.adjusted(-3, -2, 3, 2), true},
        {"at the corner", QRect(client.right() - 5, client.bottom() - 5, 10, 10), true},
        {"the top half", QRect(0, 0, client.width(), client.height() / 2), false},
        {"the whole client area", client, false},
    };
    FormCanvas canvas;
    const QImage whole = paintedThrough(canvas, *form);
    for (const Part& part : parts) {
        SCOPED_TRACE(part.name);
        const QRect inside = part.rect.intersected(client);
        const int before = canvas.patchRenders();
        for (int paint = 0; paint < 2; ++paint)
            EXPECT_EQ(canvastest::paintedPart(canvas, *form, part.rect),
                      canvastest::onlyPart(*form, whole, inside));
        EXPECT_EQ(canvas.patchRenders(), before + (part.ownPicture ? 1 : 0));
    }

    // A label that changes under the box: the box's old picture must not be laid again.
    canvastest::paintedPart(canvas, *form, weightLabel);
    form->setItemText(kWeightLabel, QStringLiteral("Mass:"));
    const int before = canvas.patchRenders();
    EXPECT_EQ(canvastest::paintedPart(canvas, *form, weightLabel),
              canvastest::onlyPart(*form, paintedDirectly(*form), weightLabel));
    EXPECT_EQ(canvas.patchRenders(), before + 1);
}

TEST_F(FrameFixture, AKeyOrACursorBlinkRepaintsOnlyItsBox)
{
    auto form = open(0);
    ASSERT_NE(form, nullptr);
    showActive(*form);
    auto* weight = form->item<QLineEdit>(kWeight);
    ASSERT_NE(weight, nullptr);
    ASSERT_TRUE(waitFor([weight] { return weight->hasFocus(); }));
    QTest::qWait(50); // the first frames are drawn

    // Every repaint of the client area from here on.
    struct Recorder : QObject {
        QRegion painted;
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                painted += static_cast<QPaintEvent*>(event)->region();
                ++paints;
            }
            return false;
        }
    } recorder;
    form->clientArea()->installEventFilter(&recorder);
    const int layers = form->canvas().renders();

    QTest::keyClick(weight, Qt::Key_7);
    ASSERT_TRUE(waitFor([&recorder] { return recorder.paints > 0; }));
    EXPECT_EQ(weight->text(), QStringLiteral("7"));
    EXPECT_TRUE(QRegion(weight->geometry()).contains(recorder.painted.boundingRect()))
        << "typing repainted beyond the box";

    if (QGuiApplication::styleHints()->cursorFlashTime() > 0) {
        recorder.painted = QRegion();
        recorder.paints = 0;
        ASSERT_TRUE(waitFor([&recorder] { return recorder.paints > 0; })) << "the cursor never blinked";
        EXPECT_TRUE(QRegion(weight->geometry()).contains(recorder.painted.boundingRect()))
            << "the blink repainted beyond the box";
    }
    EXPECT_EQ(form->canvas().renders(), layers) << "the labels were drawn again";
    form->clientArea()->removeEventFilter(&recorder);
}
