// Per-user settings by section and key, kept in an INI file in the user's configuration folder.
#pragma once

#include <QString>
#include <functional>

namespace platform {

// The store behind the program's settings: <XDG config>/<vendor>/<application>.ini, one INI group per
// section. The file is opened for every call, so a store that another process or a test changed is
// read as it is now, and a change is on disk when the call returns.
//
// Reads never fail: a missing key, a value of the wrong type, an out-of-range number or a file that
// cannot be read gives the caller's default. Writes that the file system refuses are ignored: the
// program carries on with what it holds in memory. Nothing is created until something is written.
class SettingsStore {
public:
    SettingsStore() = delete;

    // The vendor folder and the application's name (its file name). Until set, both are "Quorvane".
    static void setVendor(const QString& vendor);
    static void setApplicationName(const QString& name);
    static QString vendor();
    static QString applicationName();

    // The host path of the INI file (it need not exist).
    static QString filePath();

    static int readInt(const QString& section, const QString& key, int defaultValue);
    // As readInt, and a value outside [minimum, maximum] gives the default as well.
    static int readInt(const QString& section, const QString& key, int defaultValue, int minimum,
                       int maximum);
    static QString readString(const QString& section, const QString& key, const QString& defaultValue);

    static void writeInt(const QString& section, const QString& key, int value);
    static void writeString(const QString& section, const QString& key, const QString& value);

    // Called after every write with the section and key, in the order of the writes (the INI file
    // keeps its keys sorted, so the order is only seen here). Returns the previous observer.
    using WriteObserver = std::function<void(const QString& section, const QString& key)>;
    static WriteObserver setWriteObserver(WriteObserver observer);
};

} // namespace platform
