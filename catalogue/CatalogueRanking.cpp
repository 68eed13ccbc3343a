#include "catalogue/CatalogueRanking.h"

#include <algorithm>

namespace {

struct Weight {
    int id;
    const char16_t* word;
    int weight;
};

// Only where a word names more than one calculator and one of them is what is meant far more often.
constexpr Weight kWeights[] = {
    {2, u"CrCl", 3}, // Cockcroft–Gault before the measured clearance (12)
    {25, u"QT", 3},  // the four formulas before the single Bazett form (19)
    {25, u"QTc", 3},  {25, u"HR", 3},
    {15, u"ACR", 3},  // the microalbuminuria form before CKD-EPI's ACR box (23)
    {23, u"eGFR", 3}, // CKD-EPI 2021, KDIGO's equation, before EKFC (46) and the children's (47)
};

} // namespace

int SynonymWeight(int id, const QString& word)
{
    for (const Weight& w : kWeights)
        if (w.id == id && word.compare(QString::fromUtf16(w.word), Qt::CaseInsensitive) == 0)
            return w.weight;
    return 1;
}

FindRank RankCalculator(int id, const QString& query, const QString& name, const QString& system,
                        const QString& comment)
{
    const QStringList& synonyms = CatalogueSynonyms(id);
    const FindMatch match = MatchCalculator(query, name, system, comment, synonyms);
    if (match == FindMatch::None)
        return {};
    int weight = 1;
    // A synonym counts when the query names it alone, as well as the whole query matches.
    for (const QString& synonym : synonyms)
        if (MatchCalculator(query, QString(), QString(), QString(), {synonym}) == match)
            weight = std::max(weight, SynonymWeight(id, synonym));
    const QString whole = query.simplified();
    const bool exact = whole.compare(name.simplified(), Qt::CaseInsensitive) == 0 ||
                       std::any_of(synonyms.begin(), synonyms.end(), [&whole](const QString& synonym) {
                           return whole.compare(synonym, Qt::CaseInsensitive) == 0;
                       });
    return {match, exact, weight};
}
