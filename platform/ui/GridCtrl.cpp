#include "platform/ui/GridCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace platform {

namespace {

// Opens a drop-down list for combo cells and a line edit for the others. A pick from the list ends
// the edit at once, as a tap on an option does on the device.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(CGridCtrl* grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const auto* combo = dynamic_cast<const CGridCellCombo*>(m_grid->GetCell(index.row(), index.column()));
        if (!combo)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* editor = new QComboBox(parent);
        editor->setEditable(true);
        editor->setInsertPolicy(QComboBox::NoInsert);
        editor->setCompleter(nullptr);
        editor->addItems(combo->GetOptions());
        editor->setObjectName(QStringLiteral("gridComboEditor"));
        QComboBox* self = editor;
        connect(editor, &QComboBox::activated, this, [this, self] {
            auto* delegate = const_cast<GridDelegate*>(this);
            emit delegate->commitData(self);
            emit delegate->closeEditor(self, QAbstractItemDelegate::SubmitModelCache);
        });
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString text = index.data(Qt::EditRole).toString();
            const int at = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (at >= 0)
                combo->setCurrentIndex(at);
            combo->setEditText(text);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            model->setData(index, combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CGridCellBase* cell = m_grid->GetCell(index.row(), index.column());
        QStyleOptionViewItem opt(option);
        if (cell && cell->IsFixed()) {
            // Header cells look like the buttons of a header row.
            QStyleOptionHeader header;
            header.rect = option.rect;
            header.palette = option.palette;
            header.state = QStyle::State_Enabled | QStyle::State_Raised;
            header.text = index.data().toString();
            header.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            header.fontMetrics = option.fontMetrics;
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_HeaderSection, &header, painter, widget);
            header.rect = option.rect.adjusted(4, 0, -2, 0);
            style->drawControl(QStyle::CE_HeaderLabel, &header, painter, widget);
            return;
        }
        const bool combo = dynamic_cast<const CGridCellCombo*>(cell) != nullptr;
        if (combo)
            opt.rect.adjust(0, 0, -arrowWidth(option), 0);
        QStyledItemDelegate::paint(painter, opt, index);
        if (combo) {
            // A small arrow tells that the cell offers a list.
            QStyleOption arrow;
            arrow.rect = QRect(option.rect.right() - arrowWidth(option) + 1, option.rect.top(),
                               arrowWidth(option), option.rect.height());
            arrow.palette = option.palette;
            arrow.state = QStyle::State_Enabled;
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, widget);
        }
    }

private:
    static int arrowWidth(const QStyleOptionViewItem& option)
    {
        return std::max(10, option.rect.height() * 2 / 3);
    }

    CGridCtrl* m_grid;
};

} // namespace

void CGridCtrl::registerWindowClass()
{
    if (isControlClassRegistered(windowClassName()))
        return;
    registerControlClass(windowClassName(), [](const ControlTemplate&, QWidget* parent) -> QWidget* {
        return new CGridCtrl(0, 0, 0, 0, parent);
    });
}

CGridCtrl::CGridCtrl(int rows, int columns, int fixedRows, int fixedColumns, QWidget* parent)
    : QTableWidget(parent)
{
    registerWindowClass();
    setItemPrototype(new CGridCell);
    setItemDelegate(new GridDelegate(this));
    // The fixed rows and columns are the grid's headers; Qt's own stay hidden.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    SetRowCount(rows);
    SetColumnCount(columns);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedColumns);
}

CGridCtrl::~CGridCtrl() = default;

bool CGridCtrl::SetRowCount(int rows)
{
    if (rows < 0)
        return false;
    setRowCount(rows);
    m_fixedRows = std::min(m_fixedRows, rows);
    fillCells();
    return true;
}

bool CGridCtrl::SetColumnCount(int columns)
{
    if (columns < 0)
        return false;
    setColumnCount(columns);
    m_fixedColumns = std::min(m_fixedColumns, columns);
    fillCells();
    return true;
}

bool CGridCtrl::SetFixedRowCount(int fixedRows)
{
    if (fixedRows < 0)
        return false;
    if (fixedRows > rowCount())
        SetRowCount(fixedRows);
    m_fixedRows = fixedRows;
    updateFixedCells();
    return true;
}

bool CGridCtrl::SetFixedColumnCount(int fixedColumns)
{
    if (fixedColumns < 0)
        return false;
    if (fixedColumns > columnCount())
        SetColumnCount(fixedColumns);
    m_fixedColumns = fixedColumns;
    updateFixedCells();
    return true;
}

void CGridCtrl::fillCells()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!item(r, c))
                setItem(r, c, new CGridCell);
    updateFixedCells();
}

void CGridCtrl::updateFixedCells()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (CGridCellBase* cell = GetCell(r, c))
                cell->SetFixed(r < m_fixedRows || c < m_fixedColumns);
}

bool CGridCtrl::SetCellType(int row, int column, const RuntimeClass* cellClass)
{
    if (!cellClass || !cellClass->isDerivedFrom(&CGridCellBase::classCGridCellBase))
        return false;
    CGridCellBase* old = GetCell(row, column);
    if (!old)
        return false;
    CObject* made = cellClass->createObject();
    auto* cell = dynamic_cast<CGridCellBase*>(made);
    if (!cell) {
        delete made;
        return false;
    }
    cell->SetText(old->GetText());
    cell->SetReadOnly(old->IsReadOnly());
    cell->SetFixed(old->IsFixed());
    setItem(row, column, cell); // deletes the old cell
    return true;
}

CGridCellBase* CGridCtrl::GetCell(int row, int column) const
{
    return dynamic_cast<CGridCellBase*>(item(row, column));
}

bool CGridCtrl::SetItemText(int row, int column, const QString& text)
{
    CGridCellBase* cell = GetCell(row, column);
    if (!cell)
        return false;
    cell->SetText(text);
    return true;
}

QString CGridCtrl::GetItemText(int row, int column) const
{
    const CGridCellBase* cell = GetCell(row, column);
    return cell ? cell->GetText() : QString();
}

void CGridCtrl::SetItemReadOnly(int row, int column, bool readOnly)
{
    if (CGridCellBase* cell = GetCell(row, column))
        cell->SetReadOnly(readOnly);
}

bool CGridCtrl::IsCellEditable(int row, int column) const
{
    const CGridCellBase* cell = GetCell(row, column);
    return cell && !cell->IsFixed() && !cell->IsReadOnly();
}

bool CGridCtrl::IsCellFixed(int row, int column) const
{
    const CGridCellBase* cell = GetCell(row, column);
    return cell && cell->IsFixed();
}

void CGridCtrl::AutoSizeColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    resizeColumnToContents(column);
    // Room for the header cell's frame around the text.
    setColumnWidth(column, columnWidth(column) + 8);
}

void CGridCtrl::ExpandColumnsToFit()
{
    const int movable = columnCount() - m_fixedColumns;
    if (movable <= 0)
        return;
    int total = 0;
    for (int c = 0; c < columnCount(); ++c)
        total += columnWidth(c);
    // The width the viewport gets at the grid's present size, which a pending resize has not yet given it.
    const int spare = maximumViewportSize().width() - total;
    if (spare <= 0)
        return;
    for (int c = m_fixedColumns; c < columnCount(); ++c) {
        // The last column takes what the even shares leave over.
        const int share =
            c == columnCount() - 1 ? spare - (spare / movable) * (movable - 1) : spare / movable;
        setColumnWidth(c, columnWidth(c) + share);
    }
}

bool CGridCtrl::EditCell(int row, int column)
{
    if (!IsCellEditable(row, column))
        return false;
    const QModelIndex index = model()->index(row, column);
    setCurrentIndex(index);
    return edit(index, QAbstractItemView::AllEditTriggers, nullptr);
}

bool CGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opened = QTableWidget::edit(index, trigger, event);
    if (opened)
        m_editing = index;
    return opened;
}

void CGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QPersistentModelIndex edited = m_editing;
    m_editing = QPersistentModelIndex();
    QTableWidget::closeEditor(editor, hint);
    if (edited.isValid())
        emit endEdit(edited.row(), edited.column());
}

bool CGridCtrl::connectNotification(Notify code, QObject* context, std::function<void()> handler)
{
    if (code != Notify::EndEdit)
        return false;
    connect(this, &CGridCtrl::endEdit, context, [handler = std::move(handler)](int, int) { handler(); });
    return true;
}

} // namespace platform
