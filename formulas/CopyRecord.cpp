#include "formulas/CopyRecord.h"

#include <QCoreApplication>

namespace {

QString valueLine(const CopyRecord::Value& v, const QString& emptyText)
{
    const QString label = v.label.endsWith(QLatin1Char(':')) ? v.label : v.label + QLatin1Char(':');
    const QString value = v.value.trimmed();
    QString line = label + QLatin1Char(' ');
    if (value.isEmpty())
        line += emptyText;
    else if (v.unit.isEmpty())
        line += value;
    else
        line += value + QLatin1Char(' ') + v.unit;
    if (!v.category.isEmpty())
        line += QStringLiteral("; ") + v.category;
    return line + QLatin1Char('\n');
}

} // namespace

QString CopyRecordText(const CopyRecord& record)
{
    QString text = record.calculator + QLatin1Char('\n');
    for (const CopyRecord::Value& v : record.inputs)
        text += valueLine(v, QCoreApplication::translate("CopyRecord", "(empty)"));
    for (const CopyRecord::Value& v : record.results)
        text += valueLine(v, QCoreApplication::translate("CopyRecord", "(no result)"));
    for (const QString& warning : record.warnings)
        text += QCoreApplication::translate("CopyRecord", "Warning: %1").arg(warning) + QLatin1Char('\n');
    // ISO date and 24-hour time, whatever the locale: a note may be read anywhere.
    text += QCoreApplication::translate("CopyRecord", "Calculated: %1")
                .arg(record.when.toString(QStringLiteral("yyyy-MM-dd HH:mm"))) +
            QLatin1Char('\n');
    text += record.program + QLatin1Char(' ') + record.version + QLatin1Char('\n');
    return text;
}
