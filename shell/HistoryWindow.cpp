#include "shell/HistoryWindow.h"

#include "forms/CalculatorForm.h"
#include "formulas/History.h"
#include "platform/core/FileIo.h"
#include "platform/core/MessageBox.h"
#include "records/FhirRecord.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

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
    QPushButton* exportButton = buttons->addButton(tr("Export..."), QDialogButtonBox::ActionRole);
    QPushButton* print = buttons->addButton(tr("Print..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(open, &QPushButton::clicked, this, &HistoryWindow::openCurrent);
    connect(copy, &QPushButton::clicked, this, &HistoryWindow::copySelected);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportSelected);
    connect(print, &QPushButton::clicked, this, &HistoryWindow::printSelected);
    chooseExportFile = [this](ExportFormat* format) {
        const QString fhir = tr("FHIR R4 JSON (*.json)");
        const QString csv = tr("CSV (*.csv)");
        const QString text = tr("Plain text (*.txt)");
        QString filter = fhir;
        const QString path =
            QFileDialog::getSaveFileName(this, tr("Export"), QStringLiteral("quorvane-results.json"),
                                         QStringList{fhir, csv, text}.join(QStringLiteral(";;")), &filter);
        *format = filter == csv    ? ExportFormat::Csv
                  : filter == text ? ExportFormat::Text
                                   : ExportFormat::Fhir;
        // A name's own ending wins over the filter.
        if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            *format = ExportFormat::Csv;
        else if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            *format = ExportFormat::Text;
        else if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            *format = ExportFormat::Fhir;
        return path;
    };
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

std::vector<ResultRecord> HistoryWindow::chosenRecords() const
{
    const std::vector<HistoryRow>& rows = SessionHistory().rows();
    std::vector<std::size_t> chosen;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        const auto index = std::size_t(item->data(0, kRowRole).toULongLong());
        if (item->isSelected() && index < rows.size())
            chosen.push_back(index);
    }
    if (chosen.empty())
        for (std::size_t i = 0; i < rows.size(); ++i)
            chosen.push_back(i);
    std::sort(chosen.begin(), chosen.end());
    std::vector<ResultRecord> records;
    for (const std::size_t index : chosen)
        records.push_back(rows[index].result);
    return records;
}

QString HistoryWindow::writeExport(const QString& path, ExportFormat format,
                                   const std::vector<ResultRecord>& records)
{
    QByteArray bytes;
    switch (format) {
    case ExportFormat::Fhir:
        bytes = fhir::BundleJson(records);
        break;
    case ExportFormat::Csv:
        bytes = records::Csv(records);
        break;
    case ExportFormat::Text:
        bytes = records::Text(records).toUtf8();
        break;
    }
    const platform::FileWrite written = platform::ReplaceFile(path, bytes);
    if (written.ok())
        return QString();
    return tr("The results could not be exported to %1: %2.").arg(path, platform::ErrorText(written.error));
}

void HistoryWindow::exportSelected()
{
    const std::vector<ResultRecord> records = chosenRecords();
    if (records.empty() || !chooseExportFile)
        return;
    ExportFormat format = ExportFormat::Fhir;
    QString path = chooseExportFile(&format);
    if (path.isEmpty())
        return;
    const QString error = writeExport(path, format, records);
    if (!error.isEmpty())
        platform::MessageBox(error, windowTitle(), platform::MessageIcon::Error);
}

void HistoryWindow::printSelected()
{
    const std::vector<ResultRecord> records = chosenRecords();
    if (!records.empty() && CalculatorForm::recordPrinter())
        CalculatorForm::recordPrinter()(this, records);
}
