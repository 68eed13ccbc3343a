// A frame drawn around whichever control of a window has the keyboard focus: a dark band with a
// white edge inside it, so that it stands out on every skin's background, light or dark.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class FocusFrame : public QWidget {
    Q_OBJECT
public:
    // Follows the focus among the descendants of `window` (its parent).
    explicit FocusFrame(QWidget* window);

    // The band's colour and width in pixels; the high-contrast palette widens it.
    void setBand(const QColor& colour, int width);
    int bandWidth() const { return m_width; }
    QWidget* framed() const { return m_framed; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> m_framed;
    QColor m_colour;
    int m_width = 2;
};
