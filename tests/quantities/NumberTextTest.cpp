#include "quantities/NumberText.h"

#include "tests/common/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* label;
    QString text;
    float expected;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c)
{
    return os << c.label;
}

class TextToFloatTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToFloatTable, Converts)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(TextToFloat(c.text)), std::bit_cast<std::uint32_t>(c.expected))
        << TextToFloat(c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, TextToFloatTable,
    ::testing::Values(
        TextCase{"Empty", QString(), 0.0f}, TextCase{"Letters", QStringLiteral("abc"), 0.0f},
        TextCase{"TrailingLettersAreNoNumber", QStringLiteral("12abc"), 0.0f},
        TextCase{"DecimalComma", QStringLiteral("1,5"), 1.5f},
        TextCase{"DecimalCommaNegative", QStringLiteral("-0,25"), -0.25f},
        TextCase{"CommaWithoutDigitAfterIsNoNumber", QStringLiteral("1,"), 0.0f},
        TextCase{"CommaWithoutDigitBeforeIsNoNumber", QStringLiteral(",5"), 0.0f},
        TextCase{"SecondSeparatorIsNoNumber", QStringLiteral("1,5,3"), 0.0f},
        TextCase{"PointAfterCommaIsNoNumber", QStringLiteral("1,5.3"), 0.0f},
        TextCase{"LeadingBlank", QStringLiteral(" 7"), 7.0f},
        TextCase{"LeadingTabAndNewline", QStringLiteral("\t\n8"), 8.0f},
        TextCase{"NoLeadingDigit", QStringLiteral(".5"), 0.5f},
        TextCase{"TrailingPoint", QStringLiteral("3."), 3.0f},
        TextCase{"Exponent", QStringLiteral("1e3"), 1000.0f},
        TextCase{"NegativeExponent", QStringLiteral("25E-1"), 2.5f},
        TextCase{"ExponentWithoutDigitsIsNoNumber", QStringLiteral("2e"), 0.0f},
        TextCase{"ExponentSignWithoutDigitsIsNoNumber", QStringLiteral("1e+"), 0.0f},
        TextCase{"Minus", QStringLiteral("-3"), -3.0f}, TextCase{"Plus", QStringLiteral("+2.5"), 2.5f},
        TextCase{"TwoPointsAreNoNumber", QStringLiteral("1.2.3"), 0.0f},
        TextCase{"SignOnly", QStringLiteral("-"), 0.0f}, TextCase{"PointOnly", QStringLiteral("."), 0.0f},
        TextCase{"DoubleDot", QStringLiteral(".."), 0.0f},
        TextCase{"ZeroPointZero", QStringLiteral("0.0"), 0.0f},
        TextCase{"InfinityIsNotANumber", QStringLiteral("inf"), 0.0f},
        TextCase{"NanIsNotANumber", QStringLiteral("nan"), 0.0f},
        TextCase{"HexIsNotANumber", QStringLiteral("0x1A"), 0.0f},
        TextCase{"RoundsThroughDouble", QStringLiteral("0.1"), 0.1f},
        TextCase{"Overflow", QStringLiteral("1e999"), INFINITY},
        TextCase{"FloatOverflow", QStringLiteral("1e39"), INFINITY},
        TextCase{"Underflow", QStringLiteral("1e-999"), 0.0f},
        TextCase{"OnlyNineteenUnits", QStringLiteral("1234567890123456789012345"), 1234567890123456789.0f},
        TextCase{"CutInsideExponent", QStringLiteral("000000000000000001e5"), 1.0f},
        // Only ASCII makes a number: no character is narrowed to its low byte, none is dropped.
        TextCase{"ArabicIndicDigitsAreNoNumber", QString::fromUtf16(u"\u0661\u0662"), 0.0f},
        TextCase{"ArabicIndicFiveIsNoExponent", QString::fromUtf16(u"1\u06653"), 0.0f},
        TextCase{"HighCharacterIsNoDigit", QString::fromUtf16(u"\u0131\u0132"), 0.0f},
        TextCase{"CyrillicBeIsNoComma", QString::fromUtf16(u"1\u04315"), 0.0f},
        TextCase{"CyrillicIeIsNoDigit", QString::fromUtf16(u"7\u0435"), 0.0f},
        TextCase{"PerMilleIsNoDigit", QString::fromUtf16(u"7\u2030"), 0.0f},
        TextCase{"LetterOIsNoZero", QStringLiteral("7O"), 0.0f},
        TextCase{"CombiningStrokeIsNotDropped", QString::fromUtf16(u"7\u03360"), 0.0f},
        TextCase{"RightToLeftMarkIsNotDropped", QString::fromUtf16(u"\u200F70"), 0.0f},
        TextCase{"NoBreakSpaceIsNoBlank", QString::fromUtf16(u"70\u00A0"), 0.0f}),
    [](const auto& info) { return std::string(info.param.label); });

struct ShapeCase {
    const char* label;
    QString text;
    TextShape shape;
    float value;
    bool commaCouldGroupThousands = false;
};

std::ostream& operator<<(std::ostream& os, const ShapeCase& c)
{
    return os << c.label;
}

class ReadNumberTextTable : public ::testing::TestWithParam<ShapeCase> {};

// Whether the whole text was the number decides whether a form says how it read it.
TEST_P(ReadNumberTextTable, SaysWhetherTheTextWasAllNumber)
{
    const ShapeCase& c = GetParam();
    const NumberReading reading = ReadNumberText(c.text);
    EXPECT_EQ(int(reading.shape), int(c.shape));
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.value, TextToFloat(c.text)) << "the same value a field read gives";
    EXPECT_EQ(reading.commaCouldGroupThousands, c.commaCouldGroupThousands);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadNumberTextTable,
    ::testing::Values(
        ShapeCase{"Empty", QString(), TextShape::Empty, 0.0f},
        ShapeCase{"Blanks", QStringLiteral("  "), TextShape::Empty, 0.0f},
        ShapeCase{"Plain", QStringLiteral("70"), TextShape::Plain, 70.0f},
        ShapeCase{"BlanksAround", QStringLiteral(" 7.5 "), TextShape::Plain, 7.5f},
        ShapeCase{"Exponent", QStringLiteral("1e3"), TextShape::Plain, 1000.0f},
        ShapeCase{"DecimalComma", QStringLiteral("1,5"), TextShape::Plain, 1.5f},
        ShapeCase{"CommaBeforeThreeDigits", QStringLiteral("1,500"), TextShape::Plain, 1.5f, true},
        ShapeCase{"Letters", QStringLiteral("abc"), TextShape::NotANumber, 0.0f},
        ShapeCase{"PointOnly", QStringLiteral("."), TextShape::NotANumber, 0.0f},
        ShapeCase{"TrailingLetters", QStringLiteral("12abc"), TextShape::NotANumber, 0.0f},
        ShapeCase{"TrailingUnit", QStringLiteral("5 kg"), TextShape::NotANumber, 0.0f},
        ShapeCase{"TwoPoints", QStringLiteral("1.2.3"), TextShape::NotANumber, 0.0f},
        ShapeCase{"TwoCommas", QStringLiteral("1,5,3"), TextShape::NotANumber, 0.0f},
        // A plain number longer than the field keeps the field's value.
        ShapeCase{"PastNineteenCharacters", QStringLiteral("12345678901234567890"), TextShape::Plain,
                  1234567890123456789.0f},
        ShapeCase{"CutInsideTheExponent", QStringLiteral("000000000000000001e5"), TextShape::Plain, 1.0f}),
    [](const auto& info) { return std::string(info.param.label); });

struct RestCase {
    const char* label;
    QString text;
    const char* number; // the number part a form can keep
    const char* rest;   // what followed it
};

std::ostream& operator<<(std::ostream& os, const RestCase& c)
{
    return os << c.label;
}

class NumberAndRest : public ::testing::TestWithParam<RestCase> {};

// A number followed by more is refused, but a form can take the rest for a unit of its own.
TEST_P(NumberAndRest, SplitsTheNumberFromWhatFollows)
{
    const RestCase& c = GetParam();
    const NumberReading reading = ReadNumberText(c.text);
    EXPECT_EQ(int(reading.shape), int(TextShape::NotANumber));
    EXPECT_EQ(reading.value, 0.0f);
    EXPECT_EQ(reading.numberPart, QString::fromUtf8(c.number));
    EXPECT_EQ(reading.rest, QString::fromUtf8(c.rest));
}

INSTANTIATE_TEST_SUITE_P(
    Rests, NumberAndRest,
    ::testing::Values(RestCase{"LabValue", QStringLiteral(" 1.1 mg/dL "), "1.1", "mg/dL"},
                      RestCase{"NoBlank", QStringLiteral("70kg"), "70", "kg"},
                      RestCase{"DecimalComma", QStringLiteral("1,1 mmol/l"), "1,1", "mmol/l"},
                      RestCase{"SecondPoint", QStringLiteral("1.2.3"), "1.2", ".3"},
                      RestCase{"LoneExponent", QStringLiteral("1e+"), "1", "e+"},
                      RestCase{"Cyrillic", QString::fromUtf16(u"1\u04315"), "1", "\u04315"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReadNumberText, ValuesPastTheArithmeticAreSaid)
{
    for (const char* text : {"1e39", "1e309", "-1e39", "1e999"}) {
        const NumberReading reading = ReadNumberText(QString::fromLatin1(text));
        EXPECT_EQ(int(reading.shape), int(TextShape::Plain)) << text;
        EXPECT_TRUE(reading.tooLarge) << text;
    }
    EXPECT_FALSE(ReadNumberText(QStringLiteral("3.4e38")).tooLarge);
    EXPECT_FALSE(ReadNumberText(QStringLiteral("1e-999")).tooLarge) << "too small is 0, and says so as 0";
}

struct UnitNameCase {
    const char16_t* typed;
    const char* unit;
    bool names;
};

TEST(NamesUnit, CaseMicroSignAndOtherSpellingsDoNotMatter)
{
    const UnitNameCase cases[] = {
        {u"mg/dL", "mg/dl", true},
        {u"\u00B5mol/L", "umol/l", true},
        {u"\u03BCmol/l", "umol/l", true},
        {u" KG ", "kg", true},
        {u"m\u00B2", "m2", true},
        {u"mg/d", "mg/dl", false},
        {u"mmol", "mmol/l", false},
        {u"", "kg", false},
        {u"\u043A\u0433", "kg", false},
        // The usual other spellings, and none that names another unit.
        {u"in", "inchs", true},
        {u"ft", "feet", true},
        {u"lbs", "lb", true},
        {u"metres", "m", true},
        {u"m", "meters", true},
        {u"m", "cm", false},
        {u"in", "feet", false},
        {u"h", "hours", true},
        {u"mm Hg", "mmHg", true},
        {u"y", "years", true},
    };
    for (const UnitNameCase& c : cases)
        EXPECT_EQ(NamesUnit(QString::fromUtf16(c.typed), QString::fromLatin1(c.unit)), c.names)
            << QString::fromUtf16(c.typed).toStdString() << " / " << c.unit;
}

TEST(ShortNumber, PrintsAFloatAsAMessageShowsIt)
{
    EXPECT_EQ(ShortNumber(1.5f), QStringLiteral("1.5"));
    EXPECT_EQ(ShortNumber(12.0f), QStringLiteral("12"));
    EXPECT_EQ(ShortNumber(1234567890123456789.0f), QStringLiteral("1.234568e+18"));
}

struct FormatCase {
    const char* label;
    float value;
    ResultFormat format;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c)
{
    return os << c.label;
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, Formats)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatResult(c.value, c.format), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FormatTable,
    ::testing::Values(FormatCase{"Whole", 86.1f, ResultFormat::Fixed0, "86"},
                      FormatCase{"WholeBlank", 86.1f, ResultFormat::Fixed0Blank, "86 "},
                      FormatCase{"OneDecimalNegative", -0.5f, ResultFormat::Fixed1, "-0.5"},
                      FormatCase{"OneDecimal", 22.857143f, ResultFormat::Fixed1, "22.9"},
                      FormatCase{"OneDecimalBlank", 10.04f, ResultFormat::Fixed1Blank, "10.0 "},
                      FormatCase{"TwoDecimals", 1.8459f, ResultFormat::Fixed2, "1.85"},
                      FormatCase{"TwoDecimalsBlank", 2.0f, ResultFormat::Fixed2Blank, "2.00 "},
                      FormatCase{"NoGrouping", 1234567.0f, ResultFormat::Fixed0, "1234567"},
                      FormatCase{"Large", 1e30f, ResultFormat::Fixed0, "1000000015047466219876688855040"},
                      FormatCase{"Infinity", INFINITY, ResultFormat::Fixed0Blank, "N/A"},
                      FormatCase{"NegativeInfinity", -INFINITY, ResultFormat::Fixed1, "N/A"},
                      FormatCase{"Undefined", NAN, ResultFormat::Fixed2, "N/A"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FormatFixed, RoundsTheWidenedFloat)
{
    // 0.125 is exact in binary; 2.675f is slightly below 2.675.
    EXPECT_EQ(FormatFixed(2.675f, 2), QStringLiteral("2.67"));
    EXPECT_EQ(FormatFixed(0.5, 0), QStringLiteral("0"));
    EXPECT_EQ(FormatFixed(1.5, 0), QStringLiteral("2"));
}

// A comma-decimal locale: the system's, or where it is not generated, one made for this test alone
// with localedef into `dir` (glibc then reads it from LOCPATH). Empty when neither works.
std::string commaDecimalLocale(const QTemporaryDir& dir)
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
        return "de_DE.UTF-8";
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty() || !dir.isValid())
        return {};
    QProcess make;
    // Exit code 1 only warns (as for a charmap's unused characters); the files tell.
    make.start(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), dir.filePath(QStringLiteral("de_DE.UTF-8"))});
    if (!make.waitForFinished(120000) ||
        !QFile::exists(dir.filePath(QStringLiteral("de_DE.UTF-8/LC_NUMERIC"))))
        return {};
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    return std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8 (made by localedef)" : std::string();
}

// QApplication sets the process locale from the environment: a German user must still get ".".
TEST(Locale, CommaDecimalLocaleChangesNothing)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const QByteArray previousPath = qgetenv("LOCPATH");
    const bool hadPath = qEnvironmentVariableIsSet("LOCPATH");
    QTemporaryDir dir;
    const std::string locale = commaDecimalLocale(dir);
    const auto restore = qScopeGuard([&] {
        if (hadPath)
            qputenv("LOCPATH", previousPath);
        else
            qunsetenv("LOCPATH");
        std::setlocale(LC_ALL, previous.c_str());
    });
    QUORVANE_SKIP_WITHOUT(!locale.empty(), "no de_DE.UTF-8 locale, and localedef could not make one (the "
                                           "locales package has its sources)");
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << locale << " is not comma-decimal, so this test proves nothing";

    EXPECT_EQ(TextToFloat(QStringLiteral("1.5")), 1.5f);
    EXPECT_EQ(TextToFloat(QStringLiteral("1,5")), 1.5f);
    EXPECT_EQ(FormatResult(1.5f, ResultFormat::Fixed1), QStringLiteral("1.5"));
    EXPECT_EQ(FormatResult(1234.25f, ResultFormat::Fixed2Blank), QStringLiteral("1234.25 "));
}

} // namespace

// The window's decimal comma: every point between digits, never one inside quotation marks (what the
// user typed) or one that ends a sentence; the "1,500" question is only asked where "." is the point.
TEST(DisplayNumbers, WriteTheWindowsDecimalSeparator)
{
    EXPECT_EQ(DisplayNumbers(QStringLiteral("23.0")), QStringLiteral("23.0"));
    SetDisplayDecimalPoint(QLatin1Char(','));
    const auto restore = qScopeGuard([] { SetDisplayDecimalPoint(QLatin1Char('.')); });
    const struct {
        const char* in;
        const char* out;
    } rows[] = {
        {"23.0", "23,0"},
        {"Normal (18.5\xE2\x80\x93"
         "24.9)",
         "Normal (18,5\xE2\x80\x93"
         "24,9)"},
        {"Weight: \xE2\x80\x9C"
         "1.2.3\xE2\x80\x9D is not a number. Age 7.5 years.",
         "Weight: \xE2\x80\x9C"
         "1.2.3\xE2\x80\x9D is not a number. Age 7,5 years."},
        {"Ends at 5. Next", "Ends at 5. Next"},
        {"ml/min/1.73m2", "ml/min/1,73m2"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DisplayNumbers(QString::fromUtf8(row.in)), QString::fromUtf8(row.out)) << row.in;
    EXPECT_FALSE(ReadNumberText(u"1,500").commaCouldGroupThousands);
    SetDisplayDecimalPoint(QLatin1Char('.'));
    EXPECT_TRUE(ReadNumberText(u"1,500").commaCouldGroupThousands);
}
