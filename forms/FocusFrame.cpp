#include "forms/FocusFrame.h"

#include "platform/ui/HighContrast.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

FocusFrame::FocusFrame(QWidget* window)
    : QWidget(window)
    , m_colour(0x00, 0x50, 0xc8)
{
    setObjectName(QStringLiteral("focusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A thick black band in the high-contrast look.
    if (platform::IsHighContrast())
        setBand(Qt::black, 4);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusFrame::setBand(const QColor& colour, int width)
{
    m_colour = colour;
    m_width = std::max(1, width);
    place();
    update();
}

void FocusFrame::follow(QWidget* focused)
{
    if (m_framed)
        m_framed->removeEventFilter(this);
    QWidget* window = parentWidget();
    m_framed = focused && focused != window && window && window->isAncestorOf(focused) ? focused : nullptr;
    if (m_framed)
        m_framed->installEventFilter(this);
    place();
}

void FocusFrame::place()
{
    if (!m_framed || !m_framed->isVisible()) {
        hide();
        return;
    }
    const int out = m_width + 1; // the band and its white edge lie outside the control
    const QPoint topLeft = m_framed->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(topLeft, m_framed->size()).adjusted(-out, -out, out, out));
    // Pixels inside the band stay the control's: only the band is this widget's.
    const QRect inner = rect().adjusted(out, out, -out, -out);
    setMask(QRegion(rect()).subtracted(QRegion(inner)));
    raise();
    show();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_framed && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                                event->type() == QEvent::Hide || event->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(m_width, m_width, -m_width - 1, -m_width - 1));
}
