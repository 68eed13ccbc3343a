#include "platform/ui/ResourceModule.h"

#include "platform/core/DeviceFs.h"
#include "platform/core/FileIo.h"
#include "platform/ui/Dib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr quint16 DosMagic = 0x5A4D;        // "MZ"
constexpr quint32 PeSignature = 0x00004550; // "PE\0\0"
constexpr quint16 Pe32Magic = 0x10B;
constexpr quint16 Pe32PlusMagic = 0x20B;
constexpr qint64 DosLfanewAt = 0x3C;
constexpr qint64 CoffHeaderSize = 20;
constexpr qint64 SectionHeaderSize = 40;
constexpr int ResourceDirectoryIndex = 2;
constexpr quint32 BitmapType = 2;
constexpr quint32 HighBit = 0x80000000u;

// Bounds-checked little-endian reads over the file.
class Bytes {
public:
    explicit Bytes(const QByteArray& data)
        : m_data(reinterpret_cast<const uchar*>(data.constData()))
        , m_size(data.size())
    {
    }
    bool has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_size && length <= m_size - offset;
    }
    quint16 u16(qint64 offset) const { return quint16(m_data[offset] | m_data[offset + 1] << 8); }
    quint32 u32(qint64 offset) const
    {
        return quint32(m_data[offset]) | quint32(m_data[offset + 1]) << 8 |
               quint32(m_data[offset + 2]) << 16 | quint32(m_data[offset + 3]) << 24;
    }

private:
    const uchar* m_data;
    qint64 m_size;
};

// A run of file bytes that an address range of the image maps onto.
struct Mapped {
    qint64 offset = 0;
    qint64 available = 0; // bytes from `offset` to the end of the section's data in the file
};

class SectionTable {
public:
    SectionTable(const Bytes& bytes, qint64 at, int count)
        : m_bytes(bytes)
        , m_at(at)
        , m_count(count)
    {
    }

    // The file bytes behind [rva, rva + length), which must lie in one section's file data.
    std::optional<Mapped> map(quint32 rva, qint64 length) const
    {
        for (int i = 0; i < m_count; ++i) {
            const qint64 header = m_at + qint64(i) * SectionHeaderSize;
            const qint64 virtualSize = m_bytes.u32(header + 8);
            const qint64 virtualAddress = m_bytes.u32(header + 12);
            const qint64 rawSize = m_bytes.u32(header + 16);
            const qint64 rawOffset = m_bytes.u32(header + 20);
            const qint64 extent = virtualSize != 0 ? std::min(virtualSize, rawSize) : rawSize;
            if (rva < virtualAddress || rva - virtualAddress >= extent)
                continue;
            // A section cut short by the end of the file makes the whole module suspect.
            if (!m_bytes.has(rawOffset, rawSize))
                return std::nullopt;
            const qint64 delta = rva - virtualAddress;
            const Mapped mapped{rawOffset + delta, extent - delta};
            if (length > mapped.available)
                return std::nullopt;
            return mapped;
        }
        return std::nullopt;
    }

private:
    const Bytes& m_bytes;
    qint64 m_at;
    int m_count;
};

// The resource tree: directories of 16 bytes followed by 8-byte entries; offsets are relative to the
// start of the tree and must stay inside the section holding it.
class ResourceTree {
public:
    struct Entry {
        quint32 name;
        quint32 data;
    };

    ResourceTree(const Bytes& bytes, Mapped where)
        : m_bytes(bytes)
        , m_where(where)
    {
    }

    bool has(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= m_where.available &&
               length <= m_where.available - offset;
    }

    // The entries of the directory at `offset`; none when it does not fit.
    QList<Entry> directory(qint64 offset) const
    {
        if (!has(offset, 16))
            return {};
        const qint64 count =
            qint64(m_bytes.u16(m_where.offset + offset + 12)) + m_bytes.u16(m_where.offset + offset + 14);
        if (!has(offset + 16, count * 8))
            return {};
        QList<Entry> entries;
        entries.reserve(count);
        for (qint64 i = 0; i < count; ++i) {
            const qint64 at = m_where.offset + offset + 16 + i * 8;
            entries.append({m_bytes.u32(at), m_bytes.u32(at + 4)});
        }
        return entries;
    }

    // The data entry at `offset`: where the resource's bytes are (an address in the image) and how many.
    std::optional<std::pair<quint32, quint32>> dataEntry(qint64 offset) const
    {
        if (!has(offset, 16))
            return std::nullopt;
        return std::pair{m_bytes.u32(m_where.offset + offset), m_bytes.u32(m_where.offset + offset + 4)};
    }

private:
    const Bytes& m_bytes;
    Mapped m_where;
};

bool isSubdirectory(quint32 data)
{
    return (data & HighBit) != 0;
}

} // namespace

ResourceModule::ResourceModule(QByteArray fileBytes)
    : m_bytes(std::move(fileBytes))
{
    parse();
}

void ResourceModule::parse()
{
    const Bytes bytes(m_bytes);
    if (!bytes.has(0, 64) || bytes.u16(0) != DosMagic)
        return;
    const qint64 pe = bytes.u32(DosLfanewAt);
    if (!bytes.has(pe, 4 + CoffHeaderSize) || bytes.u32(pe) != PeSignature)
        return;
    const qint64 coff = pe + 4;
    const int sectionCount = bytes.u16(coff + 2);
    const qint64 optionalSize = bytes.u16(coff + 16);
    const qint64 optional = coff + CoffHeaderSize;
    if (!bytes.has(optional, optionalSize) || optionalSize < 2)
        return;

    qint64 directoryCountAt = 0;
    switch (bytes.u16(optional)) {
    case Pe32Magic:
        directoryCountAt = 92;
        break;
    case Pe32PlusMagic:
        directoryCountAt = 108;
        break;
    default:
        return;
    }
    const qint64 directoriesAt = directoryCountAt + 4;
    if (optionalSize < directoriesAt)
        return;
    const qint64 sectionsAt = optional + optionalSize;
    if (!bytes.has(sectionsAt, qint64(sectionCount) * SectionHeaderSize))
        return;
    m_valid = true;

    const qint64 directoryCount =
        std::min<qint64>(bytes.u32(optional + directoryCountAt), (optionalSize - directoriesAt) / 8);
    if (directoryCount <= ResourceDirectoryIndex)
        return;
    const quint32 resourceRva = bytes.u32(optional + directoriesAt + ResourceDirectoryIndex * 8);
    if (resourceRva == 0)
        return;
    const SectionTable sections(bytes, sectionsAt, sectionCount);
    const std::optional<Mapped> treeAt = sections.map(resourceRva, 16);
    if (!treeAt)
        return;
    const ResourceTree tree(bytes, *treeAt);

    // Only three levels are ever walked, so a directory that points back at itself cannot loop.
    for (const ResourceTree::Entry& type : tree.directory(0)) {
        if (type.name != BitmapType || !isSubdirectory(type.data))
            continue;
        for (const ResourceTree::Entry& name : tree.directory(type.data & ~HighBit)) {
            if (name.name > 0xFFFF || !isSubdirectory(name.data) || m_bitmaps.count(quint16(name.name)))
                continue;
            for (const ResourceTree::Entry& language : tree.directory(name.data & ~HighBit)) {
                if (isSubdirectory(language.data))
                    continue;
                const auto entry = tree.dataEntry(language.data);
                if (!entry)
                    break;
                if (const std::optional<Mapped> data = sections.map(entry->first, entry->second))
                    m_bitmaps[quint16(name.name)] = Span{qsizetype(data->offset), qsizetype(entry->second)};
                break;
            }
        }
        break;
    }
}

QByteArray ResourceModule::bytesOf(const Span& span) const
{
    if (m_path.isEmpty())
        return QByteArray::fromRawData(m_bytes.constData() + span.offset, span.size);
    // A file replaced since it was parsed has other bytes at these places: it gives no bitmap (the
    // module loaded anew reads it). One rewritten in place within a clock tick slips through, but
    // whatever comes back is checked again by the bitmap decoder, and a short read gives nothing.
    if (identityOf(m_path) != m_identity)
        return {};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(span.offset))
        return {};
    QByteArray bytes = file.read(span.size);
    return bytes.size() == span.size ? bytes : QByteArray();
}

QImage ResourceModule::bitmap(int id) const
{
    const auto found = m_bitmaps.find(quint16(id));
    if (id < 0 || id > 0xFFFF || found == m_bitmaps.end())
        return {};
    return decodePackedDib(bytesOf(found->second));
}

QList<BitmapResourceInfo> ResourceModule::bitmaps() const
{
    QList<BitmapResourceInfo> list;
    for (const auto& [id, span] : m_bitmaps) {
        if (const std::optional<DibInfo> info = inspectPackedDib(bytesOf(span)))
            list.append({id, info->width, info->height, info->bitCount});
    }
    return list;
}

ResourceModule ResourceModule::fromFile(const QString& hostPath)
{
    FileRead file = ReadRegularFile(hostPath, MaxFileSize);
    return file.ok() ? ResourceModule(std::move(file.bytes)) : ResourceModule();
}

QString ResourceModule::problemOf(const QString& skinReference, std::initializer_list<int> ids)
{
    const QString hostPath = DeviceFs::resolveForReading(DeviceFs::skinReferencePath(skinReference));
    if (hostPath.isEmpty())
        return QStringLiteral("It is not in the program's folders.");
    const FileRead file = ReadRegularFile(hostPath, MaxFileSize);
    if (!file.ok())
        return file.reason;
    const ResourceModule* module = load(skinReference);
    if (!module)
        return QStringLiteral("%1 is not a skin file.").arg(QDir::toNativeSeparators(hostPath));
    for (int id : ids)
        if (module->bitmap(id).isNull())
            return QStringLiteral("%1 holds no readable picture %2.")
                .arg(QDir::toNativeSeparators(hostPath), QString::number(id));
    return {};
}

ResourceModule::FileIdentity ResourceModule::identityOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000,
            quint64(info.st_ino), S_ISREG(info.st_mode)};
}

const ResourceModule* ResourceModule::load(const QString& skinReference)
{
    // Kept under the host path the device path names (an opening asks for it each time: following
    // its links again would cost a system call per folder); one stat tells whether it is still the
    // file that was read.
    const QString key = DeviceFs::resolveForReading(DeviceFs::skinReferencePath(skinReference));
    if (key.isEmpty())
        return nullptr;

    // Modules stay until the program ends, as the handheld keeps loaded libraries: callers keep the
    // pointer, so a module read anew replaces the old one in the table but is never freed.
    struct Kept {
        FileIdentity identity;
        std::unique_ptr<ResourceModule> module;
    };
    static std::mutex lock;
    static std::map<QString, Kept> loaded;
    static std::vector<std::unique_ptr<ResourceModule>> replaced;
    const std::lock_guard guard(lock);
    const FileIdentity identity = identityOf(key);
    if (!identity.regular)
        return nullptr;
    const auto found = loaded.find(key);
    if (found != loaded.end() && found->second.identity == identity)
        return found->second.module.get();
    auto module = std::make_unique<ResourceModule>(fromFile(key));
    if (!module->isValid())
        return nullptr;
    module->m_bytes = QByteArray();
    module->m_path = key;
    module->m_identity = identity;
    if (found != loaded.end()) {
        replaced.push_back(std::move(found->second.module));
        found->second = Kept{identity, std::move(module)};
        return found->second.module.get();
    }
    return loaded.emplace(key, Kept{identity, std::move(module)}).first->second.module.get();
}

QImage ResourceModule::loadBitmap(const QString& skinReference, int id)
{
    const ResourceModule* module = load(skinReference);
    return module ? module->bitmap(id) : QImage();
}

} // namespace platform
