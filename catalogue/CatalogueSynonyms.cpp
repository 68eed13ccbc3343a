#include "catalogue/CatalogueSynonyms.h"

#include "catalogue/Calculators.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace {

constexpr int kMaxId = 49;

// The synonyms are declared with each calculator; the find line ignores case.
const std::array<QStringList, kMaxId + 1>& table()
{
    static const std::array<QStringList, kMaxId + 1> built = [] {
        std::array<QStringList, kMaxId + 1> lists;
        for (const CalculatorDescriptor& row : kCalculators)
            for (const char16_t* word : row.synonyms)
                lists[std::size_t(row.id)].append(QString::fromUtf16(word));
        return lists;
    }();
    return built;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber();
}

// The best match of one query word in one text: it must begin where a word of the text begins.
FindMatch matchIn(const QString& word, const QString& text)
{
    FindMatch best = FindMatch::None;
    for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        if (at > 0 && isWordChar(text[at - 1]) && isWordChar(word[0]))
            continue;
        const qsizetype end = at + word.size();
        if (end == text.size() || !isWordChar(text[end]) || !isWordChar(word.back()))
            return FindMatch::Whole;
        best = FindMatch::Start;
    }
    return best;
}

} // namespace

const QStringList& CatalogueSynonyms(int id)
{
    static const QStringList none;
    return id >= 0 && id <= kMaxId ? table()[std::size_t(id)] : none;
}

std::vector<int> CalculatorsWithSynonym(const QString& word)
{
    const QString wanted = word.trimmed();
    std::vector<int> ids;
    if (wanted.isEmpty())
        return ids;
    for (int id = 0; id <= kMaxId; ++id)
        if (table()[std::size_t(id)].contains(wanted, Qt::CaseInsensitive))
            ids.push_back(id);
    return ids;
}

FindMatch MatchCalculator(const QString& query, const QString& name, const QString& system,
                          const QString& comment, const QStringList& synonyms)
{
    const QStringList words = query.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    FindMatch overall = FindMatch::Whole;
    for (const QString& word : words) {
        FindMatch best = FindMatch::None;
        for (const QString* text : {&name, &system, &comment})
            best = std::max(best, matchIn(word, *text));
        for (const QString& synonym : synonyms)
            best = std::max(best, matchIn(word, synonym));
        if (best == FindMatch::None)
            return FindMatch::None;
        overall = std::min(overall, best);
    }
    // No words at all: everything is listed, nothing stands out.
    return words.isEmpty() ? FindMatch::Start : overall;
}

QString CleanLabel(QString text)
{
    text = text.simplified();
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('?')))
        text.chop(1);
    return text.trimmed();
}

QString NameOf(const QString& label)
{
    static const QRegularExpression separators(QStringLiteral("[\\s_-]+"));
    QString name = CleanLabel(label).toLower();
    name.replace(separators, QStringLiteral("-"));
    return name;
}
