// quorvane-cli table against the form: every calculator's table path runs 1,000 random rows, and
// batch runs the same rows on the real form; every value, unit, category and hint text must agree.
// A calculator without a table path fails here.
#include "catalogue/Calculators.h"
#include "table/Csv.h"
#include "tests/cli/CliRunner.h"
#include "tests/common/TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Rows per calculator. The table's output must have one record more than this, for the header.
constexpr int kRows = 1000;

// Turns a label into the column name the table gives it: lower case, with each run of blanks,
// underscores and hyphens made one hyphen. "Calculated osmolality" becomes
// "calculated-osmolality".
QString nameOf(const QString& label)
{
    QString name = label.toLower();
    name.replace(QRegularExpression(QStringLiteral("[\\s_-]+")), QStringLiteral("-"));
    return name;
}

// A text as people and exports put in a cell: mostly numbers over a wide range, and the slips
// (empty, 0, negative, a decimal comma, a unit after the number, words, quotes).
QString randomText(QRandomGenerator& rng, const QStringList& units)
{
    // Seven of the twenty values pick a slip and the other thirteen a plain number, so about two
    // cells in three are ordinary.
    const int kind = int(rng.bounded(20));
    // The exponent runs from -0.5 to just under 3.5, so the numbers lie between about 0.32 and
    // 3162.
    const double magnitude = std::pow(10.0, rng.bounded(4.0) - 0.5);
    // Zero to two decimals. With none, a magnitude below 0.5 is written as 0, so zeros also come
    // from here and not only from case 1.
    const QString number = QString::number(magnitude, 'f', int(rng.bounded(3)));
    switch (kind) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("0");
    case 2:
        return u'-' + number;
    case 3:
        // Works on a copy, since number is const. A number without decimals has no point to
        // replace and comes back unchanged.
        return QString(number).replace(u'.', u',');
    case 4:
        // The unit in the text is drawn apart from the one in the unit column, so the two may
        // disagree. An input without units gets the plain number.
        return units.isEmpty() ? number : number + u' ' + units[int(rng.bounded(units.size()))];
    case 5:
        return QStringLiteral("n/a \"x\"");
    case 6:
        return number + QStringLiteral(" mg/L");
    default:
        return number;
    }
}

// Reads a table back through the program's own CsvReader into rows of text. It reports no error
// itself: a file that cannot be opened gives no rows, and the first status other than Record ends
// the reading. The caller's check of the row count turns either into a failure.
std::vector<std::vector<QString>> readCsv(const QString& path)
{
    std::vector<std::vector<QString>> rows;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return rows;
    table::CsvReader reader(fd, ',');
    while (reader.next() == table::CsvReader::Status::Record) {
        std::vector<QString> row;
        // A string_view owns no bytes, so each field is copied into a QString before the reader
        // moves on to the next record.
        for (const std::string_view f : reader.fields())
            row.push_back(QString::fromUtf8(f.data(), qsizetype(f.size())));
        rows.push_back(std::move(row));
    }
    ::close(fd);
    return rows;
}

// Quotes a field only if it holds a comma or a quote, and doubles the quotes inside: n/a "x"
// becomes "n/a ""x""". Line breaks are not looked for, so the text passed in must have none.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"'))
        return text;
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

// The parameter is an index into kCalculators, not a calculator id; the test looks the id up.
class TableAgreesWithCalc : public ::testing::TestWithParam<int> {};

TEST_P(TableAgreesWithCalc, EveryTextOfAThousandRandomRows)
{
    const int id = kCalculators[GetParam()].id;
    const CliResult described = runCli({QStringLiteral("describe"), QString::number(id)});
    ASSERT_EQ(described.exitCode, 0) << described.err.toStdString();
    // The calculator's own description drives the test: the columns, the units, the list entries
    // and the item numbers all come from it, so nothing here is written for one calculator.
    const QJsonObject words = QJsonDocument::fromJson(described.out).object();
    const QJsonArray inputs = words.value(QLatin1String("inputs")).toArray();
    const QJsonArray lists = words.value(QLatin1String("lists")).toArray();
    const QJsonArray checks = words.value(QLatin1String("checks")).toArray();
    const QJsonArray dates = words.value(QLatin1String("dates")).toArray();
    const QJsonArray results = words.value(QLatin1String("results")).toArray();

    // Seeded from the id, so each calculator gets the same rows on each run and a failure can be
    // repeated. Adding, removing or reordering a draw below changes the cells that follow it.
    QRandomGenerator rng(quint32(1000 + id));
    QStringList header;
    // The header goes through inputs, lists, checks and dates in that order. The loops that fill
    // the cells must keep to it, or values land under the wrong names.
    for (const QJsonValue in : inputs) {
        header << in[QLatin1String("name")].toString();
        // An input with a unit list gets a second column right after its own, named with _unit at
        // the end.
        if (!in[QLatin1String("unitList")].isNull())
            header << in[QLatin1String("name")].toString() + QStringLiteral("_unit");
    }
    for (const QJsonValue list : lists)
        header << list[QLatin1String("name")].toString();
    for (const QJsonValue check : checks)
        header << check[QLatin1String("name")].toString();
    for (const QJsonValue date : dates)
        header << date[QLatin1String("name")].toString();
    QStringList quotedHeader;
    for (const QString& name : header)
        quotedHeader << csvField(name);
    QByteArray csv = quotedHeader.join(u',').toUtf8() + "\r\n";
    QByteArray cases;
    // Kept for the comparison at the end, where a refusal over an empty choice is accepted only if
    // that row did leave the named list empty.
    std::vector<QStringList> emptyLists(kRows); // the lists each row leaves unpicked
    // Each pass writes the same draws twice: as cells of one CSV row and as the steps of one batch
    // case for the form.
    for (int row = 0; row < kRows; ++row) {
        QStringList cells;
        QJsonArray steps;
        // A row gives every value at once: on the form the modes are picked before the boxes are
        // typed, as a list may switch the units of a box or a check box empty one.
        QJsonArray typed;
        for (const QJsonValue in : inputs) {
            const QStringList units = in[QLatin1String("units")].toVariant().toStringList();
            const QString text = randomText(rng, units);
            // Quoted for the CSV only. The step for the form takes the bare text, which the JSON
            // writer escapes in its own way.
            cells << csvField(text);
            if (!in[QLatin1String("unitList")].isNull()) {
                // One index serves both sides: the table gets the unit's text and the form its
                // position in the list. The unit step is added ahead of the value, so the number
                // is typed with its unit already picked.
                const int unit = int(rng.bounded(units.size()));
                cells << units[unit];
                typed.append(QStringLiteral("%1=#%2").arg(in[QLatin1String("unitList")].toInt()).arg(unit));
            }
            typed.append(QStringLiteral("%1=%2").arg(in[QLatin1String("edit")].toInt()).arg(text));
        }
        for (const QJsonValue list : lists) {
            const QStringList entries = list[QLatin1String("entries")].toVariant().toStringList();
            // With two entries the draw is 0, 1 or 2, which gives -1, 0 or 1, so leaving the list
            // unpicked is as likely as any one entry.
            const int pick = int(rng.bounded(entries.size() + 1)) - 1; // -1: not picked
            cells << (pick < 0 ? QString() : csvField(entries[pick]));
            if (pick < 0)
                emptyLists[std::size_t(row)] << list[QLatin1String("name")].toString();
            // No step is added for an unpicked list, so the form keeps the entry it opens with,
            // while the table sees an empty cell.
            if (pick >= 0)
                steps.append(QStringLiteral("%1=#%2").arg(list[QLatin1String("list")].toInt()).arg(pick));
        }
        for (const QJsonValue check : checks) {
            const bool on = rng.bounded(2) == 1;
            cells << (on ? QStringLiteral("on") : QStringLiteral("off"));
            steps.append(QStringLiteral("%1=%2")
                             .arg(check[QLatin1String("check")].toInt())
                             .arg(on ? QStringLiteral("on") : QStringLiteral("off")));
        }
        // The typed values join the steps only now, after the lists and check boxes. Added
        // earlier, they could be emptied or read in other units by a later pick.
        for (const QJsonValue step : typed)
            steps.append(step);
        for (const QJsonValue date : dates) {
            // The days run from 1950-01-01 to 2023-12-03. Each date is drawn on its own, so a
            // later column may hold an earlier day.
            const QString when = QDate(1950, 1, 1).addDays(rng.bounded(27000)).toString(Qt::ISODate) +
                                 QStringLiteral("T00:00:00");
            cells << when;
            steps.append(QStringLiteral("%1=%2").arg(date[QLatin1String("picker")].toInt()).arg(when));
        }
        csv += cells.join(u',').toUtf8() + "\r\n";
        steps.append(QStringLiteral("calculate"));
        // Compact JSON has no line breaks, which keeps each case on one line for batch.
        cases += QJsonDocument(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("steps"), steps}})
                     .toJson(QJsonDocument::Compact) +
                 '\n';
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in.csv"));
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    QFile file(in);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size());
    file.close();
    // Random rows are often refused, and refused rows alone would make the exit code 1. With
    // --keep-going the code stays 0, so the assertion after it catches only a run that failed as a
    // whole.
    const CliResult tabled = runCli({QStringLiteral("table"), QString::number(id), QStringLiteral("--input"),
                                     in, QStringLiteral("--output"), out, QStringLiteral("--keep-going")});
    ASSERT_EQ(tabled.exitCode, 0) << kCalculators[GetParam()].name << ": " << tabled.err.toStdString();
    const CliResult batch = runCli({QStringLiteral("batch")}, cases);
    ASSERT_EQ(batch.exitCode, 0) << batch.err.toStdString();

    const std::vector<std::vector<QString>> table = readCsv(out);
    // The newline after the last form leaves an empty piece at the end of the split, so the count
    // is checked as at least kRows and not as equal.
    const QList<QByteArray> forms = batch.out.split('\n');
    ASSERT_EQ(table.size(), std::size_t(kRows + 1));
    ASSERT_GE(forms.size(), kRows);
    // The output repeats the input columns first. From base on, each result takes three columns
    // for value, unit and category, and the hints come last: result 1 has its value at base + 3.
    const std::size_t base = std::size_t(header.size());
    for (qsizetype r = 0; r < results.size(); ++r)
        EXPECT_EQ(table[0][base + std::size_t(3 * r)], nameOf(results[r][QLatin1String("label")].toString()));
    int mismatches = 0;
    // Stops after five mismatches, so one broken formula does not print a thousand rows.
    for (int row = 0; row < kRows && mismatches < 5; ++row) {
        const std::vector<QString>& got = table[std::size_t(row + 1)];
        const QJsonObject form = QJsonDocument::fromJson(forms[row]).object();
        // Anything that is not a JSON object parses to an empty one, which would otherwise be
        // compared as a form without results.
        ASSERT_FALSE(form.isEmpty()) << forms[row].toStdString();
        // A unit the list does not offer once a choice has switched its record: the form cannot
        // pick it, the table refuses the row.
        if (form.value(QLatin1String("error")).toString().contains(QLatin1String("has no entry"))) {
            // Both signs are needed: the hint must say that the unit is not offered, and no result
            // may have a value.
            bool refused = got.back().contains(QLatin1String("is not offered"));
            for (qsizetype r = 0; r < results.size(); ++r)
                refused = refused && got[base + std::size_t(3 * r)].isEmpty();
            EXPECT_TRUE(refused) << forms[row].toStdString() << "\ntable hints: " << got.back().toStdString();
            continue;
        }
        // A list that says what a number means is never read from an empty cell: where the form
        // keeps the pick it opens with, the table refuses the row and names the column.
        const QString emptyColumn = QStringLiteral("Column \u201c");
        if (got.back().startsWith(emptyColumn) &&
            got.back().contains(QStringLiteral("\u201d is empty: say "))) {
            // Cuts the name out between the curly quotes. For Column “age” is empty, the lead is 8
            // characters and the closing quote is at 11, so 3 characters are taken: age.
            const QString column =
                got.back().mid(emptyColumn.size(), got.back().indexOf(u'\u201d') - emptyColumn.size());
            // Without this check the table could refuse a row whose list was filled in, and the
            // row would still be skipped as expected.
            EXPECT_TRUE(emptyLists[std::size_t(row)].contains(column))
                << forms[row].toStdString() << "\ntable hints: " << got.back().toStdString();
            for (qsizetype r = 0; r < results.size(); ++r)
                EXPECT_TRUE(got[base + std::size_t(3 * r)].isEmpty()) << got.back().toStdString();
            continue;
        }
        QStringList hints;
        for (const QJsonValue hint : form.value(QLatin1String("hints")).toArray())
            hints << hint[QLatin1String("text")].toString();
        const QString what = QStringLiteral("row %1: %2\nform: %3")
                                 .arg(QString::number(row + 2), QString::fromUtf8(csv.split('\n')[row + 1]),
                                      QString::fromUtf8(forms[row]));
        // Checked before the cells are indexed: a shorter row would be read past its end.
        ASSERT_EQ(got.size(), base + std::size_t(3 * results.size()) + 1) << what.toStdString();
        bool same = got.back() == hints.join(QStringLiteral("; "));
        for (qsizetype r = 0; r < results.size(); ++r) {
            const QString item = QString::number(results[r][QLatin1String("item")].toInt());
            const QString value = form.value(QLatin1String("fields")).toObject().value(item).toString();
            const QString category =
                form.value(QLatin1String("categories")).toObject().value(item).toString();
            // A result with a unit list: the unit it shows.
            const QString unitList = QString::number(results[r][QLatin1String("unitList")].toInt());
            // Three cases: no value has no unit, a result without a unit list has the fixed unit
            // of its description, and one with a list has the text the list shows after the
            // calculation.
            const QString unit =
                value.isEmpty() ? QString()
                : results[r][QLatin1String("unitList")].isNull()
                    ? results[r][QLatin1String("unit")].toString()
                    : form.value(QLatin1String("lists"))[unitList][QLatin1String("text")].toString();
            const std::size_t at = base + std::size_t(3 * r);
            // Compares texts and not numbers, so a difference in rounding or in a closing blank
            // counts as a mismatch.
            same = same && got[at] == value && got[at + 1] == unit && got[at + 2] == category;
        }
        if (!same) {
            ++mismatches;
            QStringList shown;
            for (const QString& cell : got)
                shown << cell;
            ADD_FAILURE() << what.toStdString()
                          << "\ntable: " << shown.join(QStringLiteral(" | ")).toStdString();
        }
    }
}

// The range covers each row of the catalogue, so a calculator added there is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(Table, TableAgreesWithCalc, ::testing::Range(0, kCalculatorRows),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return testsupport::calculatorTestName(info.param);
                         });

} // namespace
