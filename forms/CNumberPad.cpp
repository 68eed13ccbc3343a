#include "forms/CNumberPad.h"

#include "quantities/NumberText.h"

#include "forms/FormPainting.h"
#include "platform/ui/ColourScheme.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/HighContrast.h"
#include "resources/pictures/ProgramBitmap.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace {
constexpr int kKeyFaceBitmap = 105;
constexpr char kBackspace = 8;
// What each key shows; index order is row by row, three keys a row.
constexpr const char* kKeyTexts[CNumberPad::kKeyCount] = {"1", "2", "3", "4", "5", "6",
                                                          "7", "8", "9", ".", "0", "B"};
} // namespace

const QString CNumberPad::kWindowClass = QStringLiteral("MFCNumberPadCtrl");

const platform::RuntimeClass CNumberPad::classCNumberPad{"CNumberPad", 0xFFFF,
                                                         &platform::CObject::classCObject, nullptr};

CNumberPad::CNumberPad(QWidget* parent)
    : QWidget(parent)
    , keyChars{'1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '0', kBackspace}
{
    RegisterWindowClass();
    // Decoded once: every form has a pad, and the command-line tool opens thousands of forms.
    static const QImage face = ProgramBitmap(kKeyFaceBitmap);
    keyFace = face;
    // Taps must leave the keyboard focus in the box being typed into.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const platform::RuntimeClass* CNumberPad::GetRuntimeClass() const
{
    return &classCNumberPad;
}

void CNumberPad::RegisterWindowClass()
{
    if (platform::isControlClassRegistered(kWindowClass))
        return;
    platform::registerControlClass(kWindowClass, [](const platform::ControlTemplate&, QWidget* parent) {
        return new CNumberPad(parent);
    });
}

void CNumberPad::SetTarget(QWidget* window)
{
    target = window;
}

void CNumberPad::layoutKeys()
{
    const QRect client = rect();
    const int l = client.left();
    const int t = client.top();
    const int r = client.left() + client.width() - 1; // the last column reaches one pixel short of the edge
    const int w = (r - l) / 3;
    const int h = client.height();
    for (int index = 0; index < kKeyCount; ++index) {
        const int row = index / 3;
        const int column = index % 3;
        KeyRect& k = keyRects[std::size_t(index)];
        k.left = l + column * (w + 1);
        k.right = k.left + w;
        k.top = t + row * h / 4;
        k.bottom = t + (row + 1) * h / 4;
    }
}

int CNumberPad::keyAt(const QPoint& p) const
{
    for (int index = 0; index < kKeyCount; ++index)
        if (keyRects[std::size_t(index)].contains(p))
            return index;
    return -1;
}

void CNumberPad::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutKeys();
}

void CNumberPad::paintEvent(QPaintEvent*)
{
    layoutKeys();
    QFont font = this->font();
    font.setBold(true);
    // Every form's pad looks the same: drawn once per size and kept.
    const QColor ink = palette().color(foregroundRole());
    // High contrast and the dark palette have plain keys of their own colours: the key face picture
    // is light and soft-edged.
    const bool contrast = platform::IsHighContrast();
    const bool plain = contrast || platform::IsDarkPalette();
    const QString key = QStringLiteral("pad %1x%2@%3 %4 %5 %6 %7 %8x%9 %10 ")
                            .arg(width())
                            .arg(height())
                            .arg(devicePixelRatioF())
                            .arg(keyFace.cacheKey())
                            .arg(palette().color(QPalette::Dark).rgba())
                            .arg(palette().color(QPalette::Button).rgba())
                            .arg(ink.rgba())
                            .arg(keyFaceWidth)
                            .arg(keyFaceHeight)
                            .arg(contrast ? 2
                                 : plain  ? 1
                                          : 0) +
                        font.key();
    const QPixmap picture = KeptPicture(key, size(), devicePixelRatioF(), [&](QPainter& painter) {
        // The gaps between keys show the button shadow colour.
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        painter.setFont(font);
        painter.setPen(ink);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int index = 0; index < kKeyCount; ++index) {
            const QRect cell = keyRects[std::size_t(index)].toRect();
            if (plain) {
                painter.fillRect(cell, palette().color(QPalette::Button));
                const int frame = contrast ? 2 : 1;
                painter.save();
                painter.setPen(QPen(contrast ? QColor(Qt::black) : palette().color(QPalette::Mid), frame));
                painter.drawRect(QRectF(cell).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0));
                painter.restore();
            } else if (!keyFace.isNull()) {
                painter.drawImage(cell, keyFace, QRect(0, 0, keyFaceWidth, keyFaceHeight));
            } else {
                painter.fillRect(cell, palette().color(QPalette::Button));
            }
            painter.drawText(cell, Qt::AlignCenter, QString::fromLatin1(kKeyTexts[index]));
        }
    });
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture);
}

void CNumberPad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        tap(event->position().toPoint());
}

void CNumberPad::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        tap(event->position().toPoint());
}

void CNumberPad::tap(const QPoint& p)
{
    // Cells never overlap, so at most one key answers.
    for (int index = 0; index < kKeyCount; ++index)
        if (keyRects[std::size_t(index)].contains(p) && target)
            sendChar(keyChars[std::size_t(index)]);
}

void CNumberPad::PressKey(int index)
{
    if (index >= 0 && index < kKeyCount && target)
        sendChar(keyChars[std::size_t(index)]);
}

void CNumberPad::sendChar(char c)
{
    int key = 0;
    if (c == kBackspace)
        key = Qt::Key_Backspace;
    else if (c == '.')
        key = Qt::Key_Period;
    else
        key = Qt::Key_0 + (c - '0');
    // The point key types the window's decimal separator, the one its numbers are shown with.
    const QString text(c == '.' ? DisplayDecimalPoint() : QChar::fromLatin1(c));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, false, 1);
    QCoreApplication::sendEvent(target, &press);
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, false, 1);
        QCoreApplication::sendEvent(target, &release);
    }
}
