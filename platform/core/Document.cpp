#include "platform/core/Document.h"

#include "platform/core/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

void report(const QString& text)
{
    MessageBox(text, QStringLiteral("Quorvane"), MessageIcon::Exclamation);
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The file system's reason for a file that would not open, or empty when there is none.
QString openFailureText(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() || (info.exists() && !info.isReadable()))
        return QStringLiteral("Access to %1 was denied.").arg(shown(path));
    if (!info.exists())
        return QStringLiteral("%1 was not found.").arg(shown(path));
    return {};
}

QString createFailureText(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty())
        return {};
    if (info.isDir() || (info.exists() && !info.isWritable()))
        return QStringLiteral("Access to %1 was denied.").arg(shown(path));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return {};
    if (!folder.isWritable())
        return QStringLiteral("Access to %1 was denied.").arg(shown(path));
    return {};
}

} // namespace

bool Document::OnNewDocument()
{
    m_path.clear();
    m_modified = false;
    return true;
}

bool Document::OnOpenDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = openFailureText(path);
        report(reason.isEmpty() ? failedToOpenText() : reason);
        return false;
    }
    SetModifiedFlag(true);
    if (file.size() > 0) {
        try {
            Archive ar(&file, Archive::Mode::Load);
            Serialize(ar);
        } catch (const ArchiveException& e) {
            report(e.cause() == ArchiveException::Cause::BadLength ? failedToOpenText()
                                                                   : unexpectedFormatText());
            return false;
        }
    }
    m_path = path;
    SetModifiedFlag(false);
    return true;
}

bool Document::OnSaveDocument(const QString& path)
{
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        const QString reason = createFailureText(path);
        report(reason.isEmpty() ? invalidFilenameText() : reason);
        return false;
    }
    try {
        Archive ar(&file, Archive::Mode::Store);
        Serialize(ar);
    } catch (const ArchiveException&) {
        file.cancelWriting();
        const bool full = file.error() == QFileDevice::ResourceError;
        report(full ? QStringLiteral("There is not enough space on the disk to save %1.").arg(shown(path))
                    : failedToSaveText());
        return false;
    }
    if (!file.commit()) {
        const bool full = file.error() == QFileDevice::ResourceError;
        report(full ? QStringLiteral("There is not enough space on the disk to save %1.").arg(shown(path))
                    : failedToSaveText());
        return false;
    }
    m_path = path;
    SetModifiedFlag(false);
    return true;
}

} // namespace platform
