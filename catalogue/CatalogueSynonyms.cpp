#include "catalogue/CatalogueSynonyms.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

struct Row {
    int id;
    std::initializer_list<const char16_t*> words;
};

// One row per calculator, by catalogue id. Short aliases as they are written on a ward (the find
// line ignores case), then eponyms and the words of the question being asked.
constexpr Row kRows[] = {
    {0, {u"BMI", u"Quetelet index", u"obesity"}},
    {1, {u"BSA", u"Mosteller", u"Du Bois", u"DuBois", u"Haycock"}},
    {2, {u"CrCl", u"Cockcroft-Gault", u"CG", u"creatinine clearance", u"renal function", u"drug dosing"}},
    {3, {u"ANC", u"neutrophils", u"neutropenia"}},
    {4, {u"UAG", u"AG", u"urine anion gap", u"urine net charge"}},
    {5, {u"AG", u"SAG", u"anion gap", u"metabolic acidosis"}},
    {6, {u"A-a", u"Aa", u"A-a gradient", u"AaDO2", u"oxygen gradient", u"alveolar gas equation"}},
    {7, {u"BEE", u"Harris-Benedict", u"energy", u"calories"}},
    {8, {u"Ca", u"albumin-corrected calcium", u"hypocalcaemia", u"hypocalcemia"}},
    {9, {u"Na", u"pseudohyponatraemia", u"pseudohyponatremia", u"hyperproteinaemia"}},
    {10, {u"Na", u"pseudohyponatraemia", u"pseudohyponatremia", u"triglycerides"}},
    {11, {u"Na", u"hyperglycaemia", u"hyperglycemia", u"glucose-corrected sodium"}},
    {12, {u"CrCl", u"creatinine clearance", u"24-hour urine", u"urine collection"}},
    {13, {u"FENa", u"FE Na", u"prerenal", u"acute kidney injury", u"AKI"}},
    {14, {u"IBW"}},
    {15, {u"ACR", u"UACR", u"albumin/creatinine ratio", u"albuminuria"}},
    {16, {u"osmolal gap", u"osmolality", u"osm gap", u"toxic alcohols"}},
    {17, {u"MDRD", u"MDRD 6", u"eGFR", u"Levey", u"kidney function"}},
    {18, {u"MDRD", u"MDRD 4", u"eGFR", u"Levey", u"kidney function"}},
    {19, {u"QT", u"Bazett", u"corrected QT", u"HR"}},
    {20, {u"age", u"date of birth", u"DOB", u"birthday"}},
    {21, {u"ABL", u"MABL", u"EBL", u"blood loss", u"estimated blood loss", u"haematocrit", u"hematocrit"}},
    {22, {u"CO", u"CI", u"cardiac index", u"oxygen consumption", u"VO2"}},
    {23, {u"CKD-EPI", u"CKD-EPI 2021", u"eGFR", u"GFR", u"KDIGO", u"kidney function", u"ACR"}},
    {24, {u"CKD-EPI", u"cystatin", u"eGFRcys", u"eGFRcr-cys", u"GFR", u"kidney function"}},
    {25,
     {u"QT", u"QTc", u"QTcF", u"QTcB", u"Bazett", u"Fridericia", u"Framingham", u"Hodges", u"corrected QT",
      u"HR", u"heart rate"}},
    {26, {u"REE", u"RMR", u"BMR", u"Mifflin-St Jeor", u"energy", u"calories"}},
    {27, {u"PBW", u"ARDSNet", u"tidal volume", u"lung-protective ventilation", u"adjusted body weight"}},
    {28,
     {u"AG", u"albumin-corrected anion gap", u"corrected anion gap", u"delta ratio", u"delta gap",
      u"metabolic acidosis"}},
    {29, {u"FEUrea", u"FE urea", u"FEUN", u"fractional excretion of urea", u"prerenal", u"AKI"}},
    {30, {u"P/F", u"PF", u"PF ratio", u"P/F ratio", u"Horowitz index", u"ARDS", u"Berlin", u"oxygenation"}},
};

constexpr int kMaxId = 49;

const std::array<QStringList, kMaxId + 1>& table()
{
    static const std::array<QStringList, kMaxId + 1> built = [] {
        std::array<QStringList, kMaxId + 1> lists;
        for (const Row& row : kRows)
            for (const char16_t* word : row.words)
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
