// Results as CSV (RFC 4180: a header, one line per record, CRLF) and as plain text (each record as
// Copy Result gives it, with its working), for History's Export... and quorvane-cli.
#pragma once

#include "formulas/ResultRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace records {

// One field, quoted when it holds a comma, a quote or a line break (a quote doubled).
QString CsvField(const QString& text);
// The fields as one CSV line, CRLF at the end.
QByteArray CsvLine(const QStringList& fields);
// The record's calculator, inputs, results, categories and hints, each list joined by "; ".
QStringList CsvFields(const ResultRecord& record);
// A header ("time,calculator,inputs,results,categories,hints"), then a line per record.
QByteArray Csv(const std::vector<ResultRecord>& records);

// The Copy Result text of the record, then its working.
QString Text(const ResultRecord& record);
// Every record's text, a blank line between them.
QString Text(const std::vector<ResultRecord>& records);

} // namespace records
