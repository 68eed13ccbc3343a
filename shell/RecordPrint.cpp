/*
 * Turns result records into one HTML string and has QTextDocument lay that out on a QPrinter.
 * RecordsHtml builds a fragment for each record and joins them, and PrintRecords renders the
 * result. The PDF and dialog routes differ only in how they set up the printer before they call
 * PrintRecords, so a layout change in the HTML reaches both. Text taken from a record must pass
 * through `escaped` before it enters the markup.
 */
#include "shell/RecordPrint.h"

#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// Escaping has to come before the newline replacement; the other way round, the inserted <br>
// would itself be escaped and show up as text.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

// A value of only blanks counts as empty and gets the `empty` text without its unit. Otherwise "
// 70 " with unit "kg" gives "70 kg", and without a unit just "70".
QString valueText(const CopyRecord::Value& v, const QString& empty)
{
    const QString value = v.value.trimmed();
    if (value.isEmpty())
        return empty;
    return v.unit.isEmpty() ? value : value + u' ' + v.unit;
}

QString recordHtml(const ResultRecord& record)
{
    const CopyRecord& copy = record.copy;
    QString html = QStringLiteral("<h2>%1</h2>").arg(escaped(copy.calculator));
    html += QStringLiteral("<p>") +
            QObject::tr("Calculated: %1")
                .arg(escaped(copy.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))) +
            QStringLiteral("</p>");
    // `results` adds the category as a third column and picks the wording for an empty value. Both
    // texts go into one arg() call, which substitutes in a single pass, so a "%2" inside a label
    // stays literal.
    const auto table = [](const QString& title, const std::vector<CopyRecord::Value>& values, bool results) {
        QString rows;
        for (const CopyRecord::Value& v : values) {
            rows += QStringLiteral("<tr><td>%1</td><td>%2</td>")
                        .arg(escaped(v.label), escaped(valueText(v, results ? QObject::tr("(no result)")
                                                                            : QObject::tr("(empty)"))));
            if (results)
                rows += QStringLiteral("<td>%1</td>").arg(escaped(v.category));
            rows += QStringLiteral("</tr>");
        }
        // No values, no heading: the whole section drops out.
        return rows.isEmpty()
                   ? QString()
                   : QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"3\">%2</table>")
                         .arg(escaped(title), rows);
    };
    html += table(QObject::tr("Inputs"), copy.inputs, false);
    html += table(QObject::tr("Results"), copy.results, true);
    if (!copy.warnings.isEmpty()) {
        html += QStringLiteral("<h3>%1</h3>").arg(escaped(QObject::tr("Warnings")));
        for (const QString& warning : copy.warnings)
            html += QStringLiteral("<p>%1</p>").arg(escaped(warning));
    }
    QStringList steps;
    // Reference lines are kept out of the working because references have their own section below,
    // filled from ReferencesOf. The match is case-sensitive and includes the space after the
    // colon.
    for (const QString& line : record.working)
        if (!line.startsWith(QLatin1String("Reference: ")))
            steps << line;
    if (!steps.isEmpty())
        html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                    .arg(escaped(QObject::tr("Working")), escaped(steps.join(u'\n')));
    const QStringList references = ReferencesOf(record);
    if (!references.isEmpty())
        html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                    .arg(escaped(QObject::tr("References")), escaped(references.join(u'\n')));
    // Trimming removes the joining space when the program or version is empty.
    html += QStringLiteral("<p><small>%1</small></p>")
                .arg(escaped((copy.program + u' ' + copy.version).trimmed()));
    return html;
}

} // namespace

QString RecordsHtml(const std::vector<ResultRecord>& records)
{
    // Joining puts a page break only between records, so a single record has none and the last is
    // not followed by a blank page.
    QStringList pages;
    for (const ResultRecord& record : records)
        pages << recordHtml(record);
    // Each record on a page of its own.
    return QStringLiteral("<html><body>") +
           pages.join(QStringLiteral("<div style=\"page-break-before: always\"></div>")) +
           QStringLiteral("</body></html>");
}

void PrintRecords(QPrinter& printer, const std::vector<ResultRecord>& records)
{
    QTextDocument document;
    document.setHtml(RecordsHtml(records));
    document.print(&printer);
}

QString WriteRecordsPdf(const QString& path, const std::vector<ResultRecord>& records,
                        QPageSize::PageSizeId pageSize)
{
    QPrinter printer(QPrinter::HighResolution);
    // With the format set explicitly, the output is PDF even if `path` lacks that suffix.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(pageSize), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
    // The size test also guards front() against an empty list.
    printer.setDocName(records.size() == 1 ? records.front().copy.calculator : QStringLiteral("Quorvane"));
    PrintRecords(printer, records);
    // PrintRecords returns no status, so the outcome is read from the disk: a missing or zero-byte
    // file gives the message, and an empty string means success.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return QObject::tr("The PDF %1 could not be written.").arg(path);
    return QString();
}

void PrintRecordsWithDialog(QWidget* parent, const std::vector<ResultRecord>& records)
{
    QPrinter printer(QPrinter::HighResolution);
    // Letter where the locale measures in inches, A4 elsewhere; the dialog offers both.
    printer.setPageSize(QPageSize(
        QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(records.size() == 1 ? records.front().copy.calculator : QStringLiteral("Quorvane"));
    // The dialog works on this same printer, so it starts from the page set above, and what the
    // user picks there applies to the print below.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QObject::tr("Print"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintRecords(printer, records);
}
