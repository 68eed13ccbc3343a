#include "platform/core/Archive.h"

#include "tests/common/TestSupport.h"

#include <QBuffer>
#include <gtest/gtest.h>

using platform::Archive;
using platform::ArchiveException;

namespace {

template <class F> QByteArray storing(F&& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive ar(&buffer, Archive::Mode::Store);
    write(ar);
    return bytes;
}

// Loads with `read`; returns how many bytes were left unread.
template <class F> qint64 loading(QByteArray bytes, F&& read)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Archive ar(&buffer, Archive::Mode::Load);
    read(ar);
    return buffer.size() - buffer.pos();
}

QString loadString(const QByteArray& bytes)
{
    QString text;
    EXPECT_EQ(loading(bytes, [&](Archive& ar) { text = ar.readString(); }), 0);
    return text;
}

ArchiveException::Cause loadStringFailure(const QByteArray& bytes)
{
    try {
        loading(bytes, [](Archive& ar) { ar.readString(); });
    } catch (const ArchiveException& e) {
        return e.cause();
    }
    ADD_FAILURE() << "no exception";
    return ArchiveException::Cause::WrongMode;
}

TEST(ArchiveString, WrittenForms)
{
    EXPECT_EQ(storing([](Archive& ar) { ar.writeString(QString()); }), testsupport::hex("FF FE FF 00"));
    EXPECT_EQ(storing([](Archive& ar) { ar.writeString(QStringLiteral("QTc")); }),
              testsupport::hex("FF FE FF 03 51 00 54 00 63 00"));
    const QByteArray long300 = storing([](Archive& ar) { ar.writeString(QString(300, QLatin1Char('x'))); });
    EXPECT_EQ(long300.left(6), testsupport::hex("FF FE FF FF 2C 01"));
    EXPECT_EQ(long300.size(), 6 + 600);
    const QByteArray edge254 = storing([](Archive& ar) { ar.writeString(QString(254, QLatin1Char('y'))); });
    EXPECT_EQ(edge254.left(4), testsupport::hex("FF FE FF FE"));
    const QByteArray edge255 = storing([](Archive& ar) { ar.writeString(QString(255, QLatin1Char('y'))); });
    EXPECT_EQ(edge255.left(6), testsupport::hex("FF FE FF FF FF 00"));
    const QByteArray big = storing([](Archive& ar) { ar.writeString(QString(0x10000, QLatin1Char('z'))); });
    EXPECT_EQ(big.left(10), testsupport::hex("FF FE FF FF FF FF 00 00 01 00"));
}

TEST(ArchiveString, RoundTripsEveryLengthClass)
{
    for (qsizetype n : {0, 1, 254, 255, 256, 0xFFFD, 0xFFFE, 0xFFFF, 0x10000}) {
        QString text(n, QChar(0x00E9));
        if (n > 0)
            text[0] = QChar(0xD83D); // unpaired surrogates pass through as code units
        const QByteArray bytes = storing([&](Archive& ar) { ar.writeString(text); });
        EXPECT_EQ(loadString(bytes), text) << n;
    }
}

struct ReadCase {
    const char* label;
    const char* bytes;
    QString expected;
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c)
{
    return os << c.label;
}

class ReadForms : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadForms, Decodes)
{
    EXPECT_EQ(loadString(testsupport::hex(GetParam().bytes)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Archive, ReadForms,
    ::testing::Values(
        ReadCase{"SingleByte", "03 41 42 43", QStringLiteral("ABC")},
        ReadCase{"SingleByteWindows1252", "04 63 61 66 E9", QString::fromUtf16(u"caf\u00e9")},
        ReadCase{"SingleByteEuroAndQuotes", "03 80 93 94", QString::fromUtf16(u"\u20ac\u201c\u201d")},
        ReadCase{"SingleByteSixteenBitLength", "FF 02 00 61 62", QStringLiteral("ab")},
        ReadCase{"SingleByteThirtyTwoBitLength", "FF FF FF 01 00 00 00 7A", QStringLiteral("z")},
        ReadCase{"WideShort", "FF FE FF 02 41 00 42 00", QStringLiteral("AB")},
        ReadCase{"WideSixteenBit", "FF FE FF FF 01 00 41 00", QStringLiteral("A")},
        ReadCase{"WideThirtyTwoBit", "FF FE FF FF FF FF 01 00 00 00 41 00", QStringLiteral("A")},
        ReadCase{"WideSixtyFourBit", "FF FE FF FF FF FF FF FF FF FF 01 00 00 00 00 00 00 00 41 00",
                 QStringLiteral("A")},
        ReadCase{"WideEmpty", "FF FE FF 00", QString()}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ArchiveString, MalformedLengths)
{
    using Cause = ArchiveException::Cause;
    // 2^31 as a 64-bit length is refused as malformed.
    EXPECT_EQ(loadStringFailure(testsupport::hex("FF FE FF FF FF FF FF FF FF FF 00 00 00 80 00 00 00 00")),
              Cause::BadLength);
    // A length beyond the remaining bytes is refused before anything is allocated for it.
    EXPECT_EQ(loadStringFailure(testsupport::hex("FF FE FF FF FF FF FF FF FF 7F 41 00")), Cause::EndOfFile);
    EXPECT_EQ(loadStringFailure(testsupport::hex("FF FE FF 05 41 00")), Cause::EndOfFile);
    EXPECT_EQ(loadStringFailure(testsupport::hex("FF FE")), Cause::EndOfFile);
    EXPECT_EQ(loadStringFailure(QByteArray()), Cause::EndOfFile);
}

TEST(ArchiveNumbers, LittleEndianAndBitPatterns)
{
    const QByteArray bytes = storing([](Archive& ar) {
        ar.writeInt32(-2);
        ar.writeFloat(1.0f);
        ar.writeDouble(-2.5);
        ar.writeTime(0x0102030405060708);
    });
    EXPECT_EQ(bytes, testsupport::hex("FEFFFFFF 0000803F 00000000000004C0 0A000080 0807060504030201"));
    loading(bytes, [](Archive& ar) {
        EXPECT_EQ(ar.readInt32(), -2);
        EXPECT_EQ(ar.readFloat(), 1.0f);
        EXPECT_EQ(ar.readDouble(), -2.5);
        EXPECT_EQ(ar.readTime(), 0x0102030405060708);
    });
}

TEST(ArchiveNumbers, TimeWithoutMarkerIsSignExtended)
{
    loading(testsupport::hex("FFFFFFFF 05000000"), [](Archive& ar) {
        EXPECT_EQ(ar.readTime(), -1);
        EXPECT_EQ(ar.readTime(), 5);
    });
}

TEST(ArchiveArray, CountsAndEscape)
{
    const QStringList two{QStringLiteral("a"), QString()};
    const QByteArray bytes = storing([&](Archive& ar) { ar.writeStringArray(two); });
    EXPECT_EQ(bytes, testsupport::hex("0200 FFFEFF01 6100 FFFEFF00"));
    loading(bytes, [&](Archive& ar) { EXPECT_EQ(ar.readStringArray(), two); });

    QStringList many(0xFFFF);
    const QByteArray escaped = storing([&](Archive& ar) { ar.writeStringArray(many); });
    EXPECT_EQ(escaped.left(6), testsupport::hex("FFFF FFFF0000"));
    loading(escaped, [&](Archive& ar) { EXPECT_EQ(ar.readStringArray().size(), 0xFFFF); });

    // A count that the remaining bytes cannot hold is refused at once.
    EXPECT_THROW(loading(testsupport::hex("FFFF FFFFFF7F 00"), [](Archive& ar) { ar.readStringArray(); }),
                 ArchiveException);
}

TEST(ArchiveMode, WrongDirectionThrows)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    Archive loadingArchive(&buffer, Archive::Mode::Load);
    EXPECT_THROW(loadingArchive.writeInt32(1), ArchiveException);
    Archive storingArchive(&buffer, Archive::Mode::Store);
    EXPECT_THROW(storingArchive.readInt32(), ArchiveException);
}

} // namespace
