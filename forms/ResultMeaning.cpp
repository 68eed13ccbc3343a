#include "forms/ResultMeaning.h"

#include "platform/core/DisplayText.h"
#include "quantities/NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SeverityColours ColoursOf(Severity severity)
{
    switch (severity) {
    case Severity::Normal:
        return {QColor(0x0B, 0x5D, 0x1E), QColor(0xE6, 0xF4, 0xEA)};
    case Severity::Borderline:
        return {QColor(0x6B, 0x45, 0x00), QColor(0xFF, 0xF4, 0xD6)};
    case Severity::Abnormal:
        return {QColor(0x8E, 0x1A, 0x10), QColor(0xFD, 0xE7, 0xE4)};
    case Severity::Critical:
        return {QColor(0xFF, 0xFF, 0xFF), QColor(0x9C, 0x1C, 0x14)};
    case Severity::Note:
        break;
    }
    return {QColor(0x20, 0x20, 0x20), QColor(0xF0, 0xF0, 0xF0)};
}

CategoryLine::CategoryLine(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(3, 0, 3, 0);
    hide();
}

void CategoryLine::setCategory(const std::optional<Category>& category, const QString& resultLabel)
{
    m_category = category;
    if (m_category)
        m_category->text = DisplayNumbers(display::textWithNumbers(display::kCategory, m_category->text));
    setText(m_category ? m_category->text : QString());
    setAccessibleName(resultLabel.isEmpty() ? tr("Category") : tr("Category of %1").arg(resultLabel));
    setVisible(category.has_value());
    update();
}

void CategoryLine::setOutOfDate(bool outOfDate)
{
    if (m_outOfDate == outOfDate)
        return;
    m_outOfDate = outOfDate;
    setAccessibleDescription(outOfDate ? tr("Out of date: an input changed after Calculate") : QString());
    update();
}

void CategoryLine::paintEvent(QPaintEvent*)
{
    if (!m_category)
        return;
    const SeverityColours colours = ColoursOf(m_category->severity);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_outOfDate)
        painter.setOpacity(0.45);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(colours.text, 1.0));
    painter.setBrush(colours.fill);
    painter.drawRoundedRect(box, 3.0, 3.0);
    painter.setPen(colours.text);
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextWordWrap, text());
}

WorkingWindow::WorkingWindow(const QString& calculator, const QStringList& lines, QWidget* parent)
    : QDialog(parent)
    , m_text(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("workingWindow"));
    setWindowTitle(tr("Working: %1").arg(calculator));
    m_text->setObjectName(QStringLiteral("workingText"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setPlainText(lines.join(QLatin1Char('\n')));
    m_text->setAccessibleName(tr("Working"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("workingCopy"));
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(text()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(240, 268);
}

QString WorkingWindow::text() const
{
    return m_text->toPlainText();
}
