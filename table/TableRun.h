// quorvane-cli table: one calculator over every row of a CSV file, streaming. The header names the
// columns; a column named like an input (or a choice such as the sex) feeds it, "<input>_unit" gives
// its unit per row, and --map names the others. Each row is written back as read, with each result's
// value, unit and category and the row's hints appended.
#pragma once

#include "table/TablePath.h"

#include <QString>
#include <vector>

namespace table {

// --map COLUMN=INPUT[:UNIT]
struct Mapping {
    QString column;
    QString target;
    QString unit; // empty: the row's unit column, else the record's first unit
};

struct Options {
    std::vector<Mapping> maps;
    char separator = ',';
    QString inputName; // how messages name the input: a file name or "standard input"
};

struct Summary {
    qint64 read = 0;
    qint64 computed = 0;
    qint64 refused = 0;
    QString error;      // why the run stopped: a damaged line, a header that lacks an input
    bool usage = false; // the error is the command line's (exit 2)
    bool writeFailed = false;
};

// The result column names, in order: for each result NAME, NAME_unit, NAME_category; then hints.
QStringList ResultColumns(const Path& path);
// The column name of an input or a choice: its label as a script writes it ("creatinine").
QString ColumnName(const QString& label);

// Reads CSV from `in` and writes to `out` until the end or the first damaged record.
Summary Run(const Path& path, const Options& options, int in, int out);

} // namespace table
