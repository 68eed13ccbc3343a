/*
 * Writes result records as CSV and as plain text. Csv puts the time before the five texts of
 * CsvFields and hands them to CsvLine, which quotes each through CsvField and ends the line. The
 * plain text comes from CopyRecordText with the working added. No state is kept between calls.
 */
#include "records/RecordTable.h"

namespace records {

QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    // Inner quotes are doubled before the outer pair is added; the other way round would double
    // the outer ones too. The text a"b becomes "a""b".
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(u',').toUtf8() + "\r\n";
}

QStringList CsvFields(const ResultRecord& record)
{
    // With `categories` set, values without a category are dropped; otherwise blank values are.
    const auto joined = [](const std::vector<CopyRecord::Value>& values, bool categories) {
        QStringList parts;
        for (const CopyRecord::Value& v : values) {
            if (categories) {
                if (!v.category.isEmpty())
                    parts << v.label + QStringLiteral(": ") + v.category;
            } else if (!v.value.trimmed().isEmpty()) {
                parts << (v.label + u' ' + v.value.trimmed() +
                          (v.unit.isEmpty() ? QString() : u' ' + v.unit));
            }
        }
        return parts.join(QStringLiteral("; "));
    };
    const CopyRecord& copy = record.copy;
    return {copy.calculator, joined(copy.inputs, false), joined(copy.results, false),
            joined(copy.results, true), copy.warnings.join(QStringLiteral("; "))};
}

QByteArray Csv(const std::vector<ResultRecord>& records)
{
    // These six names must match the time plus the fields of CsvFields, in the same order.
    QByteArray csv = "time,calculator,inputs,results,categories,hints\r\n";
    for (const ResultRecord& record : records)
        csv += CsvLine(QStringList{record.copy.when.toString(Qt::ISODate)} + CsvFields(record));
    return csv;
}

QString Text(const ResultRecord& record)
{
    QString text = CopyRecordText(record.copy);
    if (!record.working.isEmpty())
        text += QStringLiteral("Working:\n") + record.working.join(u'\n') + u'\n';
    return text;
}

QString Text(const std::vector<ResultRecord>& records)
{
    QStringList texts;
    for (const ResultRecord& record : records)
        texts << Text(record);
    return texts.join(u'\n');
}

} // namespace records
