// History...: the session's results, newest first. A row opens its record (the Copy Result text
// with its working); selected rows are copied as their records, exported (FHIR R4 JSON, CSV or
// plain text) or printed.
#pragma once

#include "formulas/ResultRecord.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QTreeWidget;

class HistoryWindow : public QDialog {
    Q_OBJECT
public:
    explicit HistoryWindow(QWidget* parent = nullptr);

    // Fills the list again from the session's history.
    void refresh();
    QTreeWidget* list() const { return m_list; }
    // The record of the row last opened; null before any.
    QPlainTextEdit* recordView() const { return m_record; }

    // Opens the record of the current row.
    void openCurrent();
    // The records of the selected rows, newest first, to the clipboard.
    void copySelected();
    // The selected rows (every row when none is selected) to a file the user names; its type
    // follows the filter picked, or the name's ending.
    void exportSelected();
    // The selected rows (every row when none is selected) through the program's record printer.
    void printSelected();
    // The records of the rows Export and Print take, oldest first.
    std::vector<ResultRecord> chosenRecords() const;

    enum class ExportFormat { Fhir, Csv, Text };
    // Writes `records` as `format` to `path`, replacing it whole; the reason when it failed.
    static QString writeExport(const QString& path, ExportFormat format,
                               const std::vector<ResultRecord>& records);

    // Asks for the file to export to: its path (empty: cancelled) and the format picked. Tests set it.
    std::function<QString(ExportFormat* format)> chooseExportFile;

private:
    QTreeWidget* m_list;
    QPlainTextEdit* m_record = nullptr;
};
