// The program's settings: one section of the settings store, six keys with their defaults.
#pragma once

#include <QString>

namespace settings {

inline QString section()
{
    return QStringLiteral("Version 1.2");
}
// The vendor folder of the settings store.
inline QString vendor()
{
    return QStringLiteral("Quorvane");
}

inline QString viewStyleKey()
{
    return QStringLiteral("ViewStyle");
}
inline QString displayFavoriteKey()
{
    return QStringLiteral("DisplayFavorite");
}
inline QString enableNumberPadKey()
{
    return QStringLiteral("EnableNumberPad");
}
inline QString iconPathKey()
{
    return QStringLiteral("IconPath");
}
inline QString backgroundPathKey()
{
    return QStringLiteral("BackgroundPath");
}
inline QString programPathKey()
{
    return QStringLiteral("ProgramPath");
}

inline constexpr int kDefaultViewStyle = 0;
inline constexpr int kDefaultDisplayFavorite = 0;
inline constexpr int kDefaultEnableNumberPad = 1;
inline QString defaultIconPath()
{
    return QStringLiteral("Program Files\\Quorvane\\Default.vmi");
}
inline QString defaultBackgroundPath()
{
    return QStringLiteral("Program Files\\Quorvane\\Default.vmb");
}
inline QString defaultProgramPath()
{
    return QStringLiteral("Program Files\\Quorvane\\");
}

inline QString dataFileName()
{
    return QStringLiteral("data.ves");
}

} // namespace settings
