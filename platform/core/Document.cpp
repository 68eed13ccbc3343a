#include "platform/core/Document.h"

#include "platform/core/MessageBox.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace platform {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The file system's reason for a file that would not open, or empty when there is none.
QString openFailureText(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("Access to %1 was denied: it is a directory.").arg(shown(path));
    if (info.exists() && !info.isReadable())
        return QStringLiteral("Access to %1 was denied.").arg(shown(path));
    if (!info.exists())
        return QStringLiteral("%1 was not found.").arg(shown(path));
    return {};
}

QString createFailureText(const QString& path, const QString& systemReason)
{
    const QString invalid = Document::invalidFilenameText();
    if (path.isEmpty())
        return QStringLiteral("%1 No file name was given.").arg(invalid);
    const QFileInfo info(path);
    if (info.fileName().isEmpty())
        return QStringLiteral("%1 %2 names a directory, not a file.").arg(invalid, shown(path));
    if (info.isDir())
        return QStringLiteral("Access to %1 was denied: it is a directory.").arg(shown(path));
    if (info.exists() && !info.isWritable())
        return QStringLiteral("Access to %1 was denied.").arg(shown(path));
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists() && !folder.isSymLink())
        return QStringLiteral("%1 The directory %2 of %3 does not exist.")
            .arg(invalid, shown(info.absolutePath()), shown(path));
    if (!folder.isDir())
        return QStringLiteral("%1 %2 of %3 is not a directory.")
            .arg(invalid, shown(info.absolutePath()), shown(path));
    if (!folder.isWritable())
        return QStringLiteral("Access to %1 was denied.").arg(shown(path));
    return QStringLiteral("%1 %2 cannot be created: %3.").arg(invalid, shown(path), systemReason);
}

QString writeFailureText(const QString& path, QFileDevice::FileError error, const QString& reason)
{
    if (error == QFileDevice::ResourceError)
        return QStringLiteral("There is not enough space on the disk to save %1.").arg(shown(path));
    if (error == QFileDevice::NoError || reason.isEmpty())
        return Document::failedToSaveText();
    return QStringLiteral("%1 Writing %2 failed: %3.").arg(Document::failedToSaveText(), shown(path), reason);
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

bool Document::OnOpenDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = openFailureText(path);
        const bool damaged = QFileInfo(path).isFile();
        if (damaged)
            m_damagedPath = path;
        Report((reason.isEmpty() ? failedToOpenText() : reason) +
               (damaged ? damagedNote(path, false) : QString()));
        return false;
    }
    SetModifiedFlag(true);
    if (file.size() > 0) {
        try {
            Archive ar(&file, Archive::Mode::Load);
            Serialize(ar);
        } catch (const ArchiveException& e) {
            m_damagedPath = path;
            Report((e.cause() == ArchiveException::Cause::BadLength ? failedToOpenText()
                                                                    : unexpectedFormatText()) +
                   damagedNote(path, true));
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
        Report(
            QStringLiteral("%1 The %2 %3 could not be read completely, and it could not be kept as %4 (%5); "
                           "it is left as it was.")
                .arg(failedToSaveText(), KindName(), shown(m_damagedPath), shown(kept), reason));
        return false;
    }
    m_damagedPath.clear();
    return true;
}

bool Document::write(const QString& path)
{
    // Serialized first, so that nothing touches the disk unless the whole document is at hand.
    QByteArray bytes;
    try {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Archive ar(&buffer, Archive::Mode::Store);
        Serialize(ar);
    } catch (const ArchiveException&) {
        Report(failedToSaveText());
        return false;
    }

    // Unbuffered: Qt reports a flush that wrote only part of its buffer without the cause, and a
    // commit does not report the flush at all. Written here in a loop, a short write is retried and
    // the next one names the cause (ENOSPC is the disk-full message).
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        Report(createFailureText(path, file.errorString()));
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done < bytes.size() || !file.flush()) {
        // Read before cancelling: cancelWriting() puts its own error in place of the cause.
        const QFileDevice::FileError error = file.error();
        const QString reason = file.errorString();
        file.cancelWriting();
        Report(writeFailureText(path, error, reason));
        return false;
    }
    if (!file.commit()) {
        Report(writeFailureText(path, file.error(), file.errorString()));
        return false;
    }
    return true;
}

bool Document::OnSaveDocument(const QString& path)
{
    if (!path.isEmpty() && !keepDamagedBefore(path))
        return false;
    if (!write(path))
        return false;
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
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir folder = file.absoluteDir();
    int removed = 0;
    const QStringList names =
        folder.entryList({file.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QFileInfo leftover(folder.filePath(name));
        if (!temporary.match(name).hasMatch() || leftover.isSymLink() || leftover.lastModified() > saved)
            continue;
        if (QFile::remove(leftover.filePath()))
            ++removed;
    }
    return removed;
}

} // namespace platform
