#include "platform/core/DeviceFs.h"

#include "platform/core/FileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>

namespace platform {

namespace {

struct RootOverride {
    bool active = false;
    QString install;
    QString user;
};

RootOverride& rootOverride()
{
    static RootOverride roots;
    return roots;
}

struct DevicePath {
    QStringList components; // empty: the device root itself
    bool folder = false;    // written with a trailing separator
};

// Characters the device never allows in a name; "*" and "?" are wildcards, for searches only.
bool isReservedCharacter(QChar c)
{
    return c.unicode() < 0x20 || QStringView(u":<>\"|*?").contains(c);
}

bool isAcceptableComponent(QStringView component, bool wildcards)
{
    if (component.isEmpty())
        return false;
    for (QChar c : component) {
        const bool wildcard = c == QLatin1Char('*') || c == QLatin1Char('?');
        if (isReservedCharacter(c) && !(wildcards && wildcard))
            return false;
    }
    // ".", ".." and the like; the device also reads "..." as a way up.
    return !std::all_of(component.begin(), component.end(), [](QChar c) { return c == QLatin1Char('.'); });
}

// Splits a device path into host folder names; nothing when it is refused. With `pattern`, the last
// component may hold wildcards.
std::optional<DevicePath> parseDevicePath(QString text, bool pattern = false)
{
    if (text.isEmpty())
        return std::nullopt;
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    DevicePath path;
    if (text.startsWith(QLatin1Char('\\')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('\\'))) {
        path.folder = true;
        text.chop(1);
    }
    if (text.isEmpty())
        return path; // "\" alone: the device root
    path.components = text.split(QLatin1Char('\\'));
    for (qsizetype i = 0; i < path.components.size(); ++i) {
        const bool last = i == path.components.size() - 1;
        if (!isAcceptableComponent(path.components[i], pattern && last))
            return std::nullopt;
    }
    return path;
}

// The entry of `dir` called `name`, letter case ignored; the exact spelling wins.
QString findEntry(const QString& dir, const QString& name)
{
    const QString exact = dir + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir + QLatin1Char('/') + entry;
    }
    return {};
}

// True when the real location of `hostPath` (links followed) lies inside `root`.
bool staysInside(const QString& root, const QString& hostPath)
{
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString real = QFileInfo(hostPath).canonicalFilePath();
    if (realRoot.isEmpty() || real.isEmpty())
        return false;
    return real == realRoot || real.startsWith(realRoot + QLatin1Char('/'));
}

QString locateExisting(const QString& root, const QStringList& components)
{
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return {};
    QString current = root;
    for (const QString& component : components) {
        current = findEntry(current, component);
        if (current.isEmpty())
            return {};
    }
    return staysInside(root, current) ? current : QString();
}

QString locateForReading(const DevicePath& path)
{
    for (const QString& root : {DeviceFs::userRoot(), DeviceFs::installRoot()}) {
        const QString found = locateExisting(root, path.components);
        if (found.isEmpty())
            continue;
        if (path.folder && !QFileInfo(found).isDir())
            continue;
        return found;
    }
    return {};
}

// Case-insensitive, anchored match of a name against a pattern with "*" and "?" only.
QRegularExpression wildcardExpression(const QString& pattern)
{
    QString expression;
    for (QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString DeviceFs::installRoot()
{
    if (rootOverride().active)
        return rootOverride().install;
    if (!QCoreApplication::instance())
        return {};
    const QString exeDir = QCoreApplication::applicationDirPath();
    for (const char* relative : {"/../device", "/../share/quorvane/device"}) {
        const QString candidate = QDir::cleanPath(exeDir + QLatin1String(relative));
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}

QString DeviceFs::userRoot()
{
    if (rootOverride().active)
        return rootOverride().user;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QDir::cleanPath(data + QLatin1String("/Quorvane/device"));
}

void DeviceFs::setRoots(const QString& installRoot, const QString& userRoot)
{
    rootOverride() = {true, installRoot.isEmpty() ? QString() : QDir::cleanPath(installRoot),
                      userRoot.isEmpty() ? QString() : QDir::cleanPath(userRoot)};
}

void DeviceFs::resetRoots()
{
    rootOverride() = {};
}

QString DeviceFs::resolveForReading(const QString& devicePath)
{
    const std::optional<DevicePath> path = parseDevicePath(devicePath);
    return path ? locateForReading(*path) : QString();
}

bool DeviceFs::exists(const QString& devicePath)
{
    return !resolveForReading(devicePath).isEmpty();
}

namespace {

QString shown(const QString& hostPath)
{
    return QDir::toNativeSeparators(hostPath);
}

// Why `hostPath`, which leaves `root`, is refused: it, or a folder above it, is a link out.
QString outsideText(const QString& root, const QString& hostPath)
{
    const QString real = QFileInfo(hostPath).canonicalFilePath();
    if (real.isEmpty())
        return QStringLiteral("%1 leads outside %2").arg(shown(hostPath), shown(root));
    return QStringLiteral("%1 leads to %2, outside %3").arg(shown(hostPath), shown(real), shown(root));
}

struct WriteTarget {
    QString file;
    QString refusal; // why there is no file, in words; empty when there is one
};

WriteTarget refused(const QString& why)
{
    return {QString(), why};
}

// Where a write of `devicePath` goes in the user root, or why it cannot. Missing folders are made
// when `make` is set, and taken as makeable otherwise.
WriteTarget writeTarget(const QString& devicePath, bool make)
{
    const std::optional<DevicePath> path = parseDevicePath(devicePath);
    if (!path)
        return refused(
            QStringLiteral("\"%1\" is not a device path (drive letters, \".\" and \"..\", empty parts and "
                           "the characters : < > \" | * ? are refused)")
                .arg(devicePath));
    if (path->folder || path->components.isEmpty())
        return refused(QStringLiteral("\"%1\" names a folder, not a file").arg(devicePath));
    const QString root = DeviceFs::userRoot();
    if (root.isEmpty())
        return refused(QStringLiteral("there is no user data folder"));
    bool missing = false; // a folder on the way does not exist yet (and is not made)
    if (!QFileInfo(root).isDir()) {
        if (!make)
            missing = true;
        else if (!QDir().mkpath(root))
            return refused(QStringLiteral("the folder %1 cannot be made").arg(shown(root)));
    }

    // Reuse the spelling of folders that already exist; make the rest.
    QString current = root;
    QString existing = root; // the deepest folder on the way that exists
    const qsizetype last = path->components.size() - 1;
    for (qsizetype i = 0; i < last; ++i) {
        const QString& component = path->components[i];
        QString next = missing ? QString() : findEntry(current, component);
        if (next.isEmpty()) {
            next = current + QLatin1Char('/') + component;
            if (make && !QDir().mkdir(next))
                return refused(QStringLiteral("the folder %1 cannot be made").arg(shown(next)));
            missing = !make;
        } else if (QFileInfo(next).isSymLink() && !QFileInfo::exists(next)) {
            return refused(QStringLiteral("%1 is a link to %2, which does not exist")
                               .arg(shown(next), shown(QFileInfo(next).symLinkTarget())));
        } else if (!QFileInfo(next).isDir()) {
            return refused(QStringLiteral("%1 is a file, where a folder is needed").arg(shown(next)));
        } else if (!staysInside(root, next)) {
            // Before anything is made in it.
            return refused(outsideText(root, next));
        }
        current = next;
        if (!missing)
            existing = current;
    }
    if (QFileInfo::exists(existing) && !staysInside(root, existing))
        return refused(outsideText(root, existing));
    if (missing)
        return {current + QLatin1Char('/') + path->components[last], QString()};

    QString file = findEntry(current, path->components[last]);
    if (file.isEmpty()) {
        file = current + QLatin1Char('/') + path->components[last];
    } else {
        const QFileInfo info(file);
        if (info.isSymLink() && !info.exists())
            // A dangling link would carry the write elsewhere.
            return refused(QStringLiteral("%1 is a link to %2, which does not exist")
                               .arg(shown(file), shown(info.symLinkTarget())));
        if (info.isDir())
            return refused(QStringLiteral("%1 is a folder").arg(shown(file)));
        if (!staysInside(root, file))
            return refused(outsideText(root, file));
    }
    return {file, QString()};
}

} // namespace

QString DeviceFs::resolveForWriting(const QString& devicePath, QString* refusal)
{
    WriteTarget target = writeTarget(devicePath, true);
    if (refusal)
        *refusal = target.refusal;
    return target.file;
}

QString DeviceFs::writeRefusal(const QString& devicePath)
{
    const WriteTarget target = writeTarget(devicePath, false);
    if (!target.refusal.isEmpty())
        return target.refusal;
    // What the file system itself will refuse (a read-only disk refuses even the superuser). A save
    // makes a file beside the old one and renames it, so the folder decides: the deepest one that
    // exists on the way is where the file, or its folders, would be made.
    const QFileInfo file(target.file);
    QString folder = file.absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QFileInfo(folder).absolutePath())
        folder = QFileInfo(folder).absolutePath();
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return QStringLiteral("the folder %1 cannot be written (%2)").arg(shown(folder), ErrorText(errno));
    return {};
}

QString DeviceFs::plannedWritePath(const QString& devicePath)
{
    return writeTarget(devicePath, false).file;
}

QStringList DeviceFs::findFiles(const QString& pattern)
{
    std::optional<DevicePath> path = parseDevicePath(pattern, true);
    if (!path || path->folder || path->components.isEmpty())
        return {};
    const QString namePattern = path->components.takeLast();
    const QRegularExpression match = wildcardExpression(namePattern);

    QStringList names;
    for (const QString& root : {userRoot(), installRoot()}) {
        const QString folder = locateExisting(root, path->components);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            if (!match.match(entry).hasMatch() || !staysInside(root, folder + QLatin1Char('/') + entry))
                continue;
            const bool known = std::any_of(names.begin(), names.end(), [&](const QString& name) {
                return name.compare(entry, Qt::CaseInsensitive) == 0;
            });
            if (!known)
                names.append(entry);
        }
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QString DeviceFs::skinReferencePath(const QString& reference)
{
    if (reference.isEmpty())
        return {};
    if (reference.contains(QLatin1Char('\\')) || reference.contains(QLatin1Char('/')))
        return reference;
    return programFolder() + reference;
}

} // namespace platform
