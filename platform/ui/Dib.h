// Packed device-independent bitmaps: the pixel format of bitmap resources in skin modules.
#pragma once

#include <QByteArrayView>
#include <QImage>

#include <optional>

namespace platform {

// What the header of a packed DIB says, after it has been checked against the bytes that follow.
struct DibInfo {
    int width = 0;
    int height = 0; // always positive; `topDown` tells the row order
    int bitCount = 0;
    bool topDown = false;
};

// Largest picture decoded, in pixels: far above any skin, far below an allocation that hurts.
inline constexpr qint64 MaxDibPixels = qint64(4096) * 4096;

// A packed DIB is a BITMAPCOREHEADER (12 bytes) or a BITMAPINFOHEADER (40 bytes or one of its larger
// versions), then the colour masks where the header asks for them, the palette, and the rows, each
// padded to 4 bytes. Supported: 1, 4 and 8 bits with a palette, 16 and 32 bits as BI_RGB or
// BI_BITFIELDS, 24 bits as BI_RGB; no compressed formats.
// Returns nothing when the header is unusable or the bytes cannot hold the pixels.
std::optional<DibInfo> inspectPackedDib(QByteArrayView dib);

// The picture as Format_RGB32, or Format_ARGB32 when the header gives an alpha mask; a null image
// when inspectPackedDib() refuses the bytes.
QImage decodePackedDib(QByteArrayView dib);

} // namespace platform
