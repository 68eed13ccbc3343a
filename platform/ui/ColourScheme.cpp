/*
 * Works out whether the desktop wants a dark or a high-contrast look, and puts the dark palette on
 * the running application or takes it off. ReadDesktopSettings collects raw answers from the
 * environment and, for what that leaves open, from the settings portal over D-Bus.
 * ChooseDesktopLook turns them into two flags and reads nothing else. SetDarkPalette and
 * IsDarkPalette share a flag held in a function-local static, and the palette to go back to is
 * held the same way.
 */
#include "platform/ui/ColourScheme.h"

#include "platform/ui/HighContrast.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QtGlobal>

namespace platform {

namespace {

// Matches anywhere in the name and in either case, so "Adwaita-dark" and "Adwaita:dark" both
// count. An empty name gives false, so an unknown theme means light.
bool namesDark(const QString& theme)
{
    return theme.contains(QLatin1String("dark"), Qt::CaseInsensitive);
}

bool namesHighContrast(const QString& theme)
{
    return theme.contains(QLatin1String("HighContrast"), Qt::CaseInsensitive);
}

// One value from the settings portal; nothing when there is no portal, no such key, or no answer.
std::optional<QVariant> portalValue(const QString& group, const QString& key)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << group << key;
    // A desktop without a portal answers at once that there is none; a hung one is not waited for.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 250);
    // An error reply, which is also what a timeout yields, is treated like a missing key, so
    // callers simply move on to their next source.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    QVariant value = reply.arguments().front();
    // Read wraps the value in a variant of its own.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool& darkOn()
{
    static bool on = false;
    return on;
}

// Constructed on first use, which comes after SetDarkPalette has found a QApplication.
QPalette& paletteBeforeDark()
{
    static QPalette before;
    return before;
}

} // namespace

// For each flag the first source with an answer decides, even when a later one disagrees:
// GTK_THEME "Adwaita" gives light although the portal says 1, because a set variable without
// "dark" in it is an answer too.
DesktopLook ChooseDesktopLook(const DesktopSettings& s)
{
    DesktopLook look;
    // " Dark " counts as dark; any other word, such as "auto", falls through to the next source.
    const QString own = s.ownScheme.trimmed().toLower();
    if (own == QLatin1String("dark") || own == QLatin1String("light"))
        look.dark = own == QLatin1String("dark");
    else if (!s.gtkThemeVariable.isEmpty())
        look.dark = namesDark(s.gtkThemeVariable);
    else if (s.portalColorScheme && *s.portalColorScheme != 0)
        look.dark = *s.portalColorScheme == 1;
    else if (!s.gnomeColorScheme.isEmpty() && s.gnomeColorScheme != QLatin1String("default"))
        look.dark = s.gnomeColorScheme == QLatin1String("prefer-dark");
    else
        look.dark = namesDark(s.gtkTheme);

    // Any non-empty value but "0" turns contrast on. Unlike for the scheme, GTK_THEME can only say
    // yes here: a name without "HighContrast" passes the question on. A portal contrast of 0 is a
    // final no, whereas a color-scheme of 0 passes on.
    if (!s.ownHighContrast.isEmpty())
        look.highContrast = s.ownHighContrast != QLatin1String("0");
    else if (namesHighContrast(s.gtkThemeVariable))
        look.highContrast = true;
    else if (s.portalContrast)
        look.highContrast = *s.portalContrast == 1;
    else if (s.gnomeHighContrast)
        look.highContrast = *s.gnomeHighContrast;
    else
        look.highContrast = namesHighContrast(s.gtkTheme);
    return look;
}

DesktopSettings ReadDesktopSettings()
{
    DesktopSettings s;
    s.ownScheme = qEnvironmentVariable("QUORVANE_COLOR_SCHEME");
    s.ownHighContrast = qEnvironmentVariable("QUORVANE_HIGH_CONTRAST");
    s.gtkThemeVariable = qEnvironmentVariable("GTK_THEME");
    // What the environment settles is not asked of the desktop.
    const QString own = s.ownScheme.trimmed().toLower();
    // These two tests must agree with the order in ChooseDesktopLook. If one were true too early,
    // a key the choice depends on would never be read.
    const bool schemeKnown =
        own == QLatin1String("dark") || own == QLatin1String("light") || !s.gtkThemeVariable.isEmpty();
    const bool contrastKnown = !s.ownHighContrast.isEmpty() || namesHighContrast(s.gtkThemeVariable);
    // The portal fields then stay empty, and the choice falls back to light and normal contrast
    // where the environment is silent.
    if ((schemeKnown && contrastKnown) || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return s;
    // A value that cannot be converted to a number counts as no answer, so the GNOME keys are
    // still tried.
    const auto number = [](const std::optional<QVariant>& v) -> std::optional<unsigned> {
        if (!v || !v->canConvert<unsigned>())
            return std::nullopt;
        return v->toUInt();
    };
    const QString appearance = QStringLiteral("org.freedesktop.appearance");
    const QString gnome = QStringLiteral("org.gnome.desktop.interface");
    if (!schemeKnown) {
        s.portalColorScheme = number(portalValue(appearance, QStringLiteral("color-scheme")));
        if (!s.portalColorScheme) {
            if (const auto v = portalValue(gnome, QStringLiteral("color-scheme")))
                s.gnomeColorScheme = v->toString();
            if (const auto v = portalValue(gnome, QStringLiteral("gtk-theme")))
                s.gtkTheme = v->toString();
        }
    }
    if (!contrastKnown) {
        s.portalContrast = number(portalValue(appearance, QStringLiteral("contrast")));
        if (!s.portalContrast)
            if (const auto v = portalValue(QStringLiteral("org.gnome.desktop.a11y.interface"),
                                           QStringLiteral("high-contrast")))
                s.gnomeHighContrast = v->toBool();
        // Read even when the portal gave a contrast. After a portal color-scheme of 0 this name is
        // what settles the scheme: "Adwaita-dark" then gives dark.
        if (s.gtkTheme.isEmpty())
            if (const auto v = portalValue(gnome, QStringLiteral("gtk-theme")))
                s.gtkTheme = v->toString();
    }
    return s;
}

QPalette DarkPalette()
{
    const QColor window(0x23, 0x26, 0x2b);
    const QColor base(0x16, 0x18, 0x1c);
    const QColor text(0xec, 0xee, 0xf1);
    const QColor muted(0xa6, 0xab, 0xb3);
    QPalette p(text, window);
    // Active and inactive windows get identical colours, so losing the focus changes nothing;
    // disabled ones differ only in their muted text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Button, QColor(0x2e, 0x32, 0x39));
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, QColor(0x1e, 0x21, 0x26));
        p.setColor(group, QPalette::ToolTipBase, base);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
            p.setColor(group, role, disabled ? muted : text);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::PlaceholderText, muted);
        p.setColor(group, QPalette::Light, QColor(0x4a, 0x50, 0x5a));
        p.setColor(group, QPalette::Midlight, QColor(0x3a, 0x3f, 0x47));
        p.setColor(group, QPalette::Mid, QColor(0x5c, 0x63, 0x6e));
        p.setColor(group, QPalette::Dark, QColor(0x0e, 0x10, 0x12));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::Highlight, QColor(0x9c, 0xc8, 0xff));
        // The highlight is a pale blue, so selected text is nearly black instead of light.
        p.setColor(group, QPalette::HighlightedText, QColor(0x0b, 0x1a, 0x2e));
        p.setColor(group, QPalette::Link, QColor(0x9c, 0xc8, 0xff));
        p.setColor(group, QPalette::LinkVisited, QColor(0xd5, 0xb0, 0xff));
    }
    return p;
}

void SetDarkPalette(bool on)
{
    // Without a QApplication there is no palette to set. A repeated call must stop here as well: a
    // second "on" would save the dark palette as the one to return to.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || on == darkOn())
        return;
    darkOn() = on;
    // High contrast keeps the palette it came from and gives it back: it is switched off and on
    // around the change, so that it comes back over the new one.
    const bool contrast = IsHighContrast();
    SetHighContrast(false);
    if (on) {
        // Taken after high contrast is off, otherwise its palette would be saved as the ordinary
        // one.
        paletteBeforeDark() = QApplication::palette();
        QApplication::setPalette(DarkPalette());
    } else {
        // Already filled: the flag starts false, so the first call to get this far is one that
        // switches dark on.
        QApplication::setPalette(paletteBeforeDark());
    }
    SetHighContrast(contrast);
}

// Reports the last switch made through SetDarkPalette; a palette set by other means does not show
// here.
bool IsDarkPalette()
{
    return darkOn();
}

// Mixes in steps of 1/32 and keeps the last mix that meets the ratio. If step 5 is the first to
// fall short, the result is 4/32 of the way to the background; if step 1 does, the text colour
// comes back unchanged.
QColor FadedText(const QColor& text, const QColor& background, double ratio)
{
    // Half way at most: further, it no longer reads as the same text.
    QColor best = text;
    for (int step = 1; step <= 16; ++step) {
        const double t = step / 32.0;
        const QColor mixed =
            QColor::fromRgbF(float(text.redF() + (background.redF() - text.redF()) * t),
                             float(text.greenF() + (background.greenF() - text.greenF()) * t),
                             float(text.blueF() + (background.blueF() - text.blueF()) * t));
        if (ContrastRatio(mixed, background) < ratio)
            break;
        best = mixed;
    }
    return best;
}

} // namespace platform
