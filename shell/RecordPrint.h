// Print... of History and of a form: the records laid out as a page (calculator, inputs, results
// with their categories, working, references, program version and time), printed through the
// system's print dialog or written as a PDF on A4 or Letter.
#pragma once

#include "formulas/ResultRecord.h"

#include <QPageSize>
#include <QString>
#include <vector>

class QPrinter;
class QWidget;

// The records as the HTML of a printed page.
QString RecordsHtml(const std::vector<ResultRecord>& records);
// Lays the records out on `printer`.
void PrintRecords(QPrinter& printer, const std::vector<ResultRecord>& records);
// Writes the records as a PDF of `pageSize`; the reason when it could not be written.
QString WriteRecordsPdf(const QString& path, const std::vector<ResultRecord>& records,
                        QPageSize::PageSizeId pageSize);
// The print dialog (with its own "Print to File (PDF)"), then the print.
void PrintRecordsWithDialog(QWidget* parent, const std::vector<ResultRecord>& records);
