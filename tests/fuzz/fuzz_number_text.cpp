// Typed text from arbitrary UTF-16: the conversion never fails, formatting any float works, and a text
// the reader calls a plain number holds nothing but ASCII digits, signs, a point or comma, an
// exponent mark and blanks.
#include "quantities/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool numberCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.' || u == u',' || u == u'e' ||
           u == u'E' || u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}

bool onlyNumberCharacters(QStringView text)
{
    for (const QChar c : text)
        if (!numberCharacter(c))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);
    const float v = TextToFloat(text);
    for (auto format : {ResultFormat::Fixed0, ResultFormat::Fixed1Blank, ResultFormat::Fixed2})
        (void)FormatResult(v, format);

    const NumberReading reading = ReadNumberText(text);
    if (reading.shape == TextShape::Plain && !onlyNumberCharacters(text))
        std::abort();
    // A field read that gives a number read only number characters.
    if (v != 0.0f && !onlyNumberCharacters(QStringView(text).left(kFieldReadLength)))
        std::abort();
    if (reading.shape != TextShape::Plain && reading.value != 0.0f)
        std::abort();
    return 0;
}
