// A running program's hold on a file it may write at any time: a lock file beside it
// (".<file>.lock"), so that another program, or another copy of this one, knows not to write it.
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class FileHold {
public:
    enum class Result {
        Held,        // this object holds the file now
        HeldByOther, // a process that still runs holds it; holder() says which
        NoLock,      // no lock file can be made there (a read-only or missing folder)
    };

    FileHold();
    ~FileHold();
    FileHold(const FileHold&) = delete;
    FileHold& operator=(const FileHold&) = delete;

    // Takes the hold on `path`, letting go of any earlier one. A lock left by a process that no
    // longer runs is taken over; age alone never makes a lock stale.
    Result hold(const QString& path);
    void release();
    bool holds() const;
    // The file held (or last asked for).
    const QString& path() const { return m_path; }
    // Who holds it, after HeldByOther: "process 1234 (quorvane)".
    const QString& holder() const { return m_holder; }

    static QString LockPathOf(const QString& path);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_path;
    QString m_holder;
};

} // namespace platform
