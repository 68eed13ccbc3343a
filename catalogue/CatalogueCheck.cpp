/*
 * Scans the texts of a catalogue one UTF-16 code unit at a time and compares each slot's picture
 * numbers with the ones on offer. The report and the blanking share one classifier, oddAt, so a
 * text returned by WithoutTextProblems gives an empty TextProblem. FindUnwrittenValues changes
 * nothing: it lists its findings in slot order, and within a slot the texts come before the icon
 * and the background.
 */
#include "catalogue/CatalogueCheck.h"

#include "catalogue/EntryPictures.h"
#include "catalogue/QuorvaneDoc.h"

#include <QSet>
#include <QStringList>

namespace catalogue {

namespace {

enum class Odd { No, Control, Half };

// What the code unit at `i` is; a whole pair of halves moves `i` past its second half.
Odd oddAt(const QString& text, qsizetype& i)
{
    const char16_t c = text[i].unicode();
    // For U+1F600, stored as D83D DE00, `i` ends on DE00 and the caller's own ++i steps past it.
    // Without the move, DE00 would be looked at alone and counted as a half.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
        ++i;
        return Odd::No;
    }
    if (QChar::isSurrogate(c))
        return Odd::Half;
    // Tab and line breaks lie below 0x20, so they count as controls too; so do the noncharacters
    // U+FFFE and U+FFFF.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF ? Odd::Control : Odd::No;
}

} // namespace

QString WithoutTextProblems(QString text)
{
    // One unit becomes one blank, so the length and the positions of all other units stay as they
    // were.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = i;
        if (oddAt(text, i) != Odd::No)
            text[at] = QLatin1Char(' ');
    }
    return text;
}

QString TextProblem(const QString& text)
{
    int controls = 0;
    int halves = 0;
    QString first;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = i;
        const Odd odd = oddAt(text, i);
        if (odd == Odd::No)
            continue;
        (odd == Odd::Half ? halves : controls) += 1;
        // Set once, at the first finding of either kind. A unit of value 7 at index 3 gives
        // "U+0007 at position 3"; positions count code units from 0.
        if (first.isEmpty())
            first = QStringLiteral("U+%1 at position %2")
                        .arg(QString::number(uint(text[at].unicode()), 16)
                                 .toUpper()
                                 .rightJustified(4, QLatin1Char('0')),
                             QString::number(at));
    }
    if (controls == 0 && halves == 0)
        return {};
    QStringList parts;
    if (controls > 0)
        parts << QStringLiteral("%1 control character%2")
                     .arg(QString::number(controls), controls > 1 ? QStringLiteral("s") : QString());
    if (halves > 0)
        parts << QStringLiteral("%1 unpaired surrogate%2")
                     .arg(QString::number(halves), halves > 1 ? QStringLiteral("s") : QString());
    return QStringLiteral("holds %1, the first %2").arg(parts.join(QStringLiteral(" and ")), first);
}

std::vector<UnwrittenValue> FindUnwrittenValues(const CQuorvaneDoc& doc)
{
    QSet<int> icons;
    for (int i = 0; i < pictures::kOfferedIcons; ++i)
        icons.insert(i);
    const auto& offered = pictures::kBackgrounds;
    QSet<int> backgrounds{0};
    for (int n : offered)
        backgrounds.insert(n);
    // A new document's own numbers count as offered, including those of slots that get no
    // calculator. RepairUnwrittenValues relies on this: the defaults it puts back are not reported
    // again.
    CQuorvaneDoc defaults;
    defaults.OnNewDocument();
    for (const dlgPref& e : defaults.entries) {
        icons.insert(e.iconIndex);
        backgrounds.insert(e.backgroundId);
    }

    std::vector<UnwrittenValue> out;
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k) {
        const dlgPref& e = doc.entry(k);
        for (const dlgPref::Field& f : dlgPref::Fields()) {
            const QString problem = f.kind == dlgPref::Field::Kind::Text ? TextProblem(e.*f.text) : QString();
            if (!problem.isEmpty())
                out.push_back({k, f.name, problem});
        }
        if (!icons.contains(e.iconIndex))
            out.push_back(
                {k, "iconIndex",
                 QStringLiteral("%1 is not a picture the program offers (0 to %2)")
                     .arg(QString::number(e.iconIndex), QString::number(pictures::kOfferedIcons - 1))});
        // The message gives the first and last number as a range, which is true while kBackgrounds
        // stays ascending and without gaps, as 139 to 145 is.
        if (!backgrounds.contains(e.backgroundId))
            out.push_back({k, "backgroundId",
                           QStringLiteral("%1 is not a background the program offers (%2 to %3)")
                               .arg(QString::number(e.backgroundId), QString::number(offered.front()),
                                    QString::number(offered.back()))});
    }
    return out;
}

} // namespace catalogue
