// Which look the desktop's settings choose, and the contrast of the dark palette and of faded text,
// computed from the colours the program paints with.
#include "platform/ui/ColourScheme.h"
#include "platform/ui/HighContrast.h"

#include "tests/common/TestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// One row of the table. The two flags of the look are written as dark first and high contrast
// second, so {true, false} is a dark look with normal contrast.
struct LookCase {
    const char* name;
    DesktopSettings settings;
    DesktopLook look;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages;
// without it a LookCase would be shown as raw bytes. It has to stay in the same namespace as
// LookCase to be found.
void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class DesktopLookChoice : public ::testing::TestWithParam<LookCase> {};

TEST_P(DesktopLookChoice, FollowsTheSettingThatSpeaksFirst)
{
    EXPECT_EQ(ChooseDesktopLook(GetParam().settings), GetParam().look);
}

// Starts from default settings and lets the caller change only what matters, so a row lists
// exactly the sources that speak and the others count as silent.
DesktopSettings with(std::function<void(DesktopSettings&)> set)
{
    DesktopSettings s;
    set(s);
    return s;
}

// Together the rows fix an order for darkness: the program's own scheme, the GTK theme variable,
// the portal, GNOME's colour scheme and last the GTK theme name. The first source with an answer
// decides, even when that answer is light. High contrast is settled separately from its own
// settings and from theme names. A new source needs rows that place it against its neighbours on
// both sides.
INSTANTIATE_TEST_SUITE_P(
    Settings, DesktopLookChoice,
    ::testing::Values(
        LookCase{"Nothing", {}, {false, false}},
        LookCase{"OwnDark", with([](auto& s) { s.ownScheme = "dark"; }), {true, false}},
        LookCase{"OwnDarkInCapitals", with([](auto& s) { s.ownScheme = " Dark"; }), {true, false}},
        LookCase{"OwnLightOverADarkTheme",
                 with([](auto& s) {
                     // Both other sources ask for dark, so a light result can only come from the
                     // program's own setting.
                     s.ownScheme = "light";
                     s.gtkThemeVariable = "Adwaita:dark";
                     s.portalColorScheme = 1;
                 }),
                 {false, false}},
        LookCase{"OwnNonsenseIsIgnored",
                 with([](auto& s) {
                     // A word that is not understood counts as no answer rather than as light, so
                     // the theme variable goes on to decide.
                     s.ownScheme = "purple";
                     s.gtkThemeVariable = "Adwaita-dark";
                 }),
                 {true, false}},
        LookCase{"GtkThemeVariableDark",
                 with([](auto& s) { s.gtkThemeVariable = "Adwaita:dark"; }),
                 {true, false}},
        LookCase{"GtkThemeVariableLightOverThePortal",
                 with([](auto& s) {
                     // A theme name without a dark marker is still an answer, namely light, and
                     // keeps the portal from being asked.
                     s.gtkThemeVariable = "Adwaita";
                     s.portalColorScheme = 1;
                 }),
                 {false, false}},
        LookCase{"PortalDark", with([](auto& s) { s.portalColorScheme = 1; }), {true, false}},
        LookCase{"PortalLightOverGnomeDark",
                 with([](auto& s) {
                     // For the portal 1 means dark and 2 means light; here 2 overrules a theme
                     // name that ends in "-dark".
                     s.portalColorScheme = 2;
                     s.gtkTheme = "Yaru-dark";
                 }),
                 {false, false}},
        LookCase{"PortalNoPreferenceLeavesItToGnome",
                 with([](auto& s) {
                     // 0 is no preference, so the question passes on to the GNOME setting.
                     s.portalColorScheme = 0;
                     s.gnomeColorScheme = "prefer-dark";
                 }),
                 {true, false}},
        LookCase{"GnomePreferLightOverADarkThemeName",
                 with([](auto& s) {
                     s.gnomeColorScheme = "prefer-light";
                     s.gtkTheme = "Adwaita-dark";
                 }),
                 {false, false}},
        LookCase{"GnomeDefaultLeavesItToTheThemeName",
                 with([](auto& s) {
                     // "default" passes the question on just as the portal's 0 does, which leaves
                     // the theme name to decide.
                     s.gnomeColorScheme = "default";
                     s.gtkTheme = "Yaru-dark";
                 }),
                 {true, false}},
        LookCase{"GnomeThemeName", with([](auto& s) { s.gtkTheme = "Arc-Dark"; }), {true, false}},
        LookCase{
            "HighContrastTheme", with([](auto& s) { s.gtkThemeVariable = "HighContrast"; }), {false, true}},
        LookCase{"HighContrastInverse",
                 with([](auto& s) { s.gtkThemeVariable = "HighContrastInverse"; }),
                 {false, true}},
        LookCase{"OwnHighContrastOffOverTheTheme",
                 with([](auto& s) {
                     // "0" is a definite no and not the same as an absent setting: it overrules
                     // the HighContrast theme.
                     s.ownHighContrast = "0";
                     s.gtkThemeVariable = "HighContrast";
                 }),
                 {false, false}},
        LookCase{"OwnHighContrastOn", with([](auto& s) { s.ownHighContrast = "1"; }), {false, true}},
        LookCase{"PortalContrast", with([](auto& s) { s.portalContrast = 1; }), {false, true}},
        LookCase{"PortalNormalContrastOverGnome",
                 with([](auto& s) {
                     // Here 0 does count as an answer, normal contrast, and stops the search. The
                     // portal's colour scheme differs, since its 0 hands the question on.
                     s.portalContrast = 0;
                     s.gnomeHighContrast = true;
                 }),
                 {false, false}},
        LookCase{
            "GnomeAccessibilitySetting", with([](auto& s) { s.gnomeHighContrast = true; }), {false, true}},
        LookCase{
            "GnomeHighContrastThemeName", with([](auto& s) { s.gtkTheme = "HighContrast"; }), {false, true}},
        LookCase{"DarkAndHighContrast",
                 with(
                     [](auto& s) {
                         // The two flags do not exclude each other; a desktop can ask for both at
                         // once.
                         s.portalColorScheme = 1;
                         s.portalContrast = 1;
                     }),
                 {true, true}}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

TEST(DarkPalette, EveryTextIsReadableOnItsBackground)
{
    const QPalette p = DarkPalette();
    struct Pair {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
        // The lowest contrast ratio allowed for this pair in the active and inactive groups.
        double least;
    };
    const Pair pairs[] = {{QPalette::WindowText, QPalette::Window, 7.0},
                          {QPalette::Text, QPalette::Base, 7.0},
                          {QPalette::Text, QPalette::AlternateBase, 7.0},
                          {QPalette::ButtonText, QPalette::Button, 7.0},
                          {QPalette::HighlightedText, QPalette::Highlight, 7.0},
                          {QPalette::ToolTipText, QPalette::ToolTipBase, 7.0},
                          {QPalette::Link, QPalette::Base, 7.0},
                          {QPalette::LinkVisited, QPalette::Base, 7.0},
                          {QPalette::PlaceholderText, QPalette::Base, 4.5},
                          {QPalette::PlaceholderText, QPalette::Window, 4.5}};
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const Pair& pair : pairs) {
            // Disabled text may be fainter: WindowText on Window needs 7.0 while active but only
            // 4.5 when disabled. Placeholder text has 4.5 in every group.
            const double least = group == QPalette::Disabled ? 4.5 : pair.least;
            EXPECT_GE(ContrastRatio(p.color(group, pair.text), p.color(group, pair.background)), least)
                << "group " << int(group) << ", role " << int(pair.text) << " on " << int(pair.background);
        }
        // Dark: the windows and fields are darker than their text.
        EXPECT_LT(p.color(group, QPalette::Base).lightness(), p.color(group, QPalette::Text).lightness());
        // Lightness runs from 0 to 255, so the window has to stay in the darkest quarter as well
        // as below its text.
        EXPECT_LT(p.color(group, QPalette::Window).lightness(), 64);
    }
}

TEST(DarkPalette, IsSwitchedOnAndOffUnderHighContrast)
{
    // Kept for the last comparison, which needs the colours from before either switch was touched.
    const QPalette before = QApplication::palette();
    SetDarkPalette(true);
    EXPECT_TRUE(IsDarkPalette());
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), DarkPalette().color(QPalette::Base));
    SetHighContrast(true);
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(Qt::white)) << "high contrast wins";
    // Dark is switched off while high contrast covers it, so nothing visible changes yet. The last
    // step shows that the request was remembered: with high contrast gone the starting colours
    // return, not the dark ones. The palette belongs to the whole application, so ending with both
    // switches off also matters to later tests.
    SetDarkPalette(false);
    EXPECT_TRUE(IsHighContrast()) << "and stays on";
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
    SetHighContrast(false);
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), before.color(QPalette::Base));
}

struct FadeCase {
    QColor text;
    QColor background;
};

TEST(FadedText, IsFainterAndKeepsItsContrast)
{
    // This is the application's current palette, so it is the light one only while the dark and
    // high contrast switches are off.
    const QPalette light = QApplication::palette();
    const QPalette dark = DarkPalette();
    // Fading has to work in both directions, so the table mixes dark text on light grounds with
    // light text on dark ones.
    const FadeCase cases[] = {
        {Qt::black, Qt::white},
        {light.color(QPalette::Text), light.color(QPalette::Base)},
        {dark.color(QPalette::Text), dark.color(QPalette::Base)},
        {dark.color(QPalette::WindowText), dark.color(QPalette::Window)},
        {QColor(0x0B, 0x5D, 0x1E), QColor(0xE6, 0xF4, 0xEA)},
        {Qt::white, QColor(0x9C, 0x1C, 0x14)},
    };
    for (const FadeCase& c : cases) {
        // The result is held between two limits: at least 4.5 against its background, yet strictly
        // below the contrast of the full colour. Black on white starts at 21, which leaves plenty
        // of room.
        const QColor faded = FadedText(c.text, c.background);
        EXPECT_GE(ContrastRatio(faded, c.background), 4.5) << c.text.name().toStdString();
        EXPECT_LT(ContrastRatio(faded, c.background), ContrastRatio(c.text, c.background))
            << "fainter than " << c.text.name().toStdString() << " on " << c.background.name().toStdString();
    }
    // A pair that has no contrast to spare stays as it is.
    const QColor grey(0x76, 0x76, 0x76);
    // This grey has a ratio of about 4.54 on white by the WCAG formula. It stands outside the
    // table because the loop demands a strictly fainter colour, while here the text must come back
    // unchanged.
    EXPECT_EQ(FadedText(grey, Qt::white), grey);
}

} // namespace
