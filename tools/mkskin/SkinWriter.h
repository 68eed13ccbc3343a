// Writing skin files: resource-only PE32+ modules that hold numbered bitmaps.
#pragma once

#include <QByteArray>
#include <QImage>

#include <map>

namespace mkskin {

// The picture as a packed DIB: BITMAPINFOHEADER, 24-bit BI_RGB, rows bottom-up padded to 4 bytes.
// Alpha is dropped, so every colour (the transparent magenta of icon strips too) stays exact.
QByteArray packedDib24(const QImage& image);

// A resource-only module (PE32+, machine AMD64, one ".rsrc" section) whose bitmap resources (type 2,
// language 0x409) are the given packed DIBs by number. The bytes depend on the input alone: no time
// stamp or checksum, so builds are reproducible.
QByteArray resourceModule(const std::map<quint16, QByteArray>& bitmaps);

} // namespace mkskin
