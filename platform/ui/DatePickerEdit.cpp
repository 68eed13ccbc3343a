#include "platform/ui/DatePickerEdit.h"

#include "platform/ui/HighContrast.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace platform {

DatePickerEdit::DatePickerEdit(QWidget* parent)
    : QDateTimeEdit(parent)
{
}

void DatePickerEdit::commitTypedText()
{
    interpretText();
    if (text() != textFromDateTime(dateTime()))
        setDateTime(dateTime());
}

bool DatePickerEdit::monthShownAsName() const
{
    return displayFormat().contains(QLatin1String("MMM"));
}

void DatePickerEdit::showMonth(int month)
{
    const QDate shown = date();
    const int lastDay = QDate(shown.year(), month, 1).daysInMonth();
    setDate(QDate(shown.year(), month, std::min(shown.day(), lastDay)));
    setCurrentSection(MonthSection);
}

void DatePickerEdit::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        m_pendingMonthDigit = -1;
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        setCurrentSectionIndex(std::clamp(currentSectionIndex() + step, 0, sectionCount() - 1));
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool digit =
        typed.size() == 1 && typed.front() >= QLatin1Char('0') && typed.front() <= QLatin1Char('9');
    if (!digit || currentSection() != MonthSection || !monthShownAsName()) {
        m_pendingMonthDigit = -1;
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    const int d = typed.front().digitValue();
    int month = d;
    if (m_pendingMonthDigit == 1 && d <= 2)
        month = 10 + d; // "1" "0" to "1" "2": October to December
    // After a lone "1" a second digit may make it 10 to 12; "0" waits for the digit that follows.
    m_pendingMonthDigit = (m_pendingMonthDigit != 1 && (d == 1 || d == 0)) ? d : -1;
    if (month >= 1 && month <= 12)
        showMonth(month);
    event->accept();
}

bool DatePickerEdit::focusNextPrevChild(bool next)
{
    // QDateTimeEdit spends Tab on its own sections: a keyboard user could never leave a date.
    return QWidget::focusNextPrevChild(next);
}

void DatePickerEdit::focusInEvent(QFocusEvent* event)
{
    m_pendingMonthDigit = -1;
    QDateTimeEdit::focusInEvent(event);
}

void DatePickerEdit::paintEvent(QPaintEvent* event)
{
    QDateTimeEdit::paintEvent(event);
    if (!IsHighContrast())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace platform
