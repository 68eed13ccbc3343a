#include "platform/ui/Dib.h"
#include "tests/common/TestSupport.h"
#include "tests/skins/SkinTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using platform::decodePackedDib;
using platform::inspectPackedDib;
using skintest::DibSpec;

namespace {

// A 9 x 3 picture (odd width, so every depth pads its rows) whose rows all differ, so a picture
// turned upside down or shifted shows.
const QList<QRgb> Colours = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFFFF00FF};

int colourIndex(int x, int y)
{
    return (x + 2 * y) % 6;
}

quint32 rgb(int x, int y)
{
    return Colours[colourIndex(x, y)] & 0xFFFFFF;
}

struct DecodeCase {
    const char* name;
    DibSpec spec;
    std::function<QRgb(int x, int y)> expected;
};

DibSpec paletted(int bits, QList<QRgb> palette, quint32 colorsUsed, int modulo)
{
    DibSpec spec;
    spec.bits = bits;
    spec.palette = std::move(palette);
    spec.colorsUsed = colorsUsed;
    spec.pixel = [modulo](int x, int y) { return quint32(colourIndex(x, y) % modulo); };
    return spec;
}

DibSpec direct(int bits, std::function<quint32(int, int)> pixel)
{
    DibSpec spec;
    spec.bits = bits;
    spec.pixel = std::move(pixel);
    return spec;
}

DibSpec with(DibSpec spec, const std::function<void(DibSpec&)>& change)
{
    change(spec);
    return spec;
}

quint32 to555(quint32 c)
{
    return (c >> 19 & 0x1F) << 10 | (c >> 11 & 0x1F) << 5 | (c >> 3 & 0x1F);
}

quint32 to565(quint32 c)
{
    return (c >> 19 & 0x1F) << 11 | (c >> 10 & 0x3F) << 5 | (c >> 3 & 0x1F);
}

quint32 swapRedBlue(quint32 c)
{
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

int alphaAt(int x)
{
    return 255 - 30 * x;
}

QRgb opaque(int x, int y)
{
    return Colours[colourIndex(x, y)];
}

// The colours followed by black up to `size` entries.
QList<QRgb> fullPalette(qsizetype size)
{
    QList<QRgb> palette = Colours;
    palette.resize(size, 0xFF000000);
    return palette;
}

std::vector<DecodeCase> decodeCases()
{
    const QList<QRgb> two = {0xFF204060, 0xFFC0A080};
    auto twoColour = [two](int x, int y) { return two[colourIndex(x, y) % 2]; };
    return {
        {"Bits1", paletted(1, two, 0, 2), twoColour},
        {"Bits1TopDown", with(paletted(1, two, 0, 2), [](DibSpec& s) { s.height = -3; }), twoColour},
        {"Bits4ShortPalette", paletted(4, Colours, 6, 6), opaque},
        {"Bits4FullPalette", paletted(4, fullPalette(16), 0, 6), opaque},
        {"Bits8ShortPalette", paletted(8, Colours, 6, 6), opaque},
        {"Bits8TopDown", with(paletted(8, Colours, 6, 6), [](DibSpec& s) { s.height = -3; }), opaque},
        {"Bits8IndexPastPalette",
         with(paletted(8, Colours, 6, 6),
              [](DibSpec& s) { s.pixel = [](int x, int) { return x < 3 ? 0u : 200u; }; }),
         [](int x, int) { return x < 3 ? Colours[0] : 0xFF000000; }},
        {"Bits16Rgb555", direct(16, [](int x, int y) { return to555(rgb(x, y)); }), opaque},
        {"Bits16Bitfields565",
         with(direct(16, [](int x, int y) { return to565(rgb(x, y)); }),
              [](DibSpec& s) {
                  s.compression = 3;
                  s.masks = {0xF800, 0x07E0, 0x001F};
              }),
         opaque},
        {"Bits16BitfieldsV4Header",
         with(direct(16, [](int x, int y) { return to565(rgb(x, y)); }),
              [](DibSpec& s) {
                  s.headerSize = 108;
                  s.compression = 3;
                  s.masks = {0xF800, 0x07E0, 0x001F};
              }),
         opaque},
        {"Bits24BottomUp", direct(24, rgb), opaque},
        {"Bits24TopDown", with(direct(24, rgb), [](DibSpec& s) { s.height = -3; }), opaque},
        {"Bits24V5Header", with(direct(24, rgb), [](DibSpec& s) { s.headerSize = 124; }), opaque},
        {"Bits24PaletteHintSkipped",
         with(direct(24, rgb),
              [](DibSpec& s) {
                  s.palette = {0xFF123456, 0xFF654321};
                  s.colorsUsed = 2;
              }),
         opaque},
        {"Bits32RgbIgnoresHighByte", direct(32, [](int x, int y) { return 0x7F000000u | rgb(x, y); }),
         opaque},
        {"Bits32BitfieldsBlueLow",
         with(direct(32, [](int x, int y) { return swapRedBlue(rgb(x, y)); }),
              [](DibSpec& s) {
                  s.compression = 3;
                  s.masks = {0x000000FF, 0x0000FF00, 0x00FF0000};
              }),
         opaque},
        {"Bits32V5Alpha",
         with(direct(32, [](int x, int y) { return quint32(alphaAt(x)) << 24 | rgb(x, y); }),
              [](DibSpec& s) {
                  s.headerSize = 124;
                  s.compression = 3;
                  s.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
              }),
         [](int x, int y) { return (Colours[colourIndex(x, y)] & 0xFFFFFF) | QRgb(alphaAt(x)) << 24; }},
        {"Bits32AlphaBitfieldsAfterHeader",
         with(direct(32, [](int x, int y) { return quint32(alphaAt(x)) << 24 | rgb(x, y); }),
              [](DibSpec& s) {
                  s.compression = 6;
                  s.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
              }),
         [](int x, int y) { return (Colours[colourIndex(x, y)] & 0xFFFFFF) | QRgb(alphaAt(x)) << 24; }},
        {"Bits32AllZeroAlphaIsOpaque",
         with(direct(32, rgb),
              [](DibSpec& s) {
                  s.headerSize = 124;
                  s.compression = 3;
                  s.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
              }),
         opaque},
        // The core header has no colour count: the palette is always full.
        {"CoreHeader8", with(paletted(8, fullPalette(256), 0, 6), [](DibSpec& s) { s.headerSize = 12; }),
         opaque},
        {"CoreHeader24", with(direct(24, rgb), [](DibSpec& s) { s.headerSize = 12; }), opaque},
    };
}

void PrintTo(const DecodeCase& row, std::ostream* os)
{
    *os << row.name;
}

class DibDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(DibDecode, GivesEveryPixel)
{
    const DecodeCase& c = GetParam();
    const DibSpec& spec = c.spec;
    const QByteArray dib = skintest::buildDib(spec);

    const auto info = inspectPackedDib(dib);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 9);
    EXPECT_EQ(info->height, 3);
    EXPECT_EQ(info->bitCount, spec.bits);
    EXPECT_EQ(info->topDown, spec.height < 0);

    const QImage image = decodePackedDib(dib);
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(9, 3));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(image.pixel(x, y), c.expected(x, y)) << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, DibDecode, testing::ValuesIn(decodeCases()),
                         [](const testing::TestParamInfo<DecodeCase>& info) {
                             return std::string(info.param.name);
                         });

// Damaged or unsupported DIBs: no picture, and no allocation driven by the header.
struct RejectCase {
    const char* name;
    std::function<QByteArray()> bytes;
};

QByteArray base24()
{
    return skintest::buildDib(direct(24, rgb));
}

QByteArray base8()
{
    return skintest::buildDib(paletted(8, Colours, 6, 6));
}

QByteArray patched32(QByteArray bytes, qsizetype at, quint32 value)
{
    skintest::put32(bytes, at, value);
    return bytes;
}

QByteArray patched16(QByteArray bytes, qsizetype at, quint16 value)
{
    skintest::put16(bytes, at, value);
    return bytes;
}

std::vector<RejectCase> rejectCases()
{
    return {
        {"Empty", [] { return QByteArray(); }},
        {"ShorterThanHeaderSize", [] { return base24().left(3); }},
        {"HeaderCutShort", [] { return base24().left(30); }},
        {"UnknownHeaderSize", [] { return patched32(base24(), 0, 20); }},
        {"HeaderSizeBeyondData", [] { return patched32(base24(), 0, 0xFFFFFFF0); }},
        {"ZeroWidth", [] { return patched32(base24(), 4, 0); }},
        {"NegativeWidth", [] { return patched32(base24(), 4, quint32(-9)); }},
        {"ZeroHeight", [] { return patched32(base24(), 8, 0); }},
        {"MostNegativeHeight", [] { return patched32(base24(), 8, 0x80000000u); }},
        {"HugeWidthAndHeight", [] { return patched32(patched32(base24(), 4, 0x7FFFFFFF), 8, 0x7FFFFFFF); }},
        {"HugeWidth", [] { return patched32(base24(), 4, 0x7FFFFFFF); }},
        {"PixelsOneByteShort", [] { return base24().chopped(1); }},
        {"PaletteCutShort", [] { return base8().left(40 + 5 * 4); }},
        {"UnsupportedBitCount", [] { return patched16(base24(), 14, 7); }},
        {"ZeroBitCount", [] { return patched16(base24(), 14, 0); }},
        {"RunLengthEncoded", [] { return patched32(base8(), 16, 1); }},
        {"BitfieldsOn24Bits", [] { return patched32(base24(), 16, 3); }},
        {"UnknownCompression", [] { return patched32(base24(), 16, 0x47504A); }},
        {"MorePaletteThanBits", [] { return patched32(base8(), 32, 257); }},
        {"PaletteCountHuge", [] { return patched32(base8(), 32, 0xFFFFFFFF); }},
        {"PaletteHintBeyondData", [] { return patched32(base24(), 32, 0x40000000); }},
        {"BitfieldMasksMissing",
         [] {
             DibSpec spec = direct(32, rgb);
             spec.compression = 3;
             return skintest::buildDib(spec).left(44);
         }},
    };
}

void PrintTo(const RejectCase& row, std::ostream* os)
{
    *os << row.name;
}

class DibReject : public testing::TestWithParam<RejectCase> {};

TEST_P(DibReject, GivesNoPicture)
{
    const QByteArray dib = GetParam().bytes();
    EXPECT_FALSE(inspectPackedDib(dib).has_value());
    EXPECT_TRUE(decodePackedDib(dib).isNull());
}

INSTANTIATE_TEST_SUITE_P(Damage, DibReject, testing::ValuesIn(rejectCases()),
                         [](const testing::TestParamInfo<RejectCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Dib, EveryCutOfAValidDibIsRefused)
{
    const QByteArray dib = base8();
    for (qsizetype cut = 0; cut < dib.size(); ++cut)
        EXPECT_TRUE(decodePackedDib(QByteArrayView(dib).first(cut)).isNull()) << "cut at " << cut;
}

} // namespace
