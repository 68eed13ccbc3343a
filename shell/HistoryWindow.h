// History...: the session's results, newest first. A row opens its record (the Copy Result text
// with its working); selected rows are copied as their records.
#pragma once

#include <QDialog>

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

private:
    QTreeWidget* m_list;
    QPlainTextEdit* m_record = nullptr;
};
