// The binary archive of persistent records: little-endian integers, floats as bit patterns,
// counted texts in their UTF-16 form. One object either stores or loads.
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <stdexcept>

namespace platform {

class ArchiveException : public std::runtime_error {
public:
    enum class Cause {
        EndOfFile,   // the stream ended inside a field
        BadFormat,   // a length or marker that cannot be right
        BadLength,   // a 64-bit text length of 2^31 or more
        WrongMode,   // writing to a loading archive or the reverse
        WriteFailed, // the device refused the bytes
    };
    ArchiveException(Cause cause, const char* what)
        : std::runtime_error(what)
        , m_cause(cause)
    {
    }
    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

class Archive {
public:
    enum class Mode { Store, Load };

    Archive(QIODevice* device, Mode mode)
        : m_device(device)
        , m_mode(mode)
    {
    }

    bool IsStoring() const { return m_mode == Mode::Store; }
    bool IsLoading() const { return m_mode == Mode::Load; }

    void writeInt32(std::int32_t v);
    void writeUInt16(std::uint16_t v);
    void writeUInt8(std::uint8_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    // An int64 time value: marker 0x8000000A, then 8 bytes.
    void writeTime(std::int64_t v);
    // Always the UTF-16 form: FF FE FF, a length prefix, the code units.
    void writeString(const QString& text);
    void writeStringArray(const QStringList& texts);

    std::int32_t readInt32();
    std::uint16_t readUInt16();
    std::uint8_t readUInt8();
    std::uint32_t readUInt32();
    std::uint64_t readUInt64();
    float readFloat();
    double readDouble();
    std::int64_t readTime();
    // Accepts both the UTF-16 form and single-byte texts (converted from Windows-1252).
    QString readString();
    QStringList readStringArray();

    // Storing or loading one field, for the serialize-both-ways style of the records.
    void io(std::int32_t& v) { IsStoring() ? writeInt32(v) : void(v = readInt32()); }
    void io(float& v) { IsStoring() ? writeFloat(v) : void(v = readFloat()); }
    void io(double& v) { IsStoring() ? writeDouble(v) : void(v = readDouble()); }
    void io(QString& v) { IsStoring() ? writeString(v) : void(v = readString()); }
    void ioTime(std::int64_t& v) { IsStoring() ? writeTime(v) : void(v = readTime()); }
    void io(QStringList& v) { IsStoring() ? writeStringArray(v) : void(v = readStringArray()); }

private:
    void writeBytes(const void* data, qint64 size);
    void readBytes(void* data, qint64 size);
    // Refuses a length that the rest of a seekable stream cannot hold, before allocating for it.
    void checkRemaining(qint64 bytes) const;
    void requireMode(Mode mode) const;

    QIODevice* m_device;
    Mode m_mode;
};

} // namespace platform
