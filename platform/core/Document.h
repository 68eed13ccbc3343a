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
    // success. On failure the fields read so far keep their values and the flag stays set.
    bool OnOpenDocument(const QString& path);
    // Writes the whole document to a temporary file beside the path and renames it over the old
    // one, so a failed save leaves the previous file whole. Clears the flag on success.
    bool OnSaveDocument(const QString& path);

    virtual void Serialize(Archive& ar) = 0;

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    const QString& GetPathName() const { return m_path; }

    // The standard texts.
    static QString unexpectedFormatText() { return QStringLiteral("Unexpected file format."); }
    static QString failedToOpenText() { return QStringLiteral("Failed to open document."); }
    static QString invalidFilenameText() { return QStringLiteral("Invalid filename."); }
    static QString failedToSaveText() { return QStringLiteral("Failed to save document."); }

private:
    QString m_path;
    bool m_modified = false;
};

} // namespace platform
