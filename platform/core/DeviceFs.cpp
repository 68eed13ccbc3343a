#include "platform/core/DeviceFs.h"

#include "platform/core/FileIo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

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

// --- Kept lookups ---------------------------------------------------------------------------
//
// A lookup walks both roots, probing or listing each folder on the way and following links to see
// that the result stays inside its root: some forty system calls, at every opening of a form. Results
// are kept until a folder a walk looked in changes. inotify tells: every folder a walk looked in is
// watched, and each lookup first reads the watch's queue (one system call when nothing changed); any
// event at all drops everything kept. Where no watch can be set, nothing is kept.

// The folders the walk under way looked in, when it is being recorded.
thread_local std::vector<QString>* t_walked = nullptr;

// A folder the walk's result depends on; a path that is no folder stands for the nearest folder
// above it that exists (where it would be made).
void looked(const QString& path)
{
    if (!t_walked || path.isEmpty())
        return;
    QString folder = path;
    while (!QFileInfo(folder).isDir()) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            return;
        folder = up;
    }
    t_walked->push_back(folder);
}

class Recording {
public:
    explicit Recording(std::vector<QString>* folders)
        : m_previous(std::exchange(t_walked, folders))
    {
    }
    ~Recording() { t_walked = m_previous; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    std::vector<QString>* m_previous;
};

struct WriteTarget {
    QString file;
    QString refusal; // why there is no file, in words; empty when there is one
};

class KeptLookups {
public:
    static KeptLookups& instance()
    {
        static KeptLookups kept;
        return kept;
    }

    // The value `walk` gives for `key`, from what is kept when nothing it looked at changed since.
    // `keep` says whether a fresh value may be kept.
    template <class T, class Walk, class Keep>
    T lookUp(QHash<QString, T>& kept, const QString& key, Walk walk, Keep keep)
    {
        const std::lock_guard guard(m_lock);
        if (!usable())
            return walk();
        if (const auto found = kept.constFind(key); found != kept.cend())
            return *found;
        // Walked once to learn the folders, watched, and walked again: a change after the watches
        // were set is in the queue, so what the second walk saw is kept only while it holds.
        std::vector<QString> first;
        {
            const Recording recording(&first);
            walk();
        }
        const quint64 generation = m_generation;
        if (!watch(first))
            return walk();
        std::vector<QString> second;
        T value;
        {
            const Recording recording(&second);
            value = walk();
        }
        const bool allWatched = std::all_of(second.begin(), second.end(), [this](const QString& folder) {
            return m_watched.contains(folder);
        });
        if (allWatched && generation == m_generation && keep(value))
            kept.insert(key, value);
        return value;
    }

    void clear()
    {
        const std::lock_guard guard(m_lock);
        drop();
    }

    QHash<QString, QString> reads;        // device path -> host path for reading
    QHash<QString, WriteTarget> planned;  // device path -> where a write would go, nothing made
    QHash<QString, WriteTarget> made;     // device path -> where a write goes, folders made
    QHash<QString, QString> installRoots; // executable's folder -> install root

private:
    KeptLookups() = default;
    ~KeptLookups() { drop(); }

    // Drains the queue of changes; false when nothing can be kept.
    bool usable()
    {
        if (m_fd < 0) {
            m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            if (m_fd < 0)
                return false;
        }
        alignas(inotify_event) char events[4096];
        const ssize_t got = ::read(m_fd, events, sizeof events);
        if (got < 0 && errno == EAGAIN)
            return true;
        drop(); // a change, a lost queue or a read error: start over
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        return m_fd >= 0;
    }

    bool watch(const std::vector<QString>& folders)
    {
        constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                      IN_MOVE_SELF | IN_ATTRIB | IN_ONLYDIR;
        for (const QString& folder : folders) {
            if (m_watched.contains(folder))
                continue;
            if (::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), kChanges) < 0)
                return false;
            m_watched.insert(folder);
        }
        return true;
    }

    void drop()
    {
        if (m_fd >= 0)
            ::close(m_fd); // and every watch with it
        m_fd = -1;
        m_watched.clear();
        reads.clear();
        planned.clear();
        made.clear();
        installRoots.clear();
        ++m_generation;
    }

    std::recursive_mutex m_lock; // a lookup asks for the roots, which are looked up too
    int m_fd = -1;
    QSet<QString> m_watched;
    quint64 m_generation = 0;
};

// The roots in a key: a lookup under other roots is another lookup.
QString keyOf(const QString& devicePath)
{
    return DeviceFs::userRoot() + QLatin1Char('\n') + DeviceFs::installRoot() + QLatin1Char('\n') +
           devicePath;
}

bool always(const auto&)
{
    return true;
}

// The entry of `dir` called `name`, letter case ignored; the exact spelling wins.
QString findEntry(const QString& dir, const QString& name)
{
    looked(dir);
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
    looked(root);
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
    KeptLookups& kept = KeptLookups::instance();
    return kept.lookUp(
        kept.installRoots, exeDir,
        [&exeDir] {
            for (const char* relative : {"/../device", "/../share/quorvane/device"}) {
                const QString candidate = QDir::cleanPath(exeDir + QLatin1String(relative));
                looked(candidate);
                if (QFileInfo(candidate).isDir())
                    return candidate;
            }
            return QString();
        },
        always<QString>);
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
    KeptLookups::instance().clear();
    rootOverride() = {true, installRoot.isEmpty() ? QString() : QDir::cleanPath(installRoot),
                      userRoot.isEmpty() ? QString() : QDir::cleanPath(userRoot)};
}

void DeviceFs::resetRoots()
{
    KeptLookups::instance().clear();
    rootOverride() = {};
}

QString DeviceFs::resolveForReading(const QString& devicePath)
{
    const std::optional<DevicePath> path = parseDevicePath(devicePath);
    if (!path)
        return {};
    KeptLookups& kept = KeptLookups::instance();
    return kept.lookUp(
        kept.reads, keyOf(devicePath), [&path] { return locateForReading(*path); }, always<QString>);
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

WriteTarget refused(const QString& why)
{
    return {QString(), why};
}

// Where a write of `devicePath` goes in the user root, or why it cannot. Missing folders are made
// when `make` is set, and taken as makeable otherwise.
WriteTarget walkWriteTarget(const QString& devicePath, bool make)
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
    looked(root);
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

WriteTarget writeTarget(const QString& devicePath, bool make)
{
    KeptLookups& kept = KeptLookups::instance();
    // A folder that could not be made may be makeable at the next try (a disk with room again), and
    // no folder says so: only what was found is kept of a write that makes folders.
    return kept.lookUp(
        make ? kept.made : kept.planned, keyOf(devicePath),
        [&devicePath, make] { return walkWriteTarget(devicePath, make); },
        [make](const WriteTarget& target) { return !make || target.refusal.isEmpty(); });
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
