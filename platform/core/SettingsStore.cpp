#include "platform/core/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace platform {

namespace {

struct StoreName {
    QString vendor = QStringLiteral("Quorvane");
    QString application = QStringLiteral("Quorvane");
};

StoreName& storeName()
{
    static StoreName name;
    return name;
}

SettingsStore::WriteObserver& writeObserver()
{
    static SettingsStore::WriteObserver observer;
    return observer;
}

// The value of section/key, or an invalid variant when the key is absent or the file unreadable.
QVariant readValue(const QString& section, const QString& key)
{
    QSettings settings(SettingsStore::filePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    settings.beginGroup(section);
    return settings.value(key);
}

void writeValue(const QString& section, const QString& key, const QVariant& value)
{
    const QString path = SettingsStore::filePath();
    // QSettings makes missing folders itself; a refusal shows only in status(), which we ignore.
    {
        QSettings settings(path, QSettings::IniFormat);
        if (settings.status() == QSettings::NoError) {
            settings.beginGroup(section);
            settings.setValue(key, value);
            settings.endGroup();
            settings.sync();
        }
    }
    if (writeObserver())
        writeObserver()(section, key);
}

} // namespace

void SettingsStore::setVendor(const QString& vendor)
{
    storeName().vendor = vendor;
}

void SettingsStore::setApplicationName(const QString& name)
{
    storeName().application = name;
}

QString SettingsStore::vendor()
{
    return storeName().vendor;
}

QString SettingsStore::applicationName()
{
    return storeName().application;
}

QString SettingsStore::filePath()
{
    // Looked up on every call: the environment decides, so tests can point it at a temporary folder.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(storeName().vendor + QLatin1Char('/') + storeName().application +
                               QStringLiteral(".ini"));
}

int SettingsStore::readInt(const QString& section, const QString& key, int defaultValue)
{
    const QVariant value = readValue(section, key);
    if (!value.isValid() || value.metaType().id() != QMetaType::QString)
        return defaultValue;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

int SettingsStore::readInt(const QString& section, const QString& key, int defaultValue, int minimum,
                           int maximum)
{
    const int number = readInt(section, key, defaultValue);
    return number < minimum || number > maximum ? defaultValue : number;
}

QString SettingsStore::readString(const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant value = readValue(section, key);
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        // An unquoted comma in a hand-edited file splits the text; put it back together.
        return value.toStringList().join(QStringLiteral(", "));
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return defaultValue;
    }
}

void SettingsStore::writeInt(const QString& section, const QString& key, int value)
{
    writeValue(section, key, QString::number(value));
}

void SettingsStore::writeString(const QString& section, const QString& key, const QString& value)
{
    writeValue(section, key, value);
}

SettingsStore::WriteObserver SettingsStore::setWriteObserver(WriteObserver observer)
{
    WriteObserver previous = std::move(writeObserver());
    writeObserver() = std::move(observer);
    return previous;
}

} // namespace platform
