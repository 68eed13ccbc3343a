// Archive strings and string arrays from arbitrary bytes: any input either decodes or throws an
// archive error, and never reads outside the buffer or allocates beyond it.
#include "platform/core/Archive.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    platform::Archive ar(&buffer, platform::Archive::Mode::Load);
    try {
        while (!buffer.atEnd()) {
            if (size % 2)
                ar.readStringArray();
            else
                ar.readString();
        }
    } catch (const platform::ArchiveException&) {
    }
    return 0;
}
