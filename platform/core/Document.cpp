#include "platform/core/Document.h"

#include "platform/core/MessageBox.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Why a save could not be made, in words that name the file.
QString writeFailureText(const QString& path, const FileWrite& result)
{
    const int error = result.error;
    if (error == EACCES || error == EPERM || error == EROFS)
        return QCoreApplication::translate("Message", "Access to %1 was denied.").arg(shown(path));
    if (error == ENOSPC || error == EDQUOT) {
        if (result.failedAt == FileWrite::Step::Create)
            // No file can be made at all: on a disk with room left, that is the file entries.
            return QStringLiteral("There is not enough space on the disk to save %1: no new file can be made "
                                  "in its folder (no free inodes).")
                .arg(shown(path));
        return QCoreApplication::translate("Message", "There is not enough space on the disk to save %1.")
            .arg(shown(path));
    }
    return QStringLiteral("%1 Writing %2 failed: %3.")
        .arg(Document::failedToSaveText(), shown(path), ErrorText(error));
}

QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// A second name for the file costs no space and cannot be half made; a copy where links are refused.
bool keepAs(const QString& path, const QString& kept, QString* reason)
{
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0)
        return true;
    const int linkError = errno;
    QFile source(path);
    if (source.copy(kept))
        return true;
    *reason = linkError == EEXIST ? source.errorString() : QString::fromLocal8Bit(std::strerror(linkError));
    return false;
}

} // namespace

void Document::Report(const QString& text)
{
    MessageBox(text, QStringLiteral("Quorvane"), MessageIcon::Exclamation);
}

bool Document::OnNewDocument()
{
    m_path.clear();
    m_modified = false;
    return true;
}

QString Document::damagedNote(const QString& path, bool partly) const
{
    const QString what =
        partly ? QStringLiteral("could not be read completely") : QStringLiteral("could not be read");
    if (!m_keepsDamaged)
        return QStringLiteral(" The %1 %2 %3.").arg(KindName(), shown(path), what);
    return QStringLiteral(" The %1 %2 %3; it will be kept as %4.")
        .arg(KindName(), shown(path), what, QFileInfo(DamagedCopyPath(path)).fileName());
}

void Document::fail(const QString& text)
{
    if (!m_errorOut)
        Report(text);
    else if (m_errorOut->isEmpty())
        *m_errorOut = text;
}

// Where a call's failure goes while it runs: the caller's text, or the message box.
class Document::ErrorScope {
public:
    ErrorScope(Document& document, QString* error)
        : m_document(document)
        , m_previous(std::exchange(document.m_errorOut, error))
    {
        if (error)
            error->clear();
    }
    ~ErrorScope() { m_document.m_errorOut = m_previous; }
    ErrorScope(const ErrorScope&) = delete;
    ErrorScope& operator=(const ErrorScope&) = delete;

private:
    Document& m_document;
    QString* m_previous;
};

bool Document::OnOpenDocument(const QString& path, QString* error)
{
    const ErrorScope scope(*this, error);
    const FileRead file = ReadRegularFile(path, m_sizeLimit);
    if (!file.ok()) {
        // A file that is there but too large or unreadable is kept before anything replaces it;
        // one that is not a regular file is never written over (the save refuses it).
        const bool damaged =
            file.status == FileRead::Status::TooLarge || file.status == FileRead::Status::Failed;
        if (damaged)
            m_damagedPath = path;
        fail(file.reason + (damaged ? damagedNote(path, false) : QString()));
        return false;
    }
    watchAs(path, true, file.bytes);
    SetModifiedFlag(true);
    if (!file.bytes.isEmpty()) {
        QBuffer buffer;
        buffer.setData(file.bytes);
        buffer.open(QIODevice::ReadOnly);
        try {
            Archive ar(&buffer, Archive::Mode::Load);
            Serialize(ar);
        } catch (const ArchiveException& e) {
            m_damagedPath = path;
            fail((e.cause() == ArchiveException::Cause::BadLength ? failedToOpenText()
                                                                  : unexpectedFormatText()) +
                 damagedNote(path, true));
            // What was read before the end may hold anything.
            if (m_keepsDamaged)
                RepairUnwrittenValues();
            return false;
        }
        // Read to its end and still wrong: no version of the program writes such a file.
        QString unwritten;
        if (!buffer.atEnd())
            unwritten = QStringLiteral("%1 bytes are left over after the last record")
                            .arg(buffer.size() - buffer.pos());
        else
            unwritten = UnwrittenValues();
        if (!unwritten.isEmpty()) {
            m_damagedPath = path;
            const QString note = m_keepsDamaged ? QStringLiteral("; it will be kept as %1")
                                                      .arg(QFileInfo(DamagedCopyPath(path)).fileName())
                                                : QString();
            fail(QStringLiteral("%1 The %2 %3 is damaged: %4%5.")
                     .arg(unexpectedFormatText(), KindName(), shown(path), unwritten, note));
            if (m_keepsDamaged)
                RepairUnwrittenValues();
            return false;
        }
    }
    m_path = path;
    SetModifiedFlag(false);
    return true;
}

QString Document::DamagedCopyPath(const QString& path)
{
    const QString base = path + QStringLiteral(".damaged");
    if (!isTaken(base))
        return base;
    const QDateTime now = QDateTime::currentDateTime();
    const QString dated = base + QLatin1Char('-') + now.toString(QStringLiteral("yyyy-MM-dd"));
    if (!isTaken(dated))
        return dated;
    const QString timed = dated + QLatin1Char('-') + now.toString(QStringLiteral("HHmmss"));
    QString candidate = timed;
    for (int n = 2; isTaken(candidate); ++n)
        candidate = timed + QLatin1Char('-') + QString::number(n);
    return candidate;
}

QString Document::OwnCopyPath(const QString& path)
{
    const QString base = path + QStringLiteral(".mine");
    if (!isTaken(base))
        return base;
    const QString dated =
        base + QLatin1Char('-') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString candidate = dated;
    for (int n = 2; isTaken(candidate); ++n)
        candidate = dated + QLatin1Char('-') + QString::number(n);
    return candidate;
}

bool Document::keepDamagedBefore(const QString& path)
{
    if (m_damagedPath.isEmpty() || !m_keepsDamaged)
        return true;
    if (!isTaken(m_damagedPath)) {
        m_damagedPath.clear(); // gone meanwhile: nothing left to keep
        return true;
    }
    if (!sameFile(m_damagedPath, path))
        return true; // this save goes elsewhere; a later one over the damaged file still keeps it
    const QString kept = DamagedCopyPath(m_damagedPath);
    QString reason;
    if (!keepAs(m_damagedPath, kept, &reason)) {
        fail(QStringLiteral("%1 The %2 %3 is damaged, and it could not be kept as %4 (%5); "
                            "it is left as it was.")
                 .arg(failedToSaveText(), KindName(), shown(m_damagedPath), shown(kept), reason));
        return false;
    }
    m_damagedPath.clear();
    return true;
}

bool Document::StoredBytes(QByteArray* bytes)
{
    // Serialized first, so that nothing touches the disk unless the whole document is at hand.
    bytes->clear();
    try {
        QBuffer buffer(bytes);
        buffer.open(QIODevice::WriteOnly);
        Archive ar(&buffer, Archive::Mode::Store);
        Serialize(ar);
    } catch (const ArchiveException&) {
        fail(failedToSaveText());
        return false;
    }
    return true;
}

bool Document::LoadBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        Archive ar(&buffer, Archive::Mode::Load);
        Serialize(ar);
    } catch (const ArchiveException&) {
        return false;
    }
    return buffer.atEnd();
}

bool Document::write(const QString& path, const QByteArray& bytes)
{
    const QString invalid = invalidFilenameText();
    if (path.isEmpty()) {
        fail(QCoreApplication::translate("Message", "%1 No file name was given.").arg(invalid));
        return false;
    }
    const QFileInfo target(path);
    if (target.fileName().isEmpty()) {
        fail(QCoreApplication::translate("Message", "%1 %2 names a directory, not a file.")
                 .arg(invalid, shown(path)));
        return false;
    }
    if (target.isDir()) {
        fail(QCoreApplication::translate("Message", "Access to %1 was denied: it is a directory.")
                 .arg(shown(path)));
        return false;
    }
    if (target.exists() && !target.isFile()) {
        fail(QCoreApplication::translate("Message", "%1 %2 is not a regular file; it is left as it is.")
                 .arg(failedToSaveText(), shown(path)));
        return false;
    }
    // Our own writer, not QSaveFile: its temporaries are named like a user's backups
    // ("data.ves.201231"), so leftovers could not be told apart, and its buffered path loses the
    // cause of a failed flush.
    const FileWrite result = ReplaceFile(path, bytes);
    if (!result.ok()) {
        if (result.failedAt == FileWrite::Step::Create &&
            (result.error == ENOENT || result.error == ENOTDIR)) {
            // The folder is what is wrong: name it.
            const QString folder = target.absolutePath();
            const QFileInfo folderInfo(folder);
            fail(folderInfo.exists() && !folderInfo.isDir()
                     ? QCoreApplication::translate("Message", "%1 %2 of %3 is not a directory.")
                           .arg(invalid, shown(folder), shown(path))
                     : QCoreApplication::translate("Message", "%1 The directory %2 of %3 does not exist.")
                           .arg(invalid, shown(folder), shown(path)));
            return false;
        }
        fail(writeFailureText(path, result));
        return false;
    }
    return true;
}

Document::OutsideChange Document::MergeOutsideChange(const QByteArray&, const QByteArray&)
{
    OutsideChange change;
    change.clashes << QStringLiteral("the whole %1").arg(KindName());
    return change;
}

bool Document::watches(const QString& path) const
{
    return !m_watch.path.isEmpty() &&
           QFileInfo(m_watch.path).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

void Document::watchAs(const QString& path, bool exists, const QByteArray& bytes)
{
    m_watch.path = path;
    m_watch.existed = exists;
    m_watch.bytes = bytes;
    m_watch.hash = hashOf(bytes);
}

void Document::Watch(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // What the document holds now stands for the file: a file made meanwhile is a change.
        QByteArray bytes;
        StoredBytes(&bytes);
        watchAs(path, false, bytes);
        return;
    }
    const FileRead file = ReadRegularFile(path, m_sizeLimit);
    watchAs(path, true, file.ok() ? file.bytes : QByteArray());
    if (!file.ok())
        m_watch.hash.clear(); // never equal: whatever it holds is someone else's
}

bool Document::takeOutsideChange(const QString& path, bool* kept, bool* holdsWatched)
{
    *kept = false;
    *holdsWatched = false;
    const FileRead now = ReadRegularFile(path, m_sizeLimit);
    if (now.status == FileRead::Status::Missing)
        return true; // gone meanwhile: saving puts it back, nothing of anyone's is lost
    if (!now.ok()) {
        fail(QCoreApplication::translate("Message", "%1 %2 It is left as it is.")
                 .arg(failedToSaveText(), now.reason));
        return false;
    }
    if (m_watch.existed && now.bytes.size() == m_watch.bytes.size() && hashOf(now.bytes) == m_watch.hash) {
        *holdsWatched = true;
        return true;
    }

    const OutsideChange change = MergeOutsideChange(m_watch.bytes, now.bytes);
    if (change.unreadable) {
        // Broken by the other writer: kept as a damaged file is, and ours saved in its place.
        m_damagedPath = path;
        const QString copy = DamagedCopyPath(path);
        if (!keepDamagedBefore(path))
            return false;
        Report(
            QStringLiteral("%1 was changed by another program and no longer reads as a %2; it is kept as %3, "
                           "and this window's %2 is saved in its place.")
                .arg(shown(path), KindName(), shown(copy)));
        return true;
    }
    if (change.merged) {
        ++m_outsideChanges;
        watchAs(path, true, now.bytes);
        *holdsWatched = true;
        if (!change.taken.isEmpty())
            Report(
                QStringLiteral("%1 was changed by another program since Quorvane read it. Its changes (%2) "
                               "were taken in and saved with yours.")
                    .arg(shown(path), change.taken.join(QStringLiteral(", "))));
        return true;
    }

    // Both changed the same records: neither side is written over. Ours goes beside it, and the
    // document shows the file as the other program left it.
    const QString own = OwnCopyPath(path);
    QByteArray ours;
    if (!StoredBytes(&ours) || !write(own, ours))
        return false;
    *kept = true;
    ++m_outsideChanges;
    LoadBytes(now.bytes);
    watchAs(path, true, now.bytes);
    m_path = path;
    SetModifiedFlag(false);
    Report(
        QStringLiteral("%1 was changed by another program while Quorvane had it open, and both changed %2. "
                       "The other program's %3 stays as %1; this window's is saved as %4, and the window "
                       "now shows %1.")
            .arg(shown(path), change.clashes.join(QStringLiteral(", ")), KindName(), shown(own)));
    return true;
}

bool Document::OnSaveDocument(const QString& path, QString* error)
{
    const ErrorScope scope(*this, error);
    if (!path.isEmpty() && !keepDamagedBefore(path))
        return false;
    bool holdsWatched = false; // the file holds exactly the watched bytes
    if (!path.isEmpty() && watches(path)) {
        bool kept = false;
        if (!takeOutsideChange(path, &kept, &holdsWatched))
            return false;
        if (kept)
            return true;
    }
    QByteArray bytes;
    if (!StoredBytes(&bytes))
        return false;
    // A file that already holds these bytes is left alone: rewriting it would cost a flush to the
    // disk at every close of a form and change nothing.
    const bool same = holdsWatched && bytes == m_watch.bytes;
    if (!same && !write(path, bytes))
        return false;
    if (watches(path))
        watchAs(path, true, bytes);
    m_path = path;
    SetModifiedFlag(false);
    return true;
}

int Document::RemoveStaleTemporaries(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return 0;
    const QDateTime saved = file.lastModified();
    const QDir folder = file.absoluteDir();
    int removed = 0;
    const QStringList names =
        folder.entryList({TemporaryPrefix(path) + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QFileInfo leftover(folder.filePath(name));
        if (!IsTemporaryOf(path, name) || leftover.isSymLink() || leftover.lastModified() > saved)
            continue;
        if (QFile::remove(leftover.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace platform
