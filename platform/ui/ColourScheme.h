// Which look the desktop asks for (light or dark, high contrast or not), read from the environment
// and the desktop's settings portal, and the dark palette. The decision is a pure function of what
// was read, so that every combination is tested without a desktop.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

namespace platform {

// What the desktop says, each where it could be read.
struct DesktopSettings {
    QString ownScheme;        // QUORVANE_COLOR_SCHEME: "dark" or "light"
    QString ownHighContrast;  // QUORVANE_HIGH_CONTRAST: "1" or "0"
    QString gtkThemeVariable; // GTK_THEME
    // The settings portal (org.freedesktop.appearance): color-scheme 1 dark, 2 light, 0 none;
    // contrast 1 high, 0 none.
    std::optional<unsigned> portalColorScheme;
    std::optional<unsigned> portalContrast;
    // GNOME's settings, read through the portal: org.gnome.desktop.interface gtk-theme and
    // color-scheme ("prefer-dark"), org.gnome.desktop.a11y.interface high-contrast.
    QString gtkTheme;
    QString gnomeColorScheme;
    std::optional<bool> gnomeHighContrast;
};

struct DesktopLook {
    bool dark = false;
    bool highContrast = false;
    bool operator==(const DesktopLook&) const = default;
};

// The program's own variables first, then GTK_THEME, then the portal's own keys, then GNOME's.
DesktopLook ChooseDesktopLook(const DesktopSettings& settings);

// The environment, and the portal when a session bus answers within a fraction of a second.
DesktopSettings ReadDesktopSettings();

// The dark palette: light text on dark grey, every text at least 7:1 on its background.
QPalette DarkPalette();
// Switches the program's palette to or from the dark one (high contrast, when on, stays over it).
void SetDarkPalette(bool on);
bool IsDarkPalette();

// A text colour faded toward `background` as far as it goes while keeping `ratio` contrast: a
// result or category that is out of date looks fainter and stays readable.
QColor FadedText(const QColor& text, const QColor& background, double ratio = 4.5);

} // namespace platform
