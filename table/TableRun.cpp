/*
 * Turns a delimited table into the same table with calculated columns added, reading rows from one
 * descriptor and writing to another. Run first matches header names to the calculator's inputs and
 * choices, lets the --map options override those matches, and returns before anything is written
 * if a needed column is absent. Each row then settles its choices before its inputs, because the
 * picks select the variant whose unit lists apply. A row with an unknown entry or unit gets blank
 * results and a hint; the others go through Evaluate. Output gathers in a RowWriter, which has to
 * be flushed once more at the end.
 */
#include "table/TableRun.h"

#include "catalogue/CatalogueSynonyms.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "table/Csv.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <unistd.h>

namespace table {

namespace {

// Invalid UTF-8 turns into replacement characters here, so a text may not convert back to the same
// bytes. Run therefore copies a row to the output from reader.raw(), not from such texts.
QString fromBytes(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A cell's text into `text`, whose buffer is reused when it holds it: a row's cells are mostly
// short ASCII numbers, and a new text for each cell was a good part of a row's cost.
void assignBytes(QString& text, std::string_view bytes)
{
    const auto size = qsizetype(bytes.size());
    // The quick path needs an unshared buffer with enough room and ASCII bytes only. A character
    // such as é takes two bytes in UTF-8 and would become two wrong characters if copied byte by
    // byte.
    if (!text.isDetached() || text.capacity() < size || std::any_of(bytes.begin(), bytes.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        })) {
        text = fromBytes(bytes);
        return;
    }
    text.resize(size);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i)
        out[i] = QLatin1Char(bytes[std::size_t(i)]);
}

// Copies characters until one needs more care, then hands the whole field to AppendCsvField. With
// ';' as separator, 12.5 is copied directly, while a;b starts over at its second character.
void appendText(std::string& out, const QString& text, char separator)
{
    // Most cells are plain ASCII: written as they are, with no UTF-8 copy made of each.
    const std::size_t start = out.size();
    bool plain = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 || u == char16_t(separator) || u == u'"' || u == u'\r' || u == u'\n') {
            plain = false;
            break;
        }
        out += char(u);
    }
    if (plain)
        return;
    // Takes back what the loop already copied; otherwise the start of the field would appear
    // twice, 5 µg coming out as 5 5 µg.
    out.resize(start);
    const QByteArray bytes = text.toUtf8();
    AppendCsvField(out, std::string_view(bytes.constData(), std::size_t(bytes.size())), separator);
}

// Collects output in memory and writes it in large pieces. It neither closes the descriptor nor
// writes on destruction, so whatever is left is lost unless flush(true) is called last.
class RowWriter {
public:
    explicit RowWriter(int fd)
        : m_fd(fd)
    {
        m_buffer.reserve(kFlushAt + 4096);
    }
    // The reference stays usable across flushes, since flush clears this string and never replaces
    // it; Run holds on to it for all rows.
    std::string& buffer() { return m_buffer; }
    // Writes the buffer once it is large; every byte at the end. False once a write failed.
    bool flush(bool all)
    {
        // A failure is final: later calls write nothing and keep returning false. A buffer still
        // below the threshold counts as success.
        if (m_failed || (!all && m_buffer.size() < kFlushAt))
            return !m_failed;
        std::size_t done = 0;
        while (done < m_buffer.size()) {
            // write may accept fewer bytes than offered, as pipes often do. If 65536 of 1048600
            // bytes are taken, the next call starts at byte 65536.
            const ssize_t put = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
            // A signal arrived before any byte was written, so the same range is tried again.
            if (put < 0 && errno == EINTR)
                continue;
            // Zero counts as failure too, because a write that makes no progress would keep this
            // loop running forever.
            if (put <= 0) {
                m_failed = true;
                break;
            }
            done += std::size_t(put);
        }
        m_buffer.clear();
        return !m_failed;
    }

private:
    static constexpr std::size_t kFlushAt = 1 << 20;
    int m_fd;
    std::string m_buffer;
    bool m_failed = false;
};

// Where a row's value of one input or choice comes from.
struct Source {
    int column = -1;     // -1: no column
    int unitColumn = -1; // the row's unit, or -1
    int fixedUnit = 0;   // the unit without a unit column (or with an empty cell)
    QString fixedName;   // the unit --map named: found again in the units a choice switches to
    // The last unit cell and what it named: a cohort's unit column mostly repeats itself.
    std::string lastUnit;
    int lastIndex = -1;
    // An index has meaning only in one variant's unit list, so the remembered one is reused only
    // while this pointer matches.
    const Path* lastPath = nullptr; // the variant it was read against
};

// The unit `text` names among an input's units, or -1.
int unitIndex(const Input& input, const QString& text)
{
    for (int i = 0; i < input.listUnits.size(); ++i)
        if (NamesUnit(text, input.listUnits[i]))
            return i;
    return -1;
}

// Tries the readings in a fixed order and the first hit wins. In a list with an entry "1" the cell
// 1 means that entry; in an off/on list it means on. Returns -1 when nothing fits.
int choiceIndex(const Choice& choice, const QString& text)
{
    // The entry as written, in any case, needs no name made of it.
    for (int i = 0; i < choice.entries.size(); ++i)
        if (text.compare(choice.entries[i], Qt::CaseInsensitive) == 0)
            return i;
    // A check box: what exports write for it.
    if (choice.entries == QStringList{QStringLiteral("off"), QStringLiteral("on")}) {
        const QString word = text.toLower();
        for (const char* no : {"no", "false", "0", "n"})
            if (word == QLatin1String(no))
                return 0;
        for (const char* yes : {"yes", "true", "1", "y"})
            if (word == QLatin1String(yes))
                return 1;
    }
    for (int i = 0; i < choice.entries.size(); ++i)
        if (NameOf(choice.entries[i]) == NameOf(text))
            return i;
    if (text.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // Positions count from 0: with three entries, #0 to #2 are accepted and #3 is not. A
        // failed toInt returns 0, so without the ok test #x would pick the first entry.
        const int n = text.mid(1).toInt(&ok);
        if (ok && n >= 0 && n < choice.entries.size())
            return n;
    }
    return -1;
}

// "BUN or Urea", "Male, Female or Other".
QString eitherOf(QStringList entries)
{
    // The list must not be empty. It was passed by value, so removing its last entry leaves the
    // caller's list whole.
    const QString last = entries.takeLast();
    return entries.isEmpty() ? last : entries.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString refusedText(const char* format, const QString& a, const QString& b, const QString& c)
{
    // All three texts are filled in at once, so a %2 typed in a cell stays as typed instead of
    // being replaced by a later argument.
    return QString::fromUtf8(format).arg(a, b, c);
}

QString unitRefused(const Input& input, const QString& unit)
{
    return refusedText("%1: the unit %2 is not offered; the units here are %3.", input.label,
                       QuotedInputText(unit), input.listUnits.join(QStringLiteral(", ")));
}

} // namespace

// Header cells go through the same NameOf in Run, so labels and column names are compared in one
// form.
QString ColumnName(const QString& label)
{
    return NameOf(label);
}

// Three columns for each result, then one for hints: two results give seven. The row loop in Run
// writes its fields in this same order and number, so both must change together.
QStringList ResultColumns(const Path& path)
{
    QStringList columns;
    for (const Output& r : path.results) {
        const QString name = ColumnName(r.label);
        columns << name << name + QStringLiteral("_unit") << name + QStringLiteral("_category");
    }
    columns << QStringLiteral("hints");
    return columns;
}

// The outcome is told through the Summary: usage marks a header or --map that does not fit the
// calculator, error says why the run stopped, and writeFailed reports the output.
Summary Run(const Path& path, const Options& options, int in, int out)
{
    Summary summary;
    CsvReader reader(in, options.separator);
    RowWriter output(out);
    const char sep = options.separator;
    // Ends the run on bad input but still flushes, so the rows finished before the bad one reach
    // the output.
    const auto stop = [&](const QString& why) {
        summary.error = QStringLiteral("%1, %2").arg(options.inputName, why);
        summary.writeFailed = !output.flush(true);
        return summary;
    };

    const CsvReader::Status first = reader.next();
    if (first == CsvReader::Status::Damaged)
        return stop(reader.error());
    if (first == CsvReader::Status::End) {
        summary.error = QStringLiteral("%1 is empty: a table begins with its header").arg(options.inputName);
        return summary;
    }
    std::vector<QString> header;
    std::vector<QString> headerTexts; // as written, for hints that name a column
    for (const std::string_view field : reader.fields()) {
        headerTexts.push_back(fromBytes(field));
        header.push_back(NameOf(headerTexts.back()));
    }
    const std::size_t columns = header.size();
    const std::string lineEnd =
        reader.lineEnd().empty() ? std::string("\r\n") : std::string(reader.lineEnd());
    // The leftmost column wins when names repeat. Names from ColumnName pass through NameOf a
    // second time here, so NameOf must leave its own results unchanged.
    const auto columnOf = [&header](const QString& name) {
        for (std::size_t i = 0; i < header.size(); ++i)
            if (header[i] == NameOf(name))
                return int(i);
        return -1;
    };

    std::vector<Source> inputs(path.inputs.size());
    // Entry k of this list belongs to input k of the path, and choices is paired the same way.
    for (std::size_t k = 0; k < inputs.size(); ++k)
        inputs[k].fixedUnit = path.inputs[k].opensIn;
    std::vector<Source> choices(path.choices.size());
    for (std::size_t k = 0; k < path.inputs.size(); ++k) {
        const QString name = ColumnName(path.inputs[k].label);
        inputs[k].column = columnOf(name);
        inputs[k].unitColumn =
            path.inputs[k].listUnits.isEmpty() ? -1 : columnOf(name + QStringLiteral("_unit"));
    }
    for (std::size_t k = 0; k < path.choices.size(); ++k)
        choices[k].column = columnOf(ColumnName(path.choices[k].label));
    // Runs after the matching by name and overwrites it, so of several maps for one target the
    // last decides the column.
    for (const Mapping& map : options.maps) {
        const int column = columnOf(map.column);
        if (column < 0) {
            summary.usage = true;
            summary.error =
                QStringLiteral("--map %1: the header has no column '%2'").arg(map.column, map.column);
            return summary;
        }
        bool found = false;
        for (std::size_t k = 0; k < path.inputs.size(); ++k) {
            if (ColumnName(path.inputs[k].label) != NameOf(map.target))
                continue;
            // The search goes on after a match, through the choices as well, so a name shared by
            // several of them feeds each one.
            found = true;
            inputs[k].column = column;
            if (!map.unit.isEmpty()) {
                int unit = unitIndex(path.inputs[k], map.unit);
                // Variants must list their inputs in the same order as the path, since k is used
                // for both.
                for (const Path& variant : path.variants)
                    if (unit < 0 && unitIndex(variant.inputs[k], map.unit) >= 0)
                        unit = 0; // offered while another record is chosen: found row by row
                if (unit < 0) {
                    summary.usage = true;
                    summary.error = QStringLiteral("--map %1=%2: '%3' is not a unit of %2; its units are %4")
                                        .arg(map.column, map.target, map.unit,
                                             path.inputs[k].listUnits.isEmpty()
                                                 ? QStringLiteral("fixed")
                                                 : path.inputs[k].listUnits.join(QStringLiteral(", ")));
                    return summary;
                }
                inputs[k].fixedUnit = unit;
                inputs[k].fixedName = map.unit;
                // A unit given in --map replaces the row's own; a unit column left in place would
                // override it in the row loop.
                inputs[k].unitColumn = -1;
            }
        }
        for (std::size_t k = 0; k < path.choices.size(); ++k)
            if (ColumnName(path.choices[k].label) == NameOf(map.target)) {
                found = true;
                choices[k].column = column;
            }
        if (!found) {
            QStringList names;
            for (const Input& input : path.inputs)
                names << ColumnName(input.label);
            for (const Choice& choice : path.choices)
                names << ColumnName(choice.label);
            summary.usage = true;
            summary.error = QStringLiteral("--map %1=%2: the calculator has no input '%2'; its inputs are %3")
                                .arg(map.column, map.target, names.join(QStringLiteral(", ")));
            return summary;
        }
    }
    // An optional input may go without a column and is then left empty. A choice may not, which
    // lets the row loop use its column number unchecked.
    QStringList unfed;
    for (std::size_t k = 0; k < path.inputs.size(); ++k)
        if (path.inputs[k].required && inputs[k].column < 0)
            unfed << ColumnName(path.inputs[k].label);
    for (std::size_t k = 0; k < path.choices.size(); ++k)
        if (choices[k].column < 0)
            unfed << ColumnName(path.choices[k].label);
    if (!unfed.isEmpty()) {
        summary.usage = true;
        summary.error =
            QStringLiteral("no column gives %1; name a column so or map one with --map COLUMN=INPUT")
                .arg(unfed.join(QStringLiteral(", ")));
        return summary;
    }

    std::string& buffer = output.buffer();
    // Nothing is buffered before this point, so a run that ends on a usage error leaves the output
    // untouched.
    buffer += reader.raw();
    for (const QString& column : ResultColumns(path)) {
        buffer += sep;
        appendText(buffer, column, sep);
    }
    buffer += lineEnd;

    // Each list's entries as bytes, with the pick a cell written exactly so gives: a cohort's list
    // columns hold the entries as written, read then without a text made of each cell.
    std::vector<std::vector<std::pair<std::string, int>>> entryBytes(path.choices.size());
    for (std::size_t k = 0; k < path.choices.size(); ++k) {
        const QStringList& entries = path.choices[k].entries;
        for (const QString& entry : entries) {
            // An empty entry must stay out: it would match an empty cell exactly and bypass the
            // handling of opens and emptyRefused.
            if (entry.isEmpty() || entry != entry.trimmed())
                continue;
            const QByteArray bytes = entry.toUtf8();
            // The pick comes from choiceIndex, not from the position, so both ways of reading
            // agree. With entries mg and MG, the cell MG gives 0 either way, because case is
            // ignored and the first match wins.
            entryBytes[k].emplace_back(std::string(bytes.constData(), std::size_t(bytes.size())),
                                       choiceIndex(path.choices[k], entry));
        }
    }
    // Kept outside the loop so that the texts keep their buffers from row to row, which
    // assignBytes relies on for its quick path. The references below fill the sheet directly.
    Sheet sheet;
    Evaluated row;
    std::vector<QString>& texts = sheet.texts;
    std::vector<int>& units = sheet.units;
    std::vector<int>& picks = sheet.choices;
    texts.resize(path.inputs.size());
    units.resize(path.inputs.size());
    picks.resize(path.choices.size());
    for (;;) {
        const CsvReader::Status status = reader.next();
        if (status == CsvReader::Status::End)
            break;
        if (status == CsvReader::Status::Damaged)
            return stop(reader.error());
        const std::vector<std::string_view>& fields = reader.fields();
        // Column numbers found in the header index the fields without further checks, so a row of
        // another length has to stop the run here.
        if (fields.size() != columns)
            return stop(QStringLiteral("line %1: %2 fields where the header has %3")
                            .arg(QString::number(reader.line()), QString::number(fields.size()),
                                 QString::number(columns)));
        // Each row counted here is later counted once as refused or computed, so read equals their
        // sum when Run returns.
        ++summary.read;
        std::vector<Hint> own; // what the table itself refuses: a unit or an entry it does not know
        for (std::size_t k = 0; k < path.choices.size(); ++k) {
            const std::string_view cell = fields[std::size_t(choices[k].column)];
            const auto exact = std::find_if(entryBytes[k].begin(), entryBytes[k].end(),
                                            [&cell](const auto& entry) { return entry.first == cell; });
            if (exact != entryBytes[k].end()) {
                picks[k] = exact->second;
                continue;
            }
            const QString text = fromBytes(cell);
            const QString trimmed = text.trimmed();
            // A cell of blanks alone counts as empty and takes the choice's opening pick. An
            // unknown entry gives -1, and the hint added for it keeps the row from reaching
            // Evaluate.
            picks[k] = trimmed.isEmpty() ? path.choices[k].opens : choiceIndex(path.choices[k], trimmed);
            if (trimmed.isEmpty() && path.choices[k].emptyRefused)
                own.push_back({InputHintKind::Missing,
                               QStringLiteral("Column %1 is empty: say %2.")
                                   .arg(QuotedInputText(headerTexts[std::size_t(choices[k].column)]),
                                        eitherOf(path.choices[k].entries)),
                               true});
            if (picks[k] < 0 && !trimmed.isEmpty())
                own.push_back(
                    {InputHintKind::NotANumber,
                     refusedText("%1: %2 is none of %3.", path.choices[k].label, QuotedInputText(text),
                                 path.choices[k].entries.join(QStringLiteral(", "))),
                     true});
        }
        // The units are read against the records the picks switch to.
        const Path& active = VariantFor(path, picks);
        for (std::size_t k = 0; k < path.inputs.size(); ++k) {
            Source& s = inputs[k];
            const Input& input = active.inputs[k];
            if (s.column >= 0)
                assignBytes(texts[k], fields[std::size_t(s.column)]);
            else
                texts[k].clear();
            // The unit is settled in steps, later ones overriding earlier: the fixed index, the
            // --map unit looked up again in a variant, then the row's unit cell.
            units[k] = s.fixedUnit;
            // The fixed index counts in the path's own list. A unit at 1 there may stand at 0 in a
            // variant's list, or be absent, which refuses the row.
            if (!s.fixedName.isEmpty() && &active != &path) {
                units[k] = unitIndex(input, s.fixedName);
                if (units[k] < 0)
                    own.push_back({InputHintKind::NotANumber, unitRefused(input, s.fixedName), true});
            }
            if (s.unitColumn < 0)
                continue;
            const std::string_view cell = fields[std::size_t(s.unitColumn)];
            // For cells mg, mg, g under one variant, the second row reuses the index and the third
            // looks it up anew. Before the first hit lastUnit is empty and would equal an empty
            // cell, hence the test of lastIndex.
            if (cell == s.lastUnit && s.lastIndex >= 0 && s.lastPath == &active) {
                units[k] = s.lastIndex;
                continue;
            }
            const QString unit = fromBytes(cell);
            // An empty unit cell keeps the unit set above and leaves the remembered one alone.
            if (unit.trimmed().isEmpty())
                continue;
            const int index = unitIndex(input, unit);
            if (index >= 0) {
                units[k] = index;
                // Only a unit that was found is remembered; an unknown one is looked up and
                // refused again on each row.
                s.lastUnit = std::string(cell);
                s.lastIndex = index;
                s.lastPath = &active;
                continue;
            }
            own.push_back({InputHintKind::NotANumber, unitRefused(input, unit), true});
        }
        buffer += reader.raw();
        if (!own.empty()) {
            // Keeps the refused row as wide as the header: with two results, six separators here
            // and one more before the hints make seven added fields.
            for (std::size_t r = 0; r < path.results.size(); ++r)
                buffer += std::string(3, sep);
            buffer += sep;
            QStringList lines;
            for (const Hint& hint : own)
                lines << hint.text;
            appendText(buffer, lines.join(QStringLiteral("; ")), sep);
            ++summary.refused;
        } else {
            Evaluate(path, sheet, row);
            // The values, units and categories of the evaluated row are indexed by result, so each
            // needs an entry for every result of the path.
            for (std::size_t r = 0; r < path.results.size(); ++r) {
                buffer += sep;
                appendText(buffer, row.values[r], sep);
                buffer += sep;
                appendText(buffer, row.units[r], sep);
                buffer += sep;
                appendText(buffer, row.categories[r], sep);
            }
            // Written even without hints, so that the last column exists in every row.
            buffer += sep;
            if (!row.hints.empty()) {
                QStringList lines;
                for (const Hint& hint : row.hints)
                    lines << hint.text;
                appendText(buffer, lines.join(QStringLiteral("; ")), sep);
            }
            // Evaluate can refuse a row too; its fields are still written as returned, and only
            // the count differs.
            ++(row.refused ? summary.refused : summary.computed);
        }
        buffer += lineEnd;
        // Called only after a complete row, so the buffer is never handed over with a row half
        // built. A failed write ends the run without reading further.
        if (!output.flush(false)) {
            summary.writeFailed = true;
            return summary;
        }
    }
    // Writes the remainder, which for a small table is the whole output.
    summary.writeFailed = !output.flush(true);
    return summary;
}

} // namespace table
