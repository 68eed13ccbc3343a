/*
 * Claims a file through a QLockFile beside it, without waiting. A new claim first drops the
 * previous one, then stores either the lock or a description of who has it. The claim ends on
 * release or with the object.
 */
#include "platform/core/FileHold.h"

#include <QFileInfo>
#include <QLockFile>

namespace platform {

FileHold::FileHold() = default;

FileHold::~FileHold() = default;

QString FileHold::LockPathOf(const QString& path)
{
    // One lock whatever link or spelling leads to the file.
    const QFileInfo info(path);
    // Empty when the file does not exist yet, hence the absolute path below.
    const QString canonical = info.canonicalFilePath();
    // Hidden, as the program's other files beside it are: ".data.ves.lock".
    const QFileInfo file(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".lock");
}

FileHold::Result FileHold::hold(const QString& path)
{
    release();
    m_path = path;
    m_holder.clear();
    auto lock = std::make_unique<QLockFile>(LockPathOf(path));
    // Zero turns off expiry by age; by default a lock held over 30 seconds could be taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return Result::Held;
    }
    // The lock could not be made at all, for instance in a read-only folder; the holder stays
    // empty.
    if (lock->error() != QLockFile::LockFailedError)
        return Result::NoLock;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock->getLockInfo(&pid, &host, &application))
        m_holder = application.isEmpty()
                       ? QStringLiteral("process %1").arg(pid)
                       : QStringLiteral("process %1 (%2)").arg(QString::number(pid), application);
    else
        m_holder = QStringLiteral("another process");
    return Result::HeldByOther;
}

void FileHold::release()
{
    m_lock.reset();
}

bool FileHold::holds() const
{
    return m_lock && m_lock->isLocked();
}

} // namespace platform
