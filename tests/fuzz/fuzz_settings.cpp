// The settings file from arbitrary bytes, read as start-up reads it: every read gives a value, and
// a range-checked read never gives anything outside its range but the default.
#include "platform/core/SettingsStore.h"
#include "shell/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir home;
    static const bool ready = [] {
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        platform::SettingsStore::setVendor(settings::vendor());
        return QDir().mkpath(QFileInfo(platform::SettingsStore::filePath()).absolutePath());
    }();
    if (!ready)
        return 0;
    QFile file(platform::SettingsStore::filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    file.close();

    const QString section = settings::section();
    for (const QString& key :
         {settings::viewStyleKey(), settings::displayFavoriteKey(), settings::enableNumberPadKey()}) {
        const int v = platform::SettingsStore::readInt(section, key, 7, 0, 3);
        if (v != 7 && (v < 0 || v > 3))
            std::abort();
        (void)platform::SettingsStore::readInt(section, key, -1);
    }
    for (const QString& key :
         {settings::iconPathKey(), settings::backgroundPathKey(), settings::programPathKey()})
        (void)platform::SettingsStore::readString(section, key, settings::defaultProgramPath());
    return 0;
}
