// The grid control: rows and columns of cells, the first rows and columns fixed as headers, the others
// edited in place; the end of every edit is reported as a notification.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/GridCell.h"

#include <QPersistentModelIndex>
#include <QTableWidget>

namespace platform {

class CGridCtrl : public QTableWidget, public NotifyingControl {
    Q_OBJECT
public:
    // The window class under which dialog templates name the grid.
    static QString windowClassName() { return QStringLiteral("MFCGridCtrl"); }
    // Makes dialog templates create a grid for that class; done by the constructor, once.
    static void registerWindowClass();

    explicit CGridCtrl(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0,
                       QWidget* parent = nullptr);
    ~CGridCtrl() override;

    int GetRowCount() const { return rowCount(); }
    int GetColumnCount() const { return columnCount(); }
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedColumns; }
    // Counts beyond the grid's size are clamped; new cells are plain text cells.
    bool SetRowCount(int rows);
    bool SetColumnCount(int columns);
    bool SetFixedRowCount(int fixedRows);
    bool SetFixedColumnCount(int fixedColumns);

    // Replaces a cell by a new one of the class (a class derived from CGridCellBase); it keeps its text.
    bool SetCellType(int row, int column, const RuntimeClass* cellClass);
    CGridCellBase* GetCell(int row, int column) const;

    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    void SetItemReadOnly(int row, int column, bool readOnly);
    bool IsCellEditable(int row, int column) const;
    bool IsCellFixed(int row, int column) const;

    // Makes a column as wide as its widest text.
    void AutoSizeColumn(int column);
    // Widens the non-fixed columns evenly so that all columns fill the visible width; never narrows.
    void ExpandColumnsToFit();

    // Opens the in-place editor of a cell as a tap on it would; false for fixed and read-only cells.
    bool EditCell(int row, int column);

    bool connectNotification(Notify code, QObject* context, std::function<void()> handler) override;
    using QTableWidget::edit;

signals:
    // An in-place edit ended (committed or not) in that cell.
    void endEdit(int row, int column);

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void fillCells();
    void updateFixedCells();

    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    QPersistentModelIndex m_editing;
};

} // namespace platform
