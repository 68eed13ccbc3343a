// A calculator as a table computes it: its inputs, choices and results as the form declares them,
// and its Calculate written against a sheet of texts instead of widgets. Evaluate wraps it the way
// the form's frame wraps Calculate (missing and refused inputs, typed units, plausible ranges,
// categories), with the same hint texts (formulas/InputHints.h, formulas/Plausibility.h), so a row
// gives exactly what the form shows for the same inputs.
#pragma once

#include "formulas/Category.h"
#include "formulas/FormulaResult.h"
#include "formulas/InputHints.h"
#include "formulas/Plausibility.h"
#include "formulas/Sex.h"
#include "quantities/NumberText.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Result;

namespace table {

struct Input {
    QString label;                   // the form's label for it: hints quote it, its column name follows
    std::shared_ptr<Result> record;  // its units; null for a box of one fixed unit
    const PlausibleRange* plausible; // null: not checked
    std::vector<int> uses;           // the results (by index) it feeds, or for an optional one enters
    bool required;
    // The entries of its unit list when it has one but no record (a score's number); empty: the
    // record's units.
    QStringList listUnits{};
    int opensIn = 0; // the unit of an empty unit cell: the one the form opens with
    // Filled once for every row: the units a unit typed after the number may name, and the units as
    // the range check sees them.
    QStringList unitNames{};
    std::vector<UnitOption> options{};
    // A unit list whose record follows choice `switchedBy` (BUN or urea): entry k picked,
    // switchedRecords[k]. Prepared() makes the path one variant per record.
    int switchedBy = -1;
    std::vector<std::shared_ptr<Result>> switchedRecords{};
    // A box that one mode alone uses: read only while choice `readWhile` shows one of `readPicks`
    // (a check box: 1 is on); -1: always read.
    int readWhile = -1;
    std::vector<int> readPicks{};
    // A date picker's date: yyyy-MM-dd, or yyyy-MM-ddTHH:mm:ss as `calc` takes it.
    bool date = false;
};

struct Choice {
    QString label;       // "Sex"
    QStringList entries; // in list order: "Male", "Female"
    int opens = -1;      // the pick the form opens with, for an empty cell; -1: none
    // A pick that says what a number means (BUN or urea) or whom it is of (an age group): an empty
    // cell is refused, never read as the pick the form opens with.
    bool emptyRefused = false;
};

class Sheet;

struct Output {
    QString label; // "eGFR"
    QString unit;  // fixed unit shown beside it
    // The category of the number as shown, given the row (a score's thresholds may follow a choice).
    std::function<std::optional<Category>(double shown, const Sheet& row)> category{};
    // A result with a unit list: its record, the unit the category is defined in (-1: as shown),
    // and the unit it is shown in: the one the form opens with.
    std::shared_ptr<Result> unitRecord{};
    int categoryUnit = -1;
    int opensIn = 0;
    // A unit that follows the row (the cardiac index's per m2); null: as above.
    std::function<QString(const Sheet&)> unitOf{};
};

struct Hint {
    InputHintKind kind;
    QString text;
    bool emptied;   // results are empty because of it
    int input = -1; // the input it is about, if any
};

// One row as the computation sees it, and what it shows.
class Sheet {
public:
    // What the form's fieldText() gives: the first 19 characters.
    QString text(int input) const;
    int unit(int input) const { return units[std::size_t(input)]; }
    // The unit a result is shown in: an entry of its unit list.
    int resultUnit(int result) const { return resultUnits.empty() ? 0 : resultUnits[std::size_t(result)]; }
    // The pick of a choice, -1 for none.
    int choice(int index) const { return choices[std::size_t(index)]; }
    // How Evaluate read input `input`'s text (that of text(input)), null when it did not read it.
    const NumberReading* reading(int input) const
    {
        const auto k = std::size_t(input);
        return k < readings.size() && readings[k] ? &*readings[k] : nullptr;
    }
    // A sex list's pick, or Sex::None with the form's hint.
    Sex pickedSex(int index);
    // Shows a result; nothing, or a result whose input was refused, shows empty.
    // A formula's only result, or a text (nothing: empty).
    void show(int result, const FormulaResult& single) { show(result, single.only()); }
    void show(int result, const ShownResult& shown);
    const QString& shown(int result) const { return values[std::size_t(result)]; }
    // A hint of the form's own; one about an input (by index) counts as that input's.
    void addHint(InputHintKind kind, const QString& text, int input = -1);
    // Whether a hint is about input `input` already.
    bool hinted(int input) const;

    std::vector<QString> texts;
    std::vector<int> units;
    std::vector<int> choices;
    std::vector<QString> values;
    std::vector<bool> blocked;
    std::vector<Hint> hints;
    std::vector<int> resultUnits; // empty: every result in its first unit (Evaluate fills it)
    std::vector<std::optional<NumberReading>> readings;
};

struct Path {
    int id; // the catalogue id
    std::vector<Input> inputs;
    std::vector<Choice> choices;
    std::vector<Output> results;
    std::function<void(Sheet&)> calculate;
    // One path per record of a switched unit list, made by Prepared(); empty without one.
    std::vector<Path> variants{};
};

// Fills each input's unit names and options from its record.
Path Prepared(Path path);

// The path as a row's picks see it: the variant whose switched records they pick.
const Path& VariantFor(const Path& path, const std::vector<int>& choices);

// The moment a date cell names, as the form's picker would hold it; nothing for another text or a
// date the picker does not hold.
std::optional<QDateTime> ReadDateText(const QString& text);

// The category function of a result whose category follows its number alone.
std::function<std::optional<Category>(double, const Sheet&)>
    ByValue(std::optional<Category> (*category)(double));

// The table path of calculator `id`; null only for an id that is no calculator.
const Path* FindPath(int id);

// What one row shows after Calculate.
struct Evaluated {
    std::vector<QString> values;
    std::vector<QString> units; // beside each value that shows
    std::vector<QString> categories;
    std::vector<Hint> hints;
    bool refused = false; // an input was refused or the first result is empty
};

// `texts` and `units` per input (a unit index of its record), `choices` per choice (-1 none).
Evaluated Evaluate(const Path& path, std::vector<QString> texts, std::vector<int> units,
                   const std::vector<int>& choices);
// The same with the sheet's texts, units and choices set; `sheet` and `out` are reused row by row.
void Evaluate(const Path& path, Sheet& sheet, Evaluated& out);

} // namespace table
