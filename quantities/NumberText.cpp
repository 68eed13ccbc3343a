#include "quantities/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

struct Scan {
    bool number = false; // digits were found
    double magnitude = 0.0;
    bool negative = false;
    qsizetype end = 0;   // units taken by the number (leading blanks included)
    qsizetype after = 0; // end of what may follow a number that was cut short: a lone exponent mark
    bool comma = false;  // the decimal separator was a comma
    int fractionDigits = 0;
};

// The longest prefix of the form: blanks, sign, digits [. digits], [e [sign] digits], in ASCII only;
// a comma with a digit on each side stands for the point.
Scan scanNumber(QStringView text)
{
    Scan scan;
    const qsizetype n = text.size();
    auto at = [&](qsizetype k) { return k < n ? text[k] : QChar(); };
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    if (at(i) == u'+' || at(i) == u'-') {
        scan.negative = at(i) == u'-';
        ++i;
    }
    const qsizetype start = i;
    std::uint64_t mantissa = 0; // the digits as one integer while there are at most 15 of them
    int digits = 0;
    while (isDigit(at(i))) {
        mantissa = mantissa * 10 + (at(i).unicode() - u'0');
        ++i;
        if (++digits > 15)
            mantissa = 0;
    }
    const bool commaPoint = at(i) == u',' && digits > 0 && isDigit(at(i + 1));
    if (at(i) == u'.' || commaPoint) {
        scan.comma = commaPoint;
        ++i;
        while (isDigit(at(i))) {
            mantissa = mantissa * 10 + (at(i).unicode() - u'0');
            ++i;
            if (++digits > 15)
                mantissa = 0;
            ++scan.fractionDigits;
        }
    } else if (at(i) == u',' && digits > 0 && i + 1 == n) {
        scan.after = i + 1; // "12," cut before its decimals
    }
    if (digits == 0)
        return {};
    scan.number = true;
    scan.end = i;
    bool negativeExponent = false;
    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype k = i + 1;
        if (at(k) == u'+' || at(k) == u'-') {
            negativeExponent = at(k) == u'-';
            ++k;
        }
        if (isDigit(at(k))) {
            while (isDigit(at(k)))
                ++k;
            scan.end = k;
        } else if (k == n) {
            scan.after = k;
        }
    }
    // At most 15 digits and no exponent: the integer of the digits over an exact power of ten is
    // one correctly rounded division, the value from_chars gives.
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits <= 15 && scan.end == i) {
        scan.magnitude = double(mantissa) / kTens[scan.fractionDigits];
        return scan;
    }
    std::string ascii; // the number without its sign, as from_chars takes it
    for (qsizetype k = start; k < scan.end; ++k) {
        const char16_t u = text[k].unicode();
        if (u == u',' || u == u'.')
            ascii += '.';
        else if (u == u'e' || u == u'E')
            ascii += 'e';
        else if (u != u'+')
            ascii += char(u);
    }
    // from_chars is correctly rounded and locale-free.
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), scan.magnitude,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Only the exponent can leave the range: too small gives 0, too large infinity, as the C
        // conversion does.
        scan.magnitude = negativeExponent ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        return {};
    }
    return scan;
}

qsizetype skipBlanks(QStringView text, qsizetype from)
{
    while (from < text.size() && isBlank(text[from]))
        ++from;
    return from;
}

float valueOf(const Scan& scan)
{
    return static_cast<float>(scan.negative ? -scan.magnitude : scan.magnitude);
}

} // namespace

float TextToFloat(QStringView text)
{
    const QStringView field = text.left(kFieldReadLength);
    const Scan scan = scanNumber(field);
    if (!scan.number)
        return 0.0f;
    if (skipBlanks(field, scan.end) == field.size())
        return valueOf(scan);
    // A field of 19 units may be a longer plain number cut inside its exponent or its decimal comma.
    if (field.size() == kFieldReadLength && scan.after == field.size())
        return valueOf(scan);
    return 0.0f;
}

NumberReading ReadNumberText(QStringView text)
{
    NumberReading reading;
    const Scan scan = scanNumber(text);
    const qsizetype rest = skipBlanks(text, scan.end);
    if (!scan.number) {
        reading.shape = skipBlanks(text, 0) == text.size() ? TextShape::Empty : TextShape::NotANumber;
        return reading;
    }
    if (rest < text.size()) {
        reading.shape = TextShape::NotANumber;
        reading.numberPart = text.left(scan.end).trimmed().toString();
        reading.rest = text.mid(rest).trimmed().toString();
        return reading;
    }
    reading.shape = TextShape::Plain;
    // A text no longer than the box reads is the box's text: the scan is TextToFloat's own.
    reading.value = text.size() <= kFieldReadLength ? valueOf(scan) : TextToFloat(text);
    // Where the window's own separator is the comma, "1,500" can only mean 1.5.
    reading.commaCouldGroupThousands =
        scan.comma && scan.fractionDigits == 3 && DisplayDecimalPoint() == QLatin1Char('.');
    reading.tooLarge = std::isinf(reading.value);
    return reading;
}

namespace {

// Other spellings of the unit names of the lists, as lab reports and notes write them.
struct Spelling {
    const char* unit;
    const char* other;
};
constexpr Spelling kSpellings[] = {
    {"inchs", "in"},  {"inchs", "inch"},        {"inchs", "inches"},  {"feet", "ft"},  {"feet", "foot"},
    {"lb", "lbs"},    {"meters", "m"},          {"meters", "metres"}, {"m", "metres"}, {"m", "meters"},
    {"hours", "h"},   {"hours", "hr"},          {"hours", "hrs"},     {"years", "y"},  {"years", "yr"},
    {"years", "yrs"}, {"mmhg", "mm hg"},        {"s", "sec"},         {"ms", "msec"},  {"c/mm3", "/mm3"},
    {"c/mm3", "/ul"}, {"mosm/kg", "mosmol/kg"},
};

} // namespace

bool NamesUnit(QStringView typed, QStringView unit)
{
    const auto normal = [](QStringView text) {
        QString out;
        for (const QChar c : text) {
            if (c.isSpace())
                continue;
            if (c == QChar(0x00B5) || c == QChar(0x03BC))
                out += QLatin1Char('u');
            else if (c == QChar(0x00B2))
                out += QLatin1Char('2');
            else
                out += c.toLower();
        }
        return out;
    };
    const QString a = normal(typed);
    if (a.isEmpty())
        return false;
    const QString b = normal(unit);
    if (a == b)
        return true;
    for (const Spelling& spelling : kSpellings)
        if (b == normal(QString::fromLatin1(spelling.unit)) &&
            a == normal(QString::fromLatin1(spelling.other)))
            return true;
    return false;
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

namespace {
QChar& displayPoint()
{
    static QChar point = QLatin1Char('.');
    return point;
}
} // namespace

void SetDisplayDecimalPoint(QChar point)
{
    displayPoint() = point;
}

QChar DisplayDecimalPoint()
{
    return displayPoint();
}

QString DisplayNumbers(const QString& text)
{
    const QChar point = displayPoint();
    if (point == QLatin1Char('.'))
        return text;
    QString shown = text;
    bool quoted = false;
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown[i];
        if (c == QChar(0x201C))
            quoted = true;
        else if (c == QChar(0x201D))
            quoted = false;
        else if (!quoted && c == QLatin1Char('.') && i > 0 && i + 1 < shown.size() && isDigit(shown[i - 1]) &&
                 isDigit(shown[i + 1]))
            shown[i] = point;
    }
    return shown;
}
