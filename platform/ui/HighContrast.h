// The high-contrast look: black text on white, black frames two pixels wide, a thick focus frame,
// no grey a reader could lose. Chosen by the HighContrast skin, or asked for by the desktop.
#pragma once

#include <QPalette>
#include <QString>

namespace platform {

// The palette: every text colour at least 4.5:1 against its background.
QPalette HighContrastPalette();
// What the palette cannot say: the frames of fields and lists, for a window's style sheet.
QString HighContrastStyleSheet();

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Whether a skin file path names the HighContrast skin ("...\HighContrast.vmb").
bool IsHighContrastSkin(const QString& skinPath);
// Whether the desktop asks for high contrast: the platform's own setting where Qt reports it, else
// a high-contrast GTK theme or QUORVANE_HIGH_CONTRAST=1 in the environment.
bool DesktopAsksForHighContrast();

// Switches the whole program's look (application palette and style sheet) to or from high contrast.
void SetHighContrast(bool on);
bool IsHighContrast();

} // namespace platform
