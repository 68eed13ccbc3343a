// A document with a modified flag, loaded from and saved to one path through an archive. A failure
// is given back in the caller's `error` text when it asks for one, else reported with the standard
// message texts through MessageBox. Notes that are not failures (another program's changes taken
// in) always go through MessageBox.
#pragma once

#include "platform/core/Archive.h"
#include "platform/core/FileIo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

class Document {
public:
    virtual ~Document() = default;

    // Resets the path and the modified flag; documents override it to set their defaults.
    virtual bool OnNewDocument();
    // Marks the document modified, reads it (an empty file reads nothing) and clears the flag on
    // success. Only a regular file of at most SizeLimit() bytes is read. On failure the fields read
    // so far keep their values and the flag stays set, and the file is remembered as damaged: the
    // first save over it keeps it under another name first. A file that reads to its end but leaves
    // bytes over, or holds values no version of the program writes (UnwrittenValues), is damaged
    // too. The file read is watched (see Watch).
    bool OnOpenDocument(const QString& path, QString* error = nullptr);
    // Writes the whole document to a temporary file beside the path and renames it over the old
    // one, so a failed save leaves the previous file whole; a file that already holds exactly what
    // would be written is not touched. Clears the flag on success.
    //
    // Over the watched file, it first checks that the file is still the one read or last saved
    // (its size and a hash of its bytes). If another program changed it, nothing of that is
    // overwritten: what the other changed is taken in (MergeOutsideChange) and said; where both
    // changed the same records, this document is saved beside it instead (OwnCopyPath), the
    // document takes the file's contents, and the message names both files.
    bool OnSaveDocument(const QString& path, QString* error = nullptr);
    // Watches `path` from now on, as it is now (absent or not), as if this document had been read
    // from it. A document read from elsewhere (the defaults, the install folder) calls this with
    // the file it will save to.
    void Watch(const QString& path);
    const QString& WatchedPath() const { return m_watch.path; }
    // Counts the saves that took in another program's changes, so a view knows to show them.
    int OutsideChangesTaken() const { return m_outsideChanges; }

    virtual void Serialize(Archive& ar) = 0;

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    const QString& GetPathName() const { return m_path; }

    // On by default. A reader that never saves (a dump) turns it off, and its load messages then
    // promise no copy.
    void SetKeepsDamagedFile(bool keep) { m_keepsDamaged = keep; }
    // The file that failed to load and has not been kept yet; empty when there is none.
    const QString& DamagedPath() const { return m_damagedPath; }

    // Where a damaged file is kept, beside it: "<name>.damaged", or with the date (then the time,
    // then a number) added while the name is taken.
    static QString DamagedCopyPath(const QString& path);
    // Where this document goes when another program changed the same records: "<name>.mine",
    // numbered as DamagedCopyPath.
    static QString OwnCopyPath(const QString& path);
    // Removes the temporaries that interrupted saves left beside `path` (".<name>.quorvane-save-"
    // and six letters or digits, a name no person gives a file) when they are not newer than the
    // file itself (time stamps are coarse: one written in the same tick is taken as older); a
    // newer one may be a save under way. Returns how many went.
    static int RemoveStaleTemporaries(const QString& path);

    // Shows one failure the way the document's own failures are shown.
    static void Report(const QString& text);

    // The standard texts.
    static QString unexpectedFormatText() { return QStringLiteral("Unexpected file format."); }
    static QString failedToOpenText() { return QStringLiteral("Failed to open document."); }
    static QString invalidFilenameText() { return QStringLiteral("Invalid filename."); }
    static QString failedToSaveText() { return QStringLiteral("Failed to save document."); }

    // The largest file OnOpenDocument reads.
    void SetSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }
    qint64 SizeLimit() const { return m_sizeLimit; }

    // What another program's change did, as MergeOutsideChange tells it.
    struct OutsideChange {
        bool merged = false;     // the document now holds both sides' changes
        QStringList taken;       // the records taken in from the file
        QStringList clashes;     // the records both changed (when not merged)
        bool unreadable = false; // what the file holds now is no such document: nothing merged
    };

protected:
    // What messages call this document ("The document /…/x could not be read completely").
    virtual QString KindName() const { return QStringLiteral("document"); }
    // After a load that read every byte: what in the document no version of the program writes
    // (a control character in a text, a number out of its range), in words; empty when nothing.
    virtual QString UnwrittenValues() const { return {}; }
    // Puts values of the program's own in place of those UnwrittenValues names (after any damaged
    // load, whole or not), so that the next
    // save writes a clean file (the damaged one is kept first). Not called for a reader that never
    // saves (SetKeepsDamagedFile(false)): it shows the file as it is.
    virtual void RepairUnwrittenValues() {}
    // Another program rewrote the file: `base` is what this document read or last saved there,
    // `current` what the file holds now. Takes into the document what only the other changed, and
    // says which records both changed; when there are such, the document is left as it was. The
    // default cannot tell records apart: every change clashes.
    virtual OutsideChange MergeOutsideChange(const QByteArray& base, const QByteArray& current);

    // The document stored into bytes; false (after a message) when it cannot be.
    bool StoredBytes(QByteArray* bytes);
    // Loads `bytes` over the document; false when they end early or are malformed.
    bool LoadBytes(const QByteArray& bytes);

private:
    class ErrorScope;

    // A failure of the call under way: into its error text, or shown.
    void fail(const QString& text);

    struct WatchedFile {
        QString path;
        bool existed = false;
        QByteArray bytes; // as read or last saved
        QByteArray hash;
    };

    QString damagedNote(const QString& path, bool partly) const;
    bool keepDamagedBefore(const QString& path);
    bool write(const QString& path, const QByteArray& bytes);
    bool watches(const QString& path) const;
    void watchAs(const QString& path, bool exists, const QByteArray& bytes);
    // Before a save over the watched file: false when the save must not go on. `kept` is set when
    // this document went to its own copy instead; `holdsWatched` when the file now holds the watched
    // bytes (unchanged, or another program's change taken in).
    bool takeOutsideChange(const QString& path, bool* kept, bool* holdsWatched);

    QString m_path;
    QString m_damagedPath;
    bool m_modified = false;
    bool m_keepsDamaged = true;
    qint64 m_sizeLimit = kCatalogueSizeLimit;
    WatchedFile m_watch;
    int m_outsideChanges = 0;
    QString* m_errorOut = nullptr;
};

} // namespace platform
