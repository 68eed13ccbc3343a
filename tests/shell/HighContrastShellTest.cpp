// The HighContrast skin turns the whole program to the high-contrast look, and the next skin back.
#include "tests/shell/ShellFixture.h"

#include "forms/CNumberPad.h"
#include "forms/CalculatorForm.h"
#include "forms/FocusFrame.h"
#include "platform/ui/ColourScheme.h"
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

    QRgb frameLeft = 0, frameInner = 0, inside = 0, keyInside = 0, keyEdge = 0;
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
        // A pad key: white inside a black frame, not the light blue key face.
        auto* pad = form.findChild<CNumberPad*>();
        ASSERT_NE(pad, nullptr);
        const QImage keys = pad->grab().toImage();
        const QRect key = pad->KeyRects()[0].toRect();
        const qreal ratio = keys.devicePixelRatio();
        keyInside = keys.pixel(QPoint(key.left() + key.width() / 5, key.center().y()) * ratio);
        keyEdge = keys.pixel(QPoint(key.left(), key.center().y()) * ratio);
    });
    view().OpenCalculator(0);
    EXPECT_EQ(QColor(frameLeft), QColor(Qt::black)) << "a black frame";
    EXPECT_EQ(QColor(frameInner), QColor(Qt::black)) << "two pixels wide";
    EXPECT_EQ(QColor(inside), QColor(Qt::white)) << "on a white field";
    EXPECT_GE(band, 4);
    EXPECT_EQ(QColor(keyInside), QColor(Qt::white)) << "a plain key";
    EXPECT_EQ(QColor(keyEdge), QColor(Qt::black)) << "in a black frame";

    stop();
    EXPECT_FALSE(platform::IsHighContrast()) << "the look goes with the program";
    writeSettings("[Version%201.2]\n");
    start();
    EXPECT_FALSE(platform::IsHighContrast());
}

} // namespace

namespace {

// Asked for through the environment, the look reaches every form, and over a skin with tinted
// pictures forms show none.
struct EnvironmentLook {
    const char* name;
    const char* variable;
    const char* value;
    bool highContrast;
    bool dark;
};

void PrintTo(const EnvironmentLook& look, std::ostream* os)
{
    *os << look.name;
}

class LookFromTheEnvironment : public ShellFixture, public ::testing::WithParamInterface<EnvironmentLook> {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        for (const char* name : {"QUORVANE_HIGH_CONTRAST", "QUORVANE_COLOR_SCHEME", "GTK_THEME"}) {
            m_saved.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
        qputenv(GetParam().variable, GetParam().value);
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

TEST_P(LookFromTheEnvironment, ReachesTheFormsWithoutTheSkinsPictures)
{
    const EnvironmentLook& look = GetParam();
    start();
    EXPECT_EQ(platform::IsHighContrast(), look.highContrast);
    EXPECT_EQ(platform::IsDarkPalette(), look.dark);
    bool picture = true;
    QColor field;
    onNextDialog([&](platform::Dialog& dialog) {
        auto& form = dynamic_cast<CalculatorForm&>(dialog);
        picture = !form.backgroundImage.bitmap.isNull();
        field = form.findChild<QLineEdit*>()->palette().color(QPalette::Base);
    });
    view().OpenCalculator(0);
    EXPECT_FALSE(picture) << "the default skin's tinted picture is not shown";
    EXPECT_EQ(field.lightness() < 128, look.dark && !look.highContrast);

    // The HighContrast skin chosen keeps its own pictures.
    if (look.highContrast) {
        stop();
        writeSettings("[Version%201.2]\nBackgroundPath=Program Files\\\\Quorvane\\\\HighContrast.vmb\n");
        start();
        onNextDialog([&](platform::Dialog& dialog) {
            picture = !dynamic_cast<CalculatorForm&>(dialog).backgroundImage.bitmap.isNull();
        });
        view().OpenCalculator(0);
        EXPECT_TRUE(picture);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Variables, LookFromTheEnvironment,
    ::testing::Values(EnvironmentLook{"HighContrast", "QUORVANE_HIGH_CONTRAST", "1", true, false},
                      EnvironmentLook{"GtkHighContrast", "GTK_THEME", "HighContrast", true, false},
                      EnvironmentLook{"Dark", "QUORVANE_COLOR_SCHEME", "dark", false, true},
                      EnvironmentLook{"GtkDark", "GTK_THEME", "Adwaita:dark", false, true}),
    [](const ::testing::TestParamInfo<EnvironmentLook>& info) { return std::string(info.param.name); });

} // namespace
