/*
 * Looks up display strings through Qt's translator. The number-aware and template lookups both end
 * in the plain one, and result strings reach it only when they hold a letter. Translations are
 * keyed by what is left once numbers or a leading plus are taken out.
 */
#include "platform/core/DisplayText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace display {

QString text(const char* context, const QString& source)
{
    if (source.trimmed().isEmpty())
        return source;
    const QByteArray utf8 = source.toUtf8();
    return QCoreApplication::translate(context, utf8.constData());
}

QString textWithNumbers(const char* context, const QString& source)
{
    static const QRegularExpression number(QStringLiteral("(?<![\\w.])\\d+(?:\\.\\d+)?(?![\\w])"));
    QString pattern;
    QStringList numbers;
    qsizetype from = 0;
    // Each number becomes its 1-based placeholder, and `from` marks where the uncopied part
    // starts: "24.0 to 28.0" gives the pattern "%1 to %2".
    for (const QRegularExpressionMatch& m : number.globalMatch(source)) {
        numbers << m.captured();
        pattern +=
            source.mid(from, m.capturedStart() - from) + QLatin1Char('%') + QString::number(numbers.size());
        from = m.capturedEnd();
    }
    // With ten or more numbers the source is looked up whole, so placeholders stay single digits.
    if (numbers.isEmpty() || numbers.size() > 9)
        return text(context, source);
    pattern += source.mid(from);
    QString shown = text(context, pattern);
    // Put back from the highest argument down, so that %1 never eats the start of %12.
    for (qsizetype k = numbers.size(); k >= 1; --k)
        shown.replace(QLatin1Char('%') + QString::number(k), numbers[k - 1]);
    return shown;
}

QString resultText(const QString& source)
{
    const bool words = std::any_of(source.begin(), source.end(), [](QChar c) { return c.isLetter(); });
    return words ? textWithNumbers(kCategory, source) : source;
}

QString templateText(const QString& source)
{
    if (source.startsWith(QLatin1Char('-')))
        return source;
    if (source.startsWith(QLatin1Char('+')))
        return QLatin1Char('+') + text(kTemplate, source.mid(1));
    return text(kTemplate, source);
}

} // namespace display
