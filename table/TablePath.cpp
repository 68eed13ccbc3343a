/*
 * Computes one table row of a calculator by doing around its formula what the form's frame does.
 * Prepared runs once per path, before any row, and fills the unit names, options and variants that
 * Evaluate relies on. Evaluate picks the variant, reads and checks the texts, blocks the results a
 * refused input feeds and compares pairs of inputs. It then calls the path's calculate and last
 * derives categories, units and the refused flag. The Sheet carries the state between these steps
 * and is changed by them, so its texts and units must be set anew for each row.
 */
#include "table/TablePath.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <algorithm>

namespace table {

QString Sheet::text(int input) const
{
    // The formula sees at most kFieldReadLength characters, while Evaluate reads the whole text; a
    // reading is therefore kept for the formula only when the text is within this length.
    return texts[std::size_t(input)].left(kFieldReadLength);
}

// Adds its hint on each call that finds no pick, so a calculate should call it once. The hint is
// of kind Missing, which makes the row refused.
Sex Sheet::pickedSex(int index)
{
    const Sex picked = SexOfPick(choice(index));
    if (picked == Sex::None)
        addHint(InputHintKind::Missing, SexNotPickedHint());
    return picked;
}

void Sheet::show(int result, const ShownResult& shown)
{
    const std::optional<QString>& text = shown.text;
    const auto r = std::size_t(result);
    // A blocked result stays empty even when the formula gave a number, so a calculate need not
    // ask which inputs were refused.
    values[r] = text && !blocked[r] ? *text : QString();
}

void Sheet::addHint(InputHintKind kind, const QString& text, int input)
{
    // Only a Missing hint counts as emptied here; one of another kind added by a calculate does
    // not refuse the row by itself.
    hints.push_back({kind, text, kind == InputHintKind::Missing, input});
}

bool Sheet::hinted(int input) const
{
    return std::any_of(hints.begin(), hints.end(), [input](const Hint& h) { return h.input == input; });
}

std::function<std::optional<Category>(double, const Sheet&)>
ByValue(std::optional<Category> (*category)(double))
{
    // The function pointer is copied into the closure and called unchecked, so it must not be
    // null.
    return [category](double shown, const Sheet&) { return category(shown); };
}

namespace {

bool isRead(const Input& input, const Sheet& sheet)
{
    if (input.readWhile < 0)
        return true;
    const int pick = sheet.choice(input.readWhile);
    // With readPicks {1}, a pick of 1 reads the box, while 0 or -1 (no pick) leaves it unread.
    return std::find(input.readPicks.begin(), input.readPicks.end(), pick) != input.readPicks.end();
}

QString dateRefusedHint(const QString& label, const QString& text)
{
    // The bounds repeat those of ReadDateText and must change with them. Both strings go into one
    // arg call, so a percent sign in the label is not taken for a placeholder.
    return QStringLiteral("%1: %2 is not a date from 1752-09-14 to 9999-12-31; write it as 2024-01-31 or "
                          "2024-01-31T08:30:00.")
        .arg(label, QuotedInputText(text));
}

// The checks between two inputs, as the form's frame makes them: an input with a hint of its own
// other than a note on how it was read is not checked.
void checkPairs(const Path& path, Sheet& sheet)
{
    // Every pair is of two ranges: without one there is nothing to check (a score's laboratory
    // values), and no checks need be set up for each row.
    if (std::none_of(path.inputs.begin(), path.inputs.end(), [](const Input& in) { return in.plausible; }))
        return;
    // Ranges are matched by address, not by content, so an input must point at the very object the
    // cross checks name. Where two inputs share a range, the first is the one found.
    const auto indexOf = [&path](const PlausibleRange* range) -> std::optional<std::size_t> {
        for (std::size_t k = 0; k < path.inputs.size(); ++k)
            if (path.inputs[k].plausible == range)
                return k;
        return std::nullopt;
    };
    // The input to be judged, or nothing when the path lacks it, another hint already speaks of
    // it, or its text is not a plain number. Zero counts as nothing to check.
    const auto checked = [&](const PlausibleRange* range) -> std::optional<CheckedInput> {
        const std::optional<std::size_t> k = indexOf(range);
        if (!k || std::any_of(sheet.hints.begin(), sheet.hints.end(), [&k](const Hint& h) {
                return h.input == int(*k) && h.kind != InputHintKind::NotANumber;
            }))
            return std::nullopt;
        const QString& text = sheet.texts[*k];
        const NumberReading reading = ReadNumberText(text);
        if (reading.shape != TextShape::Plain || reading.value == 0.0f || reading.tooLarge)
            return std::nullopt;
        const Input& input = path.inputs[*k];
        return CheckedInput{range, input.label, text, double(reading.value), input.options, sheet.units[*k]};
    };
    // The value to judge against, brought to the unit whose factor is 1: a 70 typed in a unit of
    // factor 2 gives 35. Unlike the checked side, zero is let through here.
    const auto other = [&](const PlausibleRange& range) -> std::optional<double> {
        const std::optional<std::size_t> k = indexOf(&range);
        if (!k)
            return std::nullopt;
        const NumberReading reading = ReadNumberText(sheet.texts[*k]);
        if (reading.shape != TextShape::Plain || reading.tooLarge)
            return std::nullopt;
        const std::vector<UnitOption>& units = path.inputs[*k].options;
        const int unit = sheet.units[*k];
        // Guards both the index into the options and the division below.
        if (unit < 0 || unit >= int(units.size()) || units[std::size_t(unit)].factor == 0.0)
            return std::nullopt;
        return double(reading.value) / units[std::size_t(unit)].factor;
    };
    // Both indexOf results are dereferenced unchecked, so the callback relies on being called only
    // for pairs whose two ranges are inputs of this path.
    RunCrossChecks(checked, other, [&](const CrossCheck& pair, const QString& hint) {
        const std::size_t a = *indexOf(pair.checked);
        // Either number may be the wrong one, so the results of both inputs are blocked, though
        // the hint is tied to the checked one alone.
        for (const std::size_t k : {a, *indexOf(pair.against)})
            for (const int r : path.inputs[k].uses)
                sheet.blocked[std::size_t(r)] = true;
        sheet.hints.push_back({InputHintKind::Impossible, hint, true, int(a)});
    });
}

} // namespace

// Must run once on a path: a second run would append to the options again.
Path Prepared(Path path)
{
    // The loop ends after the first switched input, because its variants are then filled.
    for (std::size_t k = 0; k < path.inputs.size() && path.variants.empty(); ++k) {
        const Input& switched = path.inputs[k];
        if (switched.switchedBy < 0 || switched.switchedRecords.empty())
            continue;
        // Copied before any variant is pushed, so no variant carries its siblings.
        const Path base = path;
        for (const std::shared_ptr<Result>& record : switched.switchedRecords) {
            Path variant = base;
            variant.inputs[k].record = record;
            // Without its list of records the input is passed over in the recursive call, which
            // ends the recursion.
            variant.inputs[k].switchedRecords.clear();
            path.variants.push_back(Prepared(std::move(variant)));
        }
        // Its own columns are named from the record the form opens with.
        if (!path.inputs[k].record)
            path.inputs[k].record = switched.switchedRecords.front();
    }
    // Runs after the variants are made: a variant copied from here on would arrive with listUnits
    // filled and take the first branch, giving its record's units a factor of 1.
    for (Input& input : path.inputs) {
        if (!input.listUnits.isEmpty()) {
            // A list without a record: no unit is taken from the text, no range is in its units.
            for (const QString& unit : input.listUnits)
                input.options.push_back({unit, 1.0});
        } else if (input.record) {
            input.listUnits = UnitNamesOf(*input.record);
            input.unitNames = UnitNamesOf(*input.record);
            for (int i = 0; i < input.record->unitCount(); ++i)
                input.options.push_back(
                    {input.record->unitNames[std::size_t(i)], double(input.record->factors[std::size_t(i)])});
        } else {
            if (input.plausible && *input.plausible->fixedUnit)
                input.unitNames << QString::fromUtf16(input.plausible->fixedUnit);
            // One option is added even without a range, so that unit index 0 exists for each
            // fixed-unit box.
            input.options.push_back(
                {input.plausible ? QString::fromUtf16(input.plausible->fixedUnit) : QString(), 1.0});
        }
    }
    return path;
}

// Returns a reference into `path`, which must outlive it. `choices` needs an entry for the
// switching choice.
const Path& VariantFor(const Path& path, const std::vector<int>& choices)
{
    if (path.variants.empty())
        return path;
    for (const Input& input : path.inputs) {
        if (input.switchedBy < 0)
            continue;
        const int pick = choices[std::size_t(input.switchedBy)];
        // With two variants, pick 0 gives the first and 1 the second; -1 or an index past the end
        // gives the last.
        return pick >= 0 && pick < int(path.variants.size()) ? path.variants[std::size_t(pick)]
                                                             : path.variants.back();
    }
    return path;
}

std::optional<QDateTime> ReadDateText(const QString& text)
{
    const QString trimmed = text.trimmed();
    QDateTime when;
    // Only texts of exactly 10 or 19 characters are parsed; 2024-01-31T08:30:00Z has 20 and leaves
    // `when` invalid. A date alone means midnight.
    if (trimmed.size() == 10)
        when = QDateTime(QDate::fromString(trimmed, Qt::ISODate), QTime(0, 0));
    else if (trimmed.size() == 19 && trimmed[10] == u'T')
        when = QDateTime::fromString(trimmed, Qt::ISODate);
    // The picker's range: what it cannot show, the form cannot compute.
    static const QDate first(1752, 9, 14);
    static const QDate last(9999, 12, 31);
    // Both ends are included: 1752-09-14 is taken and 1752-09-13 is not.
    if (!when.isValid() || when.date() < first || when.date() > last)
        return std::nullopt;
    return when;
}

Evaluated Evaluate(const Path& path, std::vector<QString> texts, std::vector<int> units,
                   const std::vector<int>& choices)
{
    Sheet sheet;
    sheet.texts = std::move(texts);
    sheet.units = std::move(units);
    sheet.choices = choices;
    Evaluated out;
    Evaluate(path, sheet, out);
    return out;
}

void Evaluate(const Path& path, Sheet& sheet, Evaluated& out)
{
    // Comes before anything is indexed, since unit indexes refer to the record of the variant.
    if (!path.variants.empty())
        return Evaluate(VariantFor(path, sheet.choices), sheet, out);
    const std::size_t resultCount = path.results.size();
    sheet.values.assign(resultCount, QString());
    sheet.blocked.assign(resultCount, false);
    sheet.hints.clear();
    // Units already set for this number of results are kept from row to row, so a caller going
    // over to another path with as many results must clear them first.
    if (sheet.resultUnits.size() != resultCount) {
        sheet.resultUnits.clear();
        for (const Output& result : path.results)
            sheet.resultUnits.push_back(result.opensIn);
    }
    std::vector<QString>& texts = sheet.texts;
    std::vector<int>& units = sheet.units;
    sheet.readings.assign(path.inputs.size(), std::nullopt);
    thread_local std::vector<std::size_t> implausible; // inputs with a soft hint
    implausible.clear();
    // Declared outside the loop because `refuse` captures it by reference to name the current
    // input.
    std::size_t k = 0;
    const auto refuse = [&sheet, &k](const Input& input, InputHintKind kind, const QString& text) {
        for (const int r : input.uses)
            sheet.blocked[std::size_t(r)] = true;
        sheet.hints.push_back({kind, text, true, int(k)});
    };
    for (k = 0; k < path.inputs.size(); ++k) {
        const Input& input = path.inputs[k];
        QString& text = texts[k];
        // A box the mode picked does not use is not read, and the formula sees it empty.
        if (!isRead(input, sheet)) {
            text.clear();
            continue;
        }
        if (input.date) {
            // An empty date is refused whatever `required` says, and the hint for a required empty
            // box is dereferenced unchecked.
            if (text.trimmed().isEmpty())
                refuse(input, InputHintKind::Missing, TextHintOf(input.label, QString(), true, {})->text);
            else if (!ReadDateText(text))
                refuse(input, InputHintKind::NotANumber, dateRefusedHint(input.label, text));
            continue;
        }
        NumberReading reading = ReadNumberText(text);
        // A unit typed after the number is taken, as the form's box takes it.
        if (reading.shape == TextShape::NotANumber) {
            if (const std::optional<int> typed = TypedUnitOf(reading, input.unitNames)) {
                const bool switched = input.record && units[k] != *typed;
                // Pushed before the text is cut to its number, as the hint quotes what was typed.
                sheet.hints.push_back(
                    {InputHintKind::NotANumber,
                     TypedUnitHint(input.label, text, reading, input.unitNames[*typed], switched), false,
                     int(k)});
                text = reading.numberPart;
                reading = ReadNumberText(text);
                // A box without a record has one unit, so the typed name is dropped and the index
                // stays.
                if (input.record)
                    units[k] = *typed;
            }
        }
        if (const std::optional<InputTextHint> hint = TextHintOf(
                input.label, text, reading, input.required, input.record ? input.unitNames : QStringList())) {
            if (hint->refuses) {
                refuse(input, hint->kind, hint->text);
                continue;
            }
            sheet.hints.push_back({hint->kind, hint->text, false, int(k)});
        }
        // Kept for the formula, which reads the first characters of a box, as this reading did when
        // the text has no more than those.
        if (text.size() <= kFieldReadLength)
            sheet.readings[k] = reading;
        if (!input.plausible || reading.shape != TextShape::Plain || reading.value == 0.0f ||
            reading.tooLarge)
            continue;
        // Uses the unit after a typed one has replaced it, so the range is compared in the unit
        // the number was written in.
        const std::optional<ValueHint> hint =
            CheckValue(*input.plausible, input.label, text, double(reading.value), input.options, units[k]);
        if (!hint)
            continue;
        // An impossible value blocks its results; an implausible one lets them show but costs them
        // their category.
        if (hint->verdict == ValueVerdict::Impossible) {
            refuse(input, InputHintKind::Impossible, hint->text);
        } else {
            sheet.hints.push_back({InputHintKind::Implausible, hint->text, false, int(k)});
            implausible.push_back(k);
        }
    }
    // Waits until all inputs are read, because a pair needs the hints and final units of both.
    checkPairs(path, sheet);
    // Hints from this index on come from calculate.
    const std::size_t frameHints = sheet.hints.size();
    path.calculate(sheet);
    for (std::size_t r = 0; r < resultCount; ++r)
        if (sheet.blocked[r])
            sheet.values[r].clear();
    // A soft hint the form gives about an input makes the results it uses doubtful, as the frame's.
    for (std::size_t h = frameHints; h < sheet.hints.size(); ++h)
        if (sheet.hints[h].kind == InputHintKind::Implausible && sheet.hints[h].input >= 0)
            implausible.push_back(std::size_t(sheet.hints[h].input));

    out.categories.assign(resultCount, QString());
    for (std::size_t r = 0; r < resultCount; ++r) {
        const Output& result = path.results[r];
        if (!result.category)
            continue;
        QString text = sheet.values[r];
        // A category in another unit than the one shown: the calculation once more in that unit,
        // as the form does it; only the number is taken from it.
        if (result.categoryUnit >= 0 && !text.isEmpty() && sheet.resultUnit(int(r)) != result.categoryUnit) {
            // A copy, so that the hints and values of the second calculation do not reach the row.
            // A result that opens in its category unit, as MAP does, never gets here.
            Sheet again = sheet;
            again.resultUnits[r] = result.categoryUnit;
            again.values.assign(resultCount, QString());
            path.calculate(again);
            text = again.values[r];
        }
        const std::optional<double> shown = ShownNumber(text);
        if (!shown)
            continue;
        // A soft hint on an input the result uses: no confident category beside a doubtful number.
        const bool doubtful = std::any_of(implausible.begin(), implausible.end(), [&](std::size_t in) {
            const std::vector<int>& uses = path.inputs[in].uses;
            return std::find(uses.begin(), uses.end(), int(r)) != uses.end();
        });
        // The sheet passed to the category is the original one, so resultUnit still names the
        // shown unit even when the number is in the category's unit.
        if (doubtful)
            out.categories[r] = CheckTheInputsText();
        else if (const std::optional<Category> category = result.category(*shown, sheet))
            out.categories[r] = category->text;
    }
    out.units.assign(resultCount, QString());
    for (std::size_t r = 0; r < resultCount; ++r) {
        const Output& result = path.results[r];
        if (sheet.values[r].isEmpty())
            continue;
        out.units[r] = result.unitOf ? result.unitOf(sheet)
                       : result.unitRecord
                           ? result.unitRecord->unitNames[std::size_t(sheet.resultUnit(int(r)))]
                           : result.unit;
    }
    // An empty second or later result alone does not refuse the row.
    out.refused =
        (resultCount > 0 && sheet.values[0].isEmpty()) ||
        std::any_of(sheet.hints.begin(), sheet.hints.end(), [](const Hint& h) { return h.emptied; });
    // Swapped rather than copied, so both sides keep their storage for the next row; afterwards
    // the sheet no longer holds this row's values and hints.
    out.values.swap(sheet.values);
    out.hints.swap(sheet.hints);
}

} // namespace table
