// Other names a clinician types for a calculator: abbreviations, eponyms, the words of a report.
// Keyed by catalogue id, so an entry the user renamed is still found by them. The find line of the
// list and quorvane-cli's named calculators both read this one table.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The synonyms of calculator `id`; empty for an id without any.
const QStringList& CatalogueSynonyms(int id);

// The ids whose synonyms include `word` exactly (case and surrounding blanks ignored), in id order:
// "bmi" gives {0}, "mdrd" gives {17, 18}.
std::vector<int> CalculatorsWithSynonym(const QString& word);

// How well the words of `query` name a calculator with these texts. Every blank-separated word of
// the query must start a word of the name, system, comment or a synonym ("bod" matches "Ideal Body
// Weight"); a synonym or word matched whole ranks above one matched only by its start, so "ag"
// finds the anion gaps before "Age Calculator".
enum class FindMatch { None, Start, Whole };
FindMatch MatchCalculator(const QString& query, const QString& name, const QString& system,
                          const QString& comment, const QStringList& synonyms);

// A painted label as words: no leading "+", no trailing colon or question mark, blanks simplified.
QString CleanLabel(QString text);
// A label as a script writes it: lower case, no colon, blanks as dashes ("plasma-creatinine").
// Dashes, underscores and blanks are the same in a name.
QString NameOf(const QString& label);
