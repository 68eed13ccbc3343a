// A document with a modified flag, loaded from and saved to one path through an archive. Every
// failure is reported with the standard message texts through MessageBox.
#pragma once

#include "platform/core/Archive.h"

#include <QString>

namespace platform {

class Document {
public:
    virtual ~Document() = default;

    // Resets the path and the modified flag; documents override it to set their defaults.
    virtual bool OnNewDocument();
    // Marks the document modified, reads it (an empty file reads nothing) and clears the flag on
    // success. On failure the fields read so far keep their values and the flag stays set, and the
    // file is remembered as damaged: the first save over it keeps it under another name first.
    bool OnOpenDocument(const QString& path);
    // Writes the whole document to a temporary file beside the path and renames it over the old
    // one, so a failed save leaves the previous file whole. Clears the flag on success.
    bool OnSaveDocument(const QString& path);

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
    // Removes the temporaries that interrupted saves left beside `path` ("<name>." and six letters
    // or digits) when they are not newer than the file itself (time stamps are coarse: one written
    // in the same tick is taken as older); a newer one may be a save under way. Returns how many
    // went.
    static int RemoveStaleTemporaries(const QString& path);

    // Shows one failure the way the document's own failures are shown.
    static void Report(const QString& text);

    // The standard texts.
    static QString unexpectedFormatText() { return QStringLiteral("Unexpected file format."); }
    static QString failedToOpenText() { return QStringLiteral("Failed to open document."); }
    static QString invalidFilenameText() { return QStringLiteral("Invalid filename."); }
    static QString failedToSaveText() { return QStringLiteral("Failed to save document."); }

protected:
    // What messages call this document ("The document /…/x could not be read completely").
    virtual QString KindName() const { return QStringLiteral("document"); }

private:
    QString damagedNote(const QString& path, bool partly) const;
    bool keepDamagedBefore(const QString& path);
    bool write(const QString& path);

    QString m_path;
    QString m_damagedPath;
    bool m_modified = false;
    bool m_keepsDamaged = true;
};

} // namespace platform
