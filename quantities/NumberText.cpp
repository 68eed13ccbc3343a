#include "quantities/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

namespace {

struct Scan {
    float value = 0.0f;
    std::size_t end = 0; // bytes of the field taken by the number; 0 when there is none
    bool comma = false;  // the decimal separator was a comma
    std::size_t fractionDigits = 0;
};

// The longest prefix of the form: blanks, sign, digits [. digits], [e [sign] digits]; a comma with a
// digit on each side stands for the point.
Scan scanNumber(QStringView text)
{
    const QStringView field = text.left(kFieldReadLength);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(field.size()));
    for (QChar c : field)
        bytes.push_back(static_cast<char>(c.unicode() & 0xFF));

    Scan scan;
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto at = [&](std::size_t k) { return k < n ? static_cast<unsigned char>(bytes[k]) : 0u; };
    while (i < n && isSpace(at(i)))
        ++i;
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') {
        negative = at(i) == '-';
        ++i;
    }
    const std::size_t numberStart = i;
    std::size_t digits = 0;
    while (isDigit(at(i))) {
        ++i;
        ++digits;
    }
    if (at(i) == ',' && digits > 0 && isDigit(at(i + 1))) {
        bytes[i] = '.';
        scan.comma = true;
    }
    if (at(i) == '.') {
        ++i;
        while (isDigit(at(i))) {
            ++i;
            ++digits;
            ++scan.fractionDigits;
        }
    }
    if (digits == 0)
        return {};
    std::size_t end = i;
    bool negativeExponent = false;
    if (at(i) == 'e' || at(i) == 'E') {
        std::size_t k = i + 1;
        if (at(k) == '+' || at(k) == '-') {
            negativeExponent = at(k) == '-';
            ++k;
        }
        if (isDigit(at(k))) {
            while (isDigit(at(k)))
                ++k;
            end = k;
        }
    }

    // from_chars takes no leading sign and is correctly rounded and locale-free.
    double magnitude = 0.0;
    const auto result = std::from_chars(bytes.data() + numberStart, bytes.data() + end, magnitude,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Within 19 characters only the exponent can leave the range: too small gives 0, too large
        // infinity, as the C conversion does.
        magnitude = negativeExponent ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        return {};
    }
    scan.value = static_cast<float>(negative ? -magnitude : magnitude);
    scan.end = end;
    return scan;
}

bool isBlank(QChar c)
{
    return c.unicode() < 0x100 && isSpace(static_cast<unsigned char>(c.unicode()));
}

} // namespace

float TextToFloat(QStringView text)
{
    return scanNumber(text).value;
}

NumberReading ReadNumberText(QStringView text)
{
    NumberReading reading;
    const Scan scan = scanNumber(text);
    reading.value = scan.value;
    qsizetype rest = qsizetype(scan.end);
    while (rest < text.size() && isBlank(text[rest]))
        ++rest;
    if (scan.end == 0)
        reading.shape = rest == text.size() ? TextShape::Empty : TextShape::NotANumber;
    else
        reading.shape = rest == text.size() ? TextShape::Plain : TextShape::Partial;
    reading.commaCouldGroupThousands = scan.comma && scan.fractionDigits == 3;
    return reading;
}

QString ShortNumber(float value)
{
    return QString::number(static_cast<double>(value), 'g', 7);
}

QString FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return QStringLiteral("N/A");
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return QStringLiteral("N/A");
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString FormatResult(float value, ResultFormat format)
{
    const double v = static_cast<double>(value);
    if (!std::isfinite(v))
        return QStringLiteral("N/A");
    switch (format) {
    case ResultFormat::Fixed0:
        return FormatFixed(v, 0);
    case ResultFormat::Fixed0Blank:
        return FormatFixed(v, 0) + QLatin1Char(' ');
    case ResultFormat::Fixed1:
        return FormatFixed(v, 1);
    case ResultFormat::Fixed1Blank:
        return FormatFixed(v, 1) + QLatin1Char(' ');
    case ResultFormat::Fixed2:
        return FormatFixed(v, 2);
    case ResultFormat::Fixed2Blank:
        return FormatFixed(v, 2) + QLatin1Char(' ');
    }
    return QStringLiteral("N/A");
}

QString FormatInt(long long value)
{
    return QString::number(value);
}
