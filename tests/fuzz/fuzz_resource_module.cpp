// libFuzzer target: skin modules and the DIBs inside them, from untrusted bytes.
#include "platform/ui/Dib.h"
#include "platform/ui/ResourceModule.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    const platform::ResourceModule module(bytes);
    for (const platform::BitmapResourceInfo& info : module.bitmaps()) {
        // What the listing promises, decoding must deliver.
        const QImage image = module.bitmap(info.id);
        if (image.isNull() || image.width() != info.width || image.height() != info.height)
            __builtin_trap();
    }

    // The same bytes as a bare DIB, so the decoder is reached without a module around it.
    const bool accepted = platform::inspectPackedDib(bytes).has_value();
    if (accepted == platform::decodePackedDib(bytes).isNull())
        __builtin_trap();
    return 0;
}
