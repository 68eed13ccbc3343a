#include "platform/ui/Dib.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace platform {

namespace {

constexpr quint32 BiRgb = 0;
constexpr quint32 BiBitfields = 3;
constexpr quint32 BiAlphaBitfields = 6;

constexpr qsizetype CoreHeaderSize = 12;
constexpr qsizetype InfoHeaderSize = 40;

quint32 le16(const uchar* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8;
}

quint32 le32(const uchar* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// One colour channel of a 16- or 32-bit pixel, scaled to 0..255.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    quint32 max = 0;

    explicit Channel(quint32 m = 0)
        : mask(m)
    {
        if (mask != 0) {
            shift = std::countr_zero(mask);
            max = mask >> shift;
        }
    }
    int operator()(quint32 pixel) const
    {
        if (max == 0)
            return 0;
        const quint64 value = (pixel & mask) >> shift;
        return int((value * 255 + max / 2) / max);
    }
};

struct Layout {
    DibInfo info;
    std::array<quint32, 4> masks{}; // red, green, blue, alpha
    qsizetype paletteOffset = 0;
    qsizetype paletteCount = 0;
    qsizetype paletteEntrySize = 4;
    qsizetype pixelOffset = 0;
    qint64 stride = 0;
};

std::optional<Layout> parseLayout(QByteArrayView dib)
{
    const auto* bytes = reinterpret_cast<const uchar*>(dib.data());
    const qint64 size = dib.size();
    if (size < 4)
        return std::nullopt;
    const qint64 headerSize = le32(bytes);

    Layout layout;
    qint64 width = 0;
    qint64 height = 0;
    quint32 compression = BiRgb;
    qint64 colorsUsed = 0;
    if (headerSize == CoreHeaderSize) {
        if (size < CoreHeaderSize)
            return std::nullopt;
        width = le16(bytes + 4);
        height = le16(bytes + 6);
        layout.info.bitCount = int(le16(bytes + 10));
        layout.paletteEntrySize = 3;
        if (layout.info.bitCount != 1 && layout.info.bitCount != 4 && layout.info.bitCount != 8 &&
            layout.info.bitCount != 24)
            return std::nullopt;
    } else if (headerSize >= InfoHeaderSize && headerSize <= size) {
        width = qint32(le32(bytes + 4));
        height = qint32(le32(bytes + 8));
        layout.info.bitCount = int(le16(bytes + 14));
        compression = le32(bytes + 16);
        colorsUsed = le32(bytes + 32);
    } else {
        return std::nullopt;
    }

    if (width <= 0 || height == 0)
        return std::nullopt;
    layout.info.topDown = height < 0;
    if (height < 0)
        height = -height; // a qint64, so even INT_MIN turns positive
    if (width * height > MaxDibPixels)
        return std::nullopt;
    layout.info.width = int(width);
    layout.info.height = int(height);

    const int bits = layout.info.bitCount;
    qint64 offset = headerSize;
    switch (bits) {
    case 1:
    case 4:
    case 8:
    case 24:
        if (compression != BiRgb)
            return std::nullopt;
        break;
    case 16:
    case 32:
        if (compression == BiRgb) {
            layout.masks = bits == 16 ? std::array<quint32, 4>{0x7C00, 0x03E0, 0x001F, 0}
                                      : std::array<quint32, 4>{0xFF0000, 0x00FF00, 0x0000FF, 0};
        } else if (compression == BiBitfields || compression == BiAlphaBitfields) {
            const int maskCount = compression == BiAlphaBitfields ? 4 : 3;
            // The masks follow the plain header; the larger headers hold them in the same place.
            const qint64 masksEnd = InfoHeaderSize + 4 * maskCount;
            if (masksEnd > size)
                return std::nullopt;
            for (int i = 0; i < maskCount; ++i)
                layout.masks[size_t(i)] = le32(bytes + InfoHeaderSize + 4 * i);
            if (maskCount == 3 && headerSize >= InfoHeaderSize + 16)
                layout.masks[3] = le32(bytes + InfoHeaderSize + 12);
            offset = std::max(offset, masksEnd);
        } else {
            return std::nullopt;
        }
        break;
    default:
        return std::nullopt;
    }

    const qint64 paletteLimit = bits <= 8 ? qint64(1) << bits : 0;
    qint64 paletteCount = colorsUsed;
    if (bits <= 8) {
        if (paletteCount == 0)
            paletteCount = paletteLimit;
        if (paletteCount > paletteLimit)
            return std::nullopt;
    }
    // Above 8 bits a palette may still be there (a hint for display devices): skip it.
    layout.paletteOffset = qsizetype(offset);
    layout.paletteCount = qsizetype(bits <= 8 ? paletteCount : 0);
    offset += paletteCount * layout.paletteEntrySize; // at most 2^32 * 4: no overflow in 64 bits
    if (offset > size)
        return std::nullopt;
    layout.pixelOffset = qsizetype(offset);

    layout.stride = (width * bits + 31) / 32 * 4;
    if (layout.stride * height > size - offset)
        return std::nullopt;
    return layout;
}

} // namespace

std::optional<DibInfo> inspectPackedDib(QByteArrayView dib)
{
    const std::optional<Layout> layout = parseLayout(dib);
    if (!layout)
        return std::nullopt;
    return layout->info;
}

QImage decodePackedDib(QByteArrayView dib)
{
    const std::optional<Layout> layout = parseLayout(dib);
    if (!layout)
        return {};
    const DibInfo& info = layout->info;
    const bool withAlpha = layout->masks[3] != 0;
    QImage image(info.width, info.height, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return {};

    const auto* bytes = reinterpret_cast<const uchar*>(dib.data());
    std::array<QRgb, 256> palette{};
    palette.fill(qRgb(0, 0, 0)); // an index past the palette shows black
    for (qsizetype i = 0; i < layout->paletteCount; ++i) {
        const uchar* entry = bytes + layout->paletteOffset + i * layout->paletteEntrySize;
        palette[size_t(i)] = qRgb(entry[2], entry[1], entry[0]);
    }
    const Channel red(layout->masks[0]);
    const Channel green(layout->masks[1]);
    const Channel blue(layout->masks[2]);
    const Channel alpha(layout->masks[3]);

    bool anyAlpha = false;
    for (int y = 0; y < info.height; ++y) {
        const int sourceRow = info.topDown ? y : info.height - 1 - y;
        const uchar* row = bytes + layout->pixelOffset + qsizetype(sourceRow) * layout->stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int width = info.width;
        // One loop per depth: a background is 77,000 pixels, decoded at a form's first opening.
        switch (info.bitCount) {
        case 1:
            for (int x = 0; x < width; ++x)
                out[x] = palette[(row[x >> 3] >> (7 - (x & 7))) & 0x1];
            break;
        case 4:
            for (int x = 0; x < width; ++x)
                out[x] = palette[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
            break;
        case 8:
            for (int x = 0; x < width; ++x)
                out[x] = palette[row[x]];
            break;
        case 24: {
            // Blue, green, red: read four bytes at a time, the fourth (the next pixel's) replaced by
            // the opaque alpha. The last pixel may end the buffer, so it is read byte by byte.
            int x = 0;
            for (; x + 1 < width; ++x, row += 3) {
                quint32 bgr;
                std::memcpy(&bgr, row, sizeof bgr);
                out[x] = 0xff000000u | qFromLittleEndian(bgr);
            }
            if (x < width)
                out[x] = 0xff000000u | (QRgb(row[2]) << 16) | (QRgb(row[1]) << 8) | row[0];
            break;
        }
        default:
            for (int x = 0; x < width; ++x) {
                const quint32 pixel =
                    info.bitCount == 16 ? le16(row + qsizetype(x) * 2) : le32(row + qsizetype(x) * 4);
                const int a = withAlpha ? alpha(pixel) : 255;
                anyAlpha = anyAlpha || a != 0;
                out[x] = qRgba(red(pixel), green(pixel), blue(pixel), a);
            }
            break;
        }
    }
    // Many writers declare an alpha mask and leave it all zero; such a picture is meant opaque.
    if (withAlpha && !anyAlpha)
        return image.convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace platform
