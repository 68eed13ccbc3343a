#include "forms/ResultMeaning.h"

#include "platform/core/DisplayText.h"
#include "platform/ui/ColourScheme.h"
#include "platform/ui/HighContrast.h"
#include "quantities/NumberText.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SeverityColours ColoursOf(Severity severity, ColourLook look)
{
    if (look == ColourLook::HighContrast) {
        if (severity == Severity::Critical)
            return {QColor(Qt::white), QColor(Qt::black)};
        return {QColor(Qt::black), QColor(Qt::white)};
    }
    const bool dark = look == ColourLook::Dark;
    switch (severity) {
    case Severity::Normal:
        return dark ? SeverityColours{QColor(0xB4, 0xF0, 0xC0), QColor(0x10, 0x30, 0x1A)}
                    : SeverityColours{QColor(0x0B, 0x5D, 0x1E), QColor(0xE6, 0xF4, 0xEA)};
    case Severity::Borderline:
        return dark ? SeverityColours{QColor(0xFF, 0xD9, 0x8A), QColor(0x3A, 0x2A, 0x00)}
                    : SeverityColours{QColor(0x6B, 0x45, 0x00), QColor(0xFF, 0xF4, 0xD6)};
    case Severity::Abnormal:
        return dark ? SeverityColours{QColor(0xFF, 0xB4, 0xAB), QColor(0x45, 0x10, 0x0B)}
                    : SeverityColours{QColor(0x8E, 0x1A, 0x10), QColor(0xFD, 0xE7, 0xE4)};
    case Severity::Critical:
        return dark ? SeverityColours{QColor(0xFF, 0xFF, 0xFF), QColor(0x8C, 0x18, 0x10)}
                    : SeverityColours{QColor(0xFF, 0xFF, 0xFF), QColor(0x9C, 0x1C, 0x14)};
    case Severity::Note:
        break;
    }
    return dark ? SeverityColours{QColor(0xE0, 0xE0, 0xE0), QColor(0x2A, 0x2D, 0x33)}
                : SeverityColours{QColor(0x20, 0x20, 0x20), QColor(0xF0, 0xF0, 0xF0)};
}

ColourLook CurrentColourLook()
{
    if (platform::IsHighContrast())
        return ColourLook::HighContrast;
    return platform::IsDarkPalette() ? ColourLook::Dark : ColourLook::Light;
}

SeverityColours ColoursOf(Severity severity)
{
    return ColoursOf(severity, CurrentColourLook());
}

SeverityColours OutOfDateColours(const SeverityColours& colours)
{
    return {platform::FadedText(colours.text, colours.fill), colours.fill};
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
    const SeverityColours current = ColoursOf(m_category->severity);
    // Out of date: fainter text in a dashed frame, never below the contrast a reader needs.
    const SeverityColours colours = m_outOfDate ? OutOfDateColours(current) : current;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool thick = CurrentColourLook() == ColourLook::HighContrast;
    const qreal pen = thick ? 2.0 : 1.0;
    const QRectF box = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter.setPen(QPen(current.text, pen, m_outOfDate ? Qt::DashLine : Qt::SolidLine));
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
