// The HighContrast skin turns the whole program to the high-contrast look, and the next skin back.
#include "tests/shell/ShellFixture.h"

#include "forms/CalculatorForm.h"
#include "forms/FocusFrame.h"
#include "platform/ui/HighContrast.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneView.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

namespace {

using HighContrastShell = ShellFixture;

TEST_F(HighContrastShell, TheSkinGivesFormsBlackFramesOnWhiteAndAThickFocusFrame)
{
    writeSettings("[Version%201.2]\nBackgroundPath=Program Files\\\\Quorvane\\\\HighContrast.vmb\n");
    start();
    EXPECT_TRUE(platform::IsHighContrast());
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(QApplication::palette().color(QPalette::Text), QColor(Qt::black));
    // The soft keys stay white on their dark bar.
    QWidget* menuKey = m_app->mainFrame()->findChild<QWidget*>(QStringLiteral("rightSoftButton"));
    ASSERT_NE(menuKey, nullptr);
    menuKey->ensurePolished();
    EXPECT_EQ(menuKey->palette().color(QPalette::ButtonText), QColor(Qt::white));

    QRgb frameLeft = 0, frameInner = 0, inside = 0;
    int band = 0;
    onNextDialog([&](platform::Dialog& dialog) {
        auto& form = dynamic_cast<CalculatorForm&>(dialog);
        auto* box = form.findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        const QImage shot = box->grab().toImage();
        const int mid = shot.height() / 2;
        frameLeft = shot.pixel(0, mid);
        frameInner = shot.pixel(1, mid);
        inside = shot.pixel(shot.width() / 2, 3);
        band = form.focusFrame()->bandWidth();
    });
    view().OpenCalculator(0);
    EXPECT_EQ(QColor(frameLeft), QColor(Qt::black)) << "a black frame";
    EXPECT_EQ(QColor(frameInner), QColor(Qt::black)) << "two pixels wide";
    EXPECT_EQ(QColor(inside), QColor(Qt::white)) << "on a white field";
    EXPECT_GE(band, 4);

    stop();
    EXPECT_FALSE(platform::IsHighContrast()) << "the look goes with the program";
    writeSettings("[Version%201.2]\n");
    start();
    EXPECT_FALSE(platform::IsHighContrast());
}

} // namespace
