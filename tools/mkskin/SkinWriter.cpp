#include "tools/mkskin/SkinWriter.h"

namespace mkskin {

namespace {

constexpr quint32 FileAlignment = 0x200;
constexpr quint32 SectionAlignment = 0x1000;
constexpr quint32 HeadersSize = 0x200; // DOS header, PE headers and one section header, padded
constexpr quint32 ResourceRva = SectionAlignment;
constexpr quint32 PeHeaderAt = 0x40;
constexpr quint16 OptionalHeaderSize = 112 + 16 * 8; // PE32+ fields, then 16 data directories
constexpr quint32 HighBit = 0x80000000u;
constexpr quint32 BitmapType = 2;
constexpr quint32 LanguageEnglishUs = 0x409;

quint32 alignUp(quint32 value, quint32 alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// Little-endian writes at fixed places of a zero-filled buffer.
class Buffer {
public:
    explicit Buffer(qsizetype size)
        : m_bytes(size, '\0')
    {
    }
    void put16(qsizetype at, quint32 value) { putBytes(at, value, 2); }
    void put32(qsizetype at, quint32 value) { putBytes(at, value, 4); }
    void put64(qsizetype at, quint64 value) { putBytes(at, value, 8); }
    void putData(qsizetype at, const QByteArray& data)
    {
        std::copy(data.begin(), data.end(), m_bytes.begin() + at);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    void putBytes(qsizetype at, quint64 value, int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    }
    QByteArray m_bytes;
};

// The .rsrc section's contents: the type directory, one name directory, one language directory per
// bitmap, the data entries, then the DIBs (each on an 8-byte boundary).
QByteArray resourceSection(const std::map<quint16, QByteArray>& bitmaps)
{
    const quint32 count = quint32(bitmaps.size());
    const quint32 typeDirAt = 0;
    const quint32 nameDirAt = 16 + 8;
    const quint32 languageDirsAt = nameDirAt + 16 + 8 * count;
    const quint32 dataEntriesAt = languageDirsAt + 24 * count;
    quint32 dataAt = alignUp(dataEntriesAt + 16 * count, 8);

    quint32 total = dataAt;
    for (const auto& entry : bitmaps)
        total = alignUp(total + quint32(entry.second.size()), 8);

    Buffer section(total);
    auto directory = [&](quint32 at, quint32 idEntries) { section.put16(at + 14, idEntries); };
    directory(typeDirAt, 1);
    section.put32(typeDirAt + 16, BitmapType);
    section.put32(typeDirAt + 20, HighBit | nameDirAt);
    directory(nameDirAt, count);

    quint32 i = 0;
    for (const auto& [id, dib] : bitmaps) {
        const quint32 languageDir = languageDirsAt + 24 * i;
        const quint32 dataEntry = dataEntriesAt + 16 * i;
        section.put32(nameDirAt + 16 + 8 * i, id);
        section.put32(nameDirAt + 20 + 8 * i, HighBit | languageDir);
        directory(languageDir, 1);
        section.put32(languageDir + 16, LanguageEnglishUs);
        section.put32(languageDir + 20, dataEntry);
        section.put32(dataEntry, ResourceRva + dataAt);
        section.put32(dataEntry + 4, quint32(dib.size()));
        section.putData(dataAt, dib);
        dataAt = alignUp(dataAt + quint32(dib.size()), 8);
        ++i;
    }
    return section.bytes();
}

} // namespace

QByteArray packedDib24(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const quint32 width = quint32(rgb.width());
    const quint32 height = quint32(rgb.height());
    const quint32 stride = (width * 3 + 3) / 4 * 4;
    Buffer dib(40 + qsizetype(stride) * height);
    dib.put32(0, 40);
    dib.put32(4, width);
    dib.put32(8, height); // positive: rows bottom-up
    dib.put16(12, 1);
    dib.put16(14, 24);
    dib.put32(20, stride * height);
    QByteArray rows(qsizetype(stride) * height, '\0');
    for (quint32 y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(int(height - 1 - y)));
        char* out = rows.data() + qsizetype(y) * stride;
        for (quint32 x = 0; x < width; ++x) {
            out[3 * x] = char(qBlue(line[x]));
            out[3 * x + 1] = char(qGreen(line[x]));
            out[3 * x + 2] = char(qRed(line[x]));
        }
    }
    dib.putData(40, rows);
    return dib.bytes();
}

QByteArray resourceModule(const std::map<quint16, QByteArray>& bitmaps)
{
    const QByteArray section = resourceSection(bitmaps);
    const quint32 virtualSize = quint32(section.size());
    const quint32 rawSize = alignUp(virtualSize, FileAlignment);
    Buffer file(HeadersSize + rawSize);

    file.put16(0, 0x5A4D); // "MZ"
    file.put32(0x3C, PeHeaderAt);
    file.put32(PeHeaderAt, 0x00004550); // "PE\0\0"

    const quint32 coff = PeHeaderAt + 4;
    file.put16(coff, 0x8664); // AMD64
    file.put16(coff + 2, 1);  // one section
    file.put16(coff + 16, OptionalHeaderSize);
    file.put16(coff + 18, 0x2022); // executable image, large address aware, DLL

    const quint32 optional = coff + 20;
    file.put16(optional, 0x20B); // PE32+
    file.put32(optional + 8, rawSize);
    file.put64(optional + 24, 0x180000000ull); // image base
    file.put32(optional + 32, SectionAlignment);
    file.put32(optional + 36, FileAlignment);
    file.put16(optional + 40, 6); // operating system and subsystem version 6.0
    file.put16(optional + 48, 6);
    file.put32(optional + 56, ResourceRva + alignUp(virtualSize, SectionAlignment));
    file.put32(optional + 60, HeadersSize);
    file.put16(optional + 68, 2);      // Windows GUI subsystem
    file.put16(optional + 70, 0x0100); // NX compatible
    file.put64(optional + 72, 0x100000);
    file.put64(optional + 80, 0x1000);
    file.put64(optional + 88, 0x100000);
    file.put64(optional + 96, 0x1000);
    file.put32(optional + 108, 16);
    file.put32(optional + 112 + 2 * 8, ResourceRva);
    file.put32(optional + 112 + 2 * 8 + 4, virtualSize);

    const quint32 sectionHeader = optional + OptionalHeaderSize;
    file.putData(sectionHeader, QByteArrayLiteral(".rsrc"));
    file.put32(sectionHeader + 8, virtualSize);
    file.put32(sectionHeader + 12, ResourceRva);
    file.put32(sectionHeader + 16, rawSize);
    file.put32(sectionHeader + 20, HeadersSize);
    file.put32(sectionHeader + 36, 0x40000040); // initialised data, readable

    file.putData(HeadersSize, section);
    return file.bytes();
}

} // namespace mkskin
