// Device paths ("\Program Files\Quorvane\Default.vmi") mapped onto two host folders.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The handheld's file system as the program sees it, laid over two host folders:
//  - the install root, read-only: <exe dir>/../device in a build tree, <exe dir>/../share/quorvane/device
//    once installed (the first of the two that exists);
//  - the user root, writable: <GenericDataLocation>/Quorvane/device (~/.local/share/Quorvane/device).
// Reads look in the user root first, then in the install root; writes go to the user root.
//
// A device path uses "\" (or "/") as separator; with or without a leading separator it is relative to
// the device root. Lookups ignore letter case, as the device's file system does. A path with a drive
// letter, a "." or ".." component, an empty component ("a\\b", "\\server"), or a character the device
// forbids in names (control characters, : < > " | and, outside search patterns, * ?) is refused, and so
// is anything whose real location (links followed) lies outside its root: the operations then report
// nothing (empty path, false, empty list).
class DeviceFs {
public:
    DeviceFs() = delete;

    // The program's own folder on the device, where skins, pages and the data file lie.
    static QString programFolder() { return QStringLiteral("\\Program Files\\Quorvane\\"); }

    // Host folders of the two roots (the install root is empty when neither candidate exists).
    static QString installRoot();
    static QString userRoot();

    // Replaces both roots (tests); an empty text means "no such root".
    static void setRoots(const QString& installRoot, const QString& userRoot);
    // Back to the roots found from the executable and the environment.
    static void resetRoots();

    // The host path of an existing file or folder, user root first; empty when refused or absent.
    static QString resolveForReading(const QString& devicePath);
    // The host path to write the file at, in the user root, with its folders made; empty when refused,
    // and then `refusal` says why in words that name the paths. A trailing separator (a folder path)
    // is refused.
    static QString resolveForWriting(const QString& devicePath, QString* refusal = nullptr);
    // Why a write of the file would be refused, found without making any folder: the refusals of
    // resolveForWriting, and a file or folder the file system will not let us write (a read-only
    // disk); empty when it would not be.
    static QString writeRefusal(const QString& devicePath);
    // The host path resolveForWriting would give, found without making any folder; empty when
    // refused.
    static QString plannedWritePath(const QString& devicePath);
    static bool exists(const QString& devicePath);

    // Names (without folder) of the files matching a pattern such as "\Program Files\Quorvane\*.vmi",
    // from both roots, each once, sorted alphabetically ignoring case. Only the last component may
    // hold the wildcards "*" and "?".
    static QStringList findFiles(const QString& pattern);

    // A skin reference from the settings: a bare file name (no separator) names a file of the program
    // folder, anything else is a device path. Returns the device path to resolve.
    static QString skinReferencePath(const QString& reference);
};

} // namespace platform
