// Resource-only modules (skin files): numbered bitmaps read from a PE/COFF image.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

#include <initializer_list>
#include <map>

namespace platform {

// One bitmap resource as its header describes it.
struct BitmapResourceInfo {
    quint16 id = 0;
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

// A module in the handheld's executable format (PE32 or PE32+, any machine type) from which bitmaps
// (resource type 2) are taken by number. The headers are walked once on construction: DOS header,
// PE signature, COFF header, optional header, resource data directory mapped through the section
// table, then type -> name -> language. Only numbered bitmaps count; of several languages the first
// listed is used. Every offset, size and count is checked against the file, so a damaged module just
// has fewer (or no) bitmaps.
class ResourceModule {
public:
    ResourceModule() = default;
    explicit ResourceModule(QByteArray fileBytes);

    // Reads a regular host file (at most MaxFileSize bytes); an unreadable file gives an invalid
    // module.
    static ResourceModule fromFile(const QString& hostPath);

    // The module named by a skin reference (a device path, or a bare name in the program folder, see
    // DeviceFs), kept for the whole run: loading the same unchanged file again reuses it, and a file
    // replaced since is read anew (modules handed out earlier stay valid). A kept module holds only
    // its directory and reads a bitmap's bytes from the file when asked, so a skin of many large
    // pictures costs memory only for those shown. Returns nullptr when the file is missing,
    // unreadable or not a module.
    static const ResourceModule* load(const QString& skinReference);
    // Bitmap `id` of the module named by `skinReference`; a null image on any failure.
    static QImage loadBitmap(const QString& skinReference, int id);
    // Why the module named by `skinReference` cannot give all of the bitmaps `ids`, in a sentence
    // ("It is not a regular file."); empty when it can.
    static QString problemOf(const QString& skinReference, std::initializer_list<int> ids);

    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    // True when the headers describe a PE image (it may still hold no bitmaps).
    bool isValid() const { return m_valid; }
    // The bitmap as Format_RGB32 (or ARGB32 when it has alpha); null when there is none by that number
    // or its pixels are unusable.
    QImage bitmap(int id) const;
    // The numbered bitmaps with a readable header, by ascending number.
    QList<BitmapResourceInfo> bitmaps() const;

private:
    struct Span {
        qsizetype offset = 0;
        qsizetype size = 0;
    };
    // The bytes of `span`: from memory, or read from the file of a kept module (empty when the file
    // no longer has them).
    QByteArray bytesOf(const Span& span) const;
    void parse();

    // What tells one version of a file from the next: replacing a skin gives a new inode, size or time.
    struct FileIdentity {
        qint64 size = -1;
        qint64 modifiedMs = 0;
        quint64 inode = 0;
        bool regular = false;
        bool operator==(const FileIdentity&) const = default;
    };
    static FileIdentity identityOf(const QString& path);

    QByteArray m_bytes;
    QString m_path;                    // set once the bytes were dropped: the file to read bitmaps from
    FileIdentity m_identity;           // of m_path when it was parsed
    std::map<quint16, Span> m_bitmaps; // number -> DIB bytes within m_bytes
    bool m_valid = false;
};

} // namespace platform
