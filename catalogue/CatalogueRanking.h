// Which calculator a clinician means by a word that names several: a weight per synonym, as data
// beside the synonyms. "CrCl" is most often the Cockcroft–Gault estimate, not a 24-hour collection.
#pragma once

#include "catalogue/CatalogueSynonyms.h"

#include <QString>
#include <QStringList>
#include <compare>

// The weight of synonym `word` of calculator `id`: 1 unless the table says more.
int SynonymWeight(int id, const QString& word);

// How well a query names a calculator: the match first, then whether the query is the calculator's
// name or one of its synonyms exactly ("sofa" is SOFA before quick SOFA), then the weight of the
// heaviest synonym it matched as well (1 when it matched only the name, system or comment).
struct FindRank {
    FindMatch match = FindMatch::None;
    bool exact = false;
    int weight = 0;
    auto operator<=>(const FindRank&) const = default;
};
FindRank RankCalculator(int id, const QString& query, const QString& name, const QString& system,
                        const QString& comment);
