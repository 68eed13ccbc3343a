// The form's painted layer: the same pixels as painting the background and labels straight onto the
// client area, drawn again exactly when something it shows changes, and a key or a cursor blink in
// an edit box repaints only that box.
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
    QImage image(client->size(), QImage::Format_RGB32);
    image.fill(client->palette().color(client->backgroundRole()));
    return image;
}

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
