// The high-contrast look: every text colour readable on its background, which skins and desktops
// ask for it.
#include "platform/ui/HighContrast.h"

#include "tests/common/TestSupport.h"

#include <QColor>
#include <gtest/gtest.h>
#include <utility>

using namespace platform;

namespace {

TEST(HighContrast, ContrastRatioIsTheWcagOne)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // The lightest grey that passes on white, and one that does not.
    EXPECT_GE(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.5);
    EXPECT_LT(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.5);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::red, Qt::blue), ContrastRatio(Qt::blue, Qt::red));
}

TEST(HighContrast, EveryTextColourIsReadableOnItsBackgroundAndNoGreyIsFaint)
{
    const QPalette p = HighContrastPalette();
    struct Pair {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    };
    const Pair pairs[] = {{QPalette::WindowText, QPalette::Window},
                          {QPalette::Text, QPalette::Base},
                          {QPalette::Text, QPalette::AlternateBase},
                          {QPalette::ButtonText, QPalette::Button},
                          {QPalette::HighlightedText, QPalette::Highlight},
                          {QPalette::ToolTipText, QPalette::ToolTipBase},
                          {QPalette::PlaceholderText, QPalette::Base},
                          {QPalette::Link, QPalette::Base},
                          {QPalette::LinkVisited, QPalette::Base},
                          {QPalette::Mid, QPalette::Window},
                          {QPalette::Dark, QPalette::Window},
                          {QPalette::Shadow, QPalette::Window}};
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const Pair& pair : pairs)
            EXPECT_GE(ContrastRatio(p.color(group, pair.text), p.color(group, pair.background)), 4.5)
                << "group " << int(group) << ", role " << int(pair.text) << " on " << int(pair.background);
        // Fields and windows are white; whatever else the palette holds stands out from white.
        for (const QPalette::ColorRole background : {QPalette::Window, QPalette::Base, QPalette::Button})
            EXPECT_EQ(p.color(group, background), QColor(Qt::white));
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QColor c = p.color(group, QPalette::ColorRole(role));
            if (c != QColor(Qt::white)) {
                EXPECT_GE(ContrastRatio(c, Qt::white), 4.5) << "group " << int(group) << ", role " << role;
            }
        }
    }
}

TEST(HighContrast, TheHighContrastSkinIsKnownByItsFileName)
{
    struct Case {
        const char* path;
        bool highContrast;
    };
    for (const Case& c :
         {Case{"Program Files\\Quorvane\\HighContrast.vmb", true},
          Case{"Program Files\\Quorvane\\HighContrast.vmi", true}, Case{"highcontrast.vmb", true},
          Case{"/home/u/skins/HighContrast.vmb", true}, Case{"Program Files\\Quorvane\\Default.vmb", false},
          Case{"Program Files\\Quorvane\\HighContrastish.vmb", false},
          Case{"HighContrast\\Default.vmb", false}, Case{"", false}})
        EXPECT_EQ(IsHighContrastSkin(QString::fromUtf8(c.path)), c.highContrast) << c.path;
}

TEST(HighContrast, TheDesktopAsksThroughItsThemeOrTheEnvironment)
{
    const QByteArray own = qgetenv("QUORVANE_HIGH_CONTRAST");
    const QByteArray gtk = qgetenv("GTK_THEME");
    qunsetenv("QUORVANE_HIGH_CONTRAST");
    qunsetenv("GTK_THEME");
    EXPECT_FALSE(DesktopAsksForHighContrast());
    qputenv("GTK_THEME", "HighContrast");
    EXPECT_TRUE(DesktopAsksForHighContrast());
    qputenv("QUORVANE_HIGH_CONTRAST", "0");
    EXPECT_FALSE(DesktopAsksForHighContrast()) << "the program's own setting wins";
    qputenv("GTK_THEME", "Adwaita");
    qputenv("QUORVANE_HIGH_CONTRAST", "1");
    EXPECT_TRUE(DesktopAsksForHighContrast());
    for (const auto& [name, value] :
         {std::pair{"QUORVANE_HIGH_CONTRAST", own}, std::pair{"GTK_THEME", gtk}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

} // namespace
