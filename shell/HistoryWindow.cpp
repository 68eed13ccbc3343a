#include "shell/HistoryWindow.h"

#include "formulas/History.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The row's index in the history, kept with the item.
constexpr int kRowRole = Qt::UserRole;
} // namespace

HistoryWindow::HistoryWindow(QWidget* parent)
    : QDialog(parent)
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("historyWindow"));
    setWindowTitle(tr("History"));
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setAccessibleName(tr("Results of this patient, newest first"));
    m_list->setHeaderLabels({tr("Time"), tr("Calculator"), tr("Inputs"), tr("Results"), tr("Categories")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setAllColumnsShowFocus(true);
    connect(m_list, &QTreeWidget::itemActivated, this, [this] { openCurrent(); });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open = buttons->addButton(tr("Open"), QDialogButtonBox::ActionRole);
    QPushButton* copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(open, &QPushButton::clicked, this, &HistoryWindow::openCurrent);
    connect(copy, &QPushButton::clicked, this, &HistoryWindow::copySelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyKey, &QAction::triggered, this, &HistoryWindow::copySelected);
    m_list->addAction(copyKey);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_list, 1);
    column->addWidget(buttons);
    resize(640, 320);
    refresh();
}

void HistoryWindow::refresh()
{
    m_list->clear();
    const std::vector<HistoryRow>& rows = SessionHistory().rows();
    for (std::size_t i = rows.size(); i-- > 0;) {
        const HistoryRow& row = rows[i];
        auto* item = new QTreeWidgetItem(m_list, {row.time.toString(QStringLiteral("HH:mm:ss")),
                                                  row.calculator, row.inputs, row.results, row.categories});
        item->setData(0, kRowRole, qulonglong(i));
    }
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

void HistoryWindow::openCurrent()
{
    const QTreeWidgetItem* item = m_list->currentItem();
    const std::vector<HistoryRow>& rows = SessionHistory().rows();
    if (!item)
        return;
    const auto index = std::size_t(item->data(0, kRowRole).toULongLong());
    if (index >= rows.size())
        return;
    if (!m_record) {
        auto* window = new QDialog(this);
        window->setObjectName(QStringLiteral("historyRecord"));
        m_record = new QPlainTextEdit(window);
        m_record->setReadOnly(true);
        m_record->setAccessibleName(tr("Record"));
        auto* column = new QVBoxLayout(window);
        column->addWidget(m_record);
        auto* close = new QDialogButtonBox(QDialogButtonBox::Close, window);
        connect(close, &QDialogButtonBox::rejected, window, &QDialog::close);
        column->addWidget(close);
        window->resize(420, 360);
    }
    auto* window = qobject_cast<QDialog*>(m_record->parentWidget());
    window->setWindowTitle(rows[index].calculator);
    m_record->setPlainText(rows[index].record);
    window->show();
}

void HistoryWindow::copySelected()
{
    const std::vector<HistoryRow>& rows = SessionHistory().rows();
    QStringList records;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        const auto index = std::size_t(item->data(0, kRowRole).toULongLong());
        if (item->isSelected() && index < rows.size())
            records << rows[index].record;
    }
    if (!records.isEmpty())
        QApplication::clipboard()->setText(records.join(u'\n'));
}
