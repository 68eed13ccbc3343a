// Reading and replacing the program's own files: only regular files are read, never more than a
// stated size, and a file is replaced through a temporary of a name no person would choose.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The largest file of each kind the program reads; anything larger is refused with a message.
inline constexpr qint64 kPageSizeLimit = 4 * 1024 * 1024;
inline constexpr qint64 kSettingsSizeLimit = 1024 * 1024;
inline constexpr qint64 kCatalogueSizeLimit = 64 * 1024 * 1024;
inline constexpr qint64 kDumpSizeLimit = 256 * 1024 * 1024;

struct FileRead {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    QByteArray bytes;
    // Why it was not read, in words that name the file; empty when it was.
    QString reason;
    bool ok() const { return status == Status::Read; }
};

// Reads the whole of `path` when it is a regular file (links followed) of at most `limit` bytes.
// A FIFO, a device or a socket is refused without waiting for it: the open never blocks.
FileRead ReadRegularFile(const QString& path, qint64 limit);

struct FileWrite {
    enum class Step { None, Create, Write, Replace };
    Step failedAt = Step::None;
    int error = 0; // errno of the failed step
    bool ok() const { return failedAt == Step::None; }
};

// Replaces `path` with `bytes`: written to a new temporary beside it (TemporaryPrefix + six random
// letters), flushed to the disk, renamed over it. The old file's permissions are kept. On failure
// the temporary is removed and `path` is as it was.
FileWrite ReplaceFile(const QString& path, const QByteArray& bytes);

// ".<name>.quorvane-save-": what every temporary of `path` begins with.
QString TemporaryPrefix(const QString& path);
// True for a name TemporaryPrefix(path) gives, followed by its six letters or digits.
bool IsTemporaryOf(const QString& path, const QString& fileName);

// The system's words for an errno ("No space left on device").
QString ErrorText(int error);

} // namespace platform
