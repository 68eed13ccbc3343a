#include "platform/ui/HighContrast.h"

#include <QApplication>
#include <QColor>
#include <QStyleHints>
#include <QtGlobal>
#include <cmath>

namespace platform {

namespace {

bool& highContrastOn()
{
    static bool on = false;
    return on;
}

QPalette& palettBeforeHighContrast()
{
    static QPalette before;
    return before;
}

double channel(double c)
{
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette HighContrastPalette()
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Disabled and placeholder texts stay readable: 7:1 on white.
    const QColor muted(0x59, 0x59, 0x59);
    QPalette p(black, white);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
              QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight, QPalette::BrightText})
            p.setColor(group, role, white);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
            p.setColor(group, role, disabled ? muted : black);
        // The shades the style draws frames and bevels with.
        for (const QPalette::ColorRole role : {QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            p.setColor(group, role, black);
        p.setColor(group, QPalette::Highlight, black);
        p.setColor(group, QPalette::HighlightedText, white);
        p.setColor(group, QPalette::PlaceholderText, muted);
        p.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xc0));
        p.setColor(group, QPalette::LinkVisited, QColor(0x55, 0x00, 0x88));
    }
    return p;
}

QString HighContrastStyleSheet()
{
    return QStringLiteral(
        // Date pickers are left to the style and the palette: a sheet's frame makes the style draw their
        // arrows from the sheet too, and without pictures of its own they come out as bare lines.
        "QLineEdit, QComboBox, QListView, QTreeView, QListWidget, QTextBrowser {"
        " background: white; color: black; border: 2px solid black; }"
        "QLabel[quorvaneResultField=\"true\"] { background: white; color: black; border: 2px solid black; }"
        // Out of date: fainter (7:1 still) in a dashed frame.
        "QLabel[quorvaneOutOfDate=\"true\"] { color: #595959; border: 2px dashed black; }"
        "QComboBox QAbstractItemView { background: white; color: black; border: 2px solid black;"
        " selection-background-color: black; selection-color: white; }"
        // The properties grid: black lines between its cells, as round them.
        "QTableView { background: white; color: black; gridline-color: black; border: 2px solid black;"
        " selection-background-color: black; selection-color: white; }"
        "QCheckBox, QRadioButton { color: black; }"
        "QToolTip { background: white; color: black; border: 2px solid black; }"
        // The soft keys keep their white text on the dark bar: a style sheet replaces a palette.
        "#leftSoftButton, #rightSoftButton { color: white; }");
}

bool IsHighContrastSkin(const QString& skinPath)
{
    QString name = skinPath;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name.compare(QLatin1String("HighContrast"), Qt::CaseInsensitive) == 0;
}

bool DesktopAsksForHighContrast()
{
    const QByteArray own = qgetenv("QUORVANE_HIGH_CONTRAST");
    if (!own.isEmpty())
        return own != "0";
    // GNOME's and GTK's high-contrast themes are named so; Qt 6.4 has no query of its own.
    if (qEnvironmentVariable("GTK_THEME").contains(QLatin1String("HighContrast"), Qt::CaseInsensitive))
        return true;
    return false;
}

void SetHighContrast(bool on)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || on == highContrastOn())
        return;
    highContrastOn() = on;
    if (on) {
        palettBeforeHighContrast() = QApplication::palette();
        QApplication::setPalette(HighContrastPalette());
        app->setStyleSheet(HighContrastStyleSheet());
    } else {
        app->setStyleSheet(QString());
        QApplication::setPalette(palettBeforeHighContrast());
    }
}

bool IsHighContrast()
{
    return highContrastOn();
}

} // namespace platform
