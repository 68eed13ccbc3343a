#include "platform/core/FileIo.h"

#include "platform/core/UniqueFd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

FileRead failed(FileRead::Status status, const QString& reason)
{
    FileRead out;
    out.status = status;
    out.reason = reason;
    return out;
}

QString readFailure(const QString& path, int error)
{
    if (error == EACCES || error == EPERM)
        return QCoreApplication::translate("Message", "Access to %1 was denied.").arg(shown(path));
    return QCoreApplication::translate("Message", "%1 could not be read: %2.")
        .arg(shown(path), ErrorText(error));
}

bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<std::size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

QString randomLetters()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < 6; ++i)
        out += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return out;
}

} // namespace

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileRead ReadRegularFile(const QString& path, qint64 limit)
{
    if (path.isEmpty())
        return failed(FileRead::Status::Missing,
                      QCoreApplication::translate("Message", "No file was named."));
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
    UniqueFd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return failed(FileRead::Status::Missing,
                          QCoreApplication::translate("Message", "%1 was not found.").arg(shown(path)));
        return failed(FileRead::Status::Failed, readFailure(path, error));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failed(FileRead::Status::Failed, readFailure(path, errno));
    if (S_ISDIR(info.st_mode))
        return failed(FileRead::Status::NotRegular,
                      QCoreApplication::translate("Message", "%1 is a folder, not a file.").arg(shown(path)));
    if (!S_ISREG(info.st_mode))
        return failed(FileRead::Status::NotRegular,
                      QCoreApplication::translate("Message", "%1 is not a regular file.").arg(shown(path)));
    if (info.st_size > limit)
        return failed(FileRead::Status::TooLarge,
                      QStringLiteral("%1 is too large (%2 bytes; at most %3 are read).")
                          .arg(shown(path), QString::number(info.st_size), QString::number(limit)));
    FileRead out;
    // One byte more than allowed tells a file that grew since the size was taken.
    out.bytes.resize(qsizetype(info.st_size) + 1);
    qint64 done = 0;
    while (done < out.bytes.size()) {
        const ssize_t n = ::read(fd.get(), out.bytes.data() + done, std::size_t(out.bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(FileRead::Status::Failed, readFailure(path, errno));
        if (n == 0)
            break;
        done += n;
        if (done == out.bytes.size() && done <= limit)
            out.bytes.resize(std::min<qint64>(limit + 1, out.bytes.size() * 2));
    }
    if (done > limit)
        return failed(FileRead::Status::TooLarge,
                      QStringLiteral("%1 is too large (more than %2 bytes are not read).")
                          .arg(shown(path), QString::number(limit)));
    out.bytes.resize(qsizetype(done));
    out.status = FileRead::Status::Read;
    return out;
}

QString TemporaryPrefix(const QString& path)
{
    const QFileInfo info(path);
    return QLatin1Char('.') + info.fileName() + QStringLiteral(".quorvane-save-");
}

bool IsTemporaryOf(const QString& path, const QString& fileName)
{
    static thread_local QString lastPrefix;
    static thread_local QRegularExpression pattern;
    const QString prefix = TemporaryPrefix(path);
    if (prefix != lastPrefix) {
        pattern = QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(prefix) +
                                                                         QStringLiteral("[A-Za-z0-9]{6}")));
        lastPrefix = prefix;
    }
    return pattern.match(fileName).hasMatch();
}

FileWrite ReplaceFile(const QString& path, const QByteArray& bytes)
{
    FileWrite out;
    const auto fail = [&out](FileWrite::Step step) {
        out.failedAt = step;
        out.error = errno;
        return out;
    };
    // A link is followed, so the file it names is replaced, not the link.
    QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    const QString folder = info.absolutePath();
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    // The old file's permissions; a new one gets the usual ones, the umask applied.
    struct stat old {};
    const bool existed = ::stat(target.constData(), &old) == 0;
    const mode_t mode = existed ? (old.st_mode & 07777) : 0666;

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary =
            QFile::encodeName(folder + QLatin1Char('/') + TemporaryPrefix(info.filePath()) + randomLetters());
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(FileWrite::Step::Create);
    UniqueFd file(fd);
    const auto discard = [&](FileWrite::Step step) {
        const int error = errno;
        ::unlink(temporary.constData());
        errno = error;
        return fail(step);
    };
    if (existed)
        (void)::fchmod(file.get(), mode); // the umask may have narrowed them
    if (!writeAll(file.get(), bytes.constData(), bytes.size()))
        return discard(FileWrite::Step::Write);
    // On the disk before the name moves, so that a crash leaves the old file or the whole new one.
    if (::fsync(file.get()) != 0 && errno != EINVAL && errno != EROFS)
        return discard(FileWrite::Step::Write);
    if (!file.close())
        return discard(FileWrite::Step::Write);
    if (::rename(temporary.constData(), target.constData()) != 0)
        return discard(FileWrite::Step::Replace);
    return out;
}

} // namespace platform
