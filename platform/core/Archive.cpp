#include "platform/core/Archive.h"

#include "platform/core/CodePage.h"

#include <QtEndian>
#include <bit>
#include <cstring>

namespace platform {

namespace {
constexpr std::uint32_t kTimeMarker = 0x8000000A;
} // namespace

void Archive::requireMode(Mode mode) const
{
    if (m_mode != mode)
        throw ArchiveException(ArchiveException::Cause::WrongMode, "archive used in the wrong direction");
}

void Archive::writeBytes(const void* data, qint64 size)
{
    requireMode(Mode::Store);
    if (m_device->write(static_cast<const char*>(data), size) != size)
        throw ArchiveException(ArchiveException::Cause::WriteFailed, "write failed");
}

void Archive::readBytes(void* data, qint64 size)
{
    requireMode(Mode::Load);
    if (size == 0)
        return;
    if (m_device->read(static_cast<char*>(data), size) != size)
        throw ArchiveException(ArchiveException::Cause::EndOfFile, "unexpected end of archive");
}

void Archive::checkRemaining(qint64 bytes) const
{
    if (m_device->isSequential())
        return;
    if (bytes < 0 || bytes > m_device->size() - m_device->pos())
        throw ArchiveException(ArchiveException::Cause::EndOfFile, "length beyond the end of the archive");
}

void Archive::writeUInt8(std::uint8_t v)
{
    writeBytes(&v, 1);
}

void Archive::writeUInt16(std::uint16_t v)
{
    const auto le = qToLittleEndian(v);
    writeBytes(&le, 2);
}

void Archive::writeInt32(std::int32_t v)
{
    const auto le = qToLittleEndian(v);
    writeBytes(&le, 4);
}

void Archive::writeFloat(float v)
{
    writeInt32(std::bit_cast<std::int32_t>(v));
}

void Archive::writeDouble(double v)
{
    const auto le = qToLittleEndian(std::bit_cast<std::uint64_t>(v));
    writeBytes(&le, 8);
}

void Archive::writeTime(std::int64_t v)
{
    writeInt32(static_cast<std::int32_t>(kTimeMarker));
    const auto le = qToLittleEndian(v);
    writeBytes(&le, 8);
}

void Archive::writeString(const QString& text)
{
    const auto n = static_cast<std::uint64_t>(text.size());
    writeUInt8(0xFF);
    writeUInt16(0xFFFE);
    if (n < 0xFF) {
        writeUInt8(static_cast<std::uint8_t>(n));
    } else {
        writeUInt8(0xFF);
        if (n < 0xFFFE) {
            writeUInt16(static_cast<std::uint16_t>(n));
        } else {
            writeUInt16(0xFFFF);
            if (n < 0xFFFFFFFF) {
                writeInt32(static_cast<std::int32_t>(n));
            } else {
                writeInt32(-1);
                const auto le = qToLittleEndian(n);
                writeBytes(&le, 8);
            }
        }
    }
    for (QChar c : text)
        writeUInt16(c.unicode());
}

void Archive::writeStringArray(const QStringList& texts)
{
    const auto n = static_cast<std::uint32_t>(texts.size());
    if (n < 0xFFFF) {
        writeUInt16(static_cast<std::uint16_t>(n));
    } else {
        writeUInt16(0xFFFF);
        writeInt32(static_cast<std::int32_t>(n));
    }
    for (const QString& t : texts)
        writeString(t);
}

std::uint8_t Archive::readUInt8()
{
    std::uint8_t v;
    readBytes(&v, 1);
    return v;
}

std::uint16_t Archive::readUInt16()
{
    std::uint16_t v;
    readBytes(&v, 2);
    return qFromLittleEndian(v);
}

std::uint32_t Archive::readUInt32()
{
    std::uint32_t v;
    readBytes(&v, 4);
    return qFromLittleEndian(v);
}

std::uint64_t Archive::readUInt64()
{
    std::uint64_t v;
    readBytes(&v, 8);
    return qFromLittleEndian(v);
}

std::int32_t Archive::readInt32()
{
    return static_cast<std::int32_t>(readUInt32());
}

float Archive::readFloat()
{
    return std::bit_cast<float>(readUInt32());
}

double Archive::readDouble()
{
    return std::bit_cast<double>(readUInt64());
}

std::int64_t Archive::readTime()
{
    const std::uint32_t first = readUInt32();
    if (first == kTimeMarker)
        return static_cast<std::int64_t>(readUInt64());
    return static_cast<std::int32_t>(first);
}

QString Archive::readString()
{
    bool wide = false;
    std::uint64_t length = readUInt8();
    if (length == 0xFF) {
        std::uint16_t w = readUInt16();
        if (w == 0xFFFE) {
            wide = true;
            length = readUInt8();
            if (length == 0xFF)
                w = readUInt16();
            else
                w = 0; // length already known
        }
        if (length == 0xFF) {
            if (w < 0xFFFF) {
                length = w;
            } else {
                const std::uint32_t d = readUInt32();
                if (d != 0xFFFFFFFFu) {
                    length = d;
                } else {
                    length = readUInt64();
                    if (length >= (std::uint64_t(1) << 31))
                        throw ArchiveException(ArchiveException::Cause::BadLength,
                                               "text length out of range");
                }
            }
        }
    }
    const qint64 bytes = static_cast<qint64>(length) * (wide ? 2 : 1);
    checkRemaining(bytes);
    QByteArray raw(bytes, Qt::Uninitialized);
    readBytes(raw.data(), bytes);
    if (!wide)
        return decodeWindows1252(raw);
    QString text(static_cast<qsizetype>(length), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        std::uint16_t u;
        std::memcpy(&u, raw.constData() + 2 * i, 2);
        text[i] = QChar(qFromLittleEndian(u));
    }
    return text;
}

QStringList Archive::readStringArray()
{
    std::uint32_t n = readUInt16();
    if (n == 0xFFFF)
        n = readUInt32();
    // Every element takes at least one byte.
    checkRemaining(static_cast<qint64>(n));
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(std::min<std::uint32_t>(n, 4096)));
    for (std::uint32_t i = 0; i < n; ++i)
        texts.push_back(readString());
    return texts;
}

} // namespace platform
