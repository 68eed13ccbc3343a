// The on-screen number pad of every calculator form: twelve picture keys that type into the edit
// box (or date picker) the form points it at.
#pragma once

#include "platform/core/RuntimeClass.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>

class CNumberPad : public QWidget, public platform::CObject {
    Q_OBJECT
public:
    static constexpr int kKeyCount = 12;
    // The window class that dialog templates name for the pad.
    static const QString kWindowClass;

    // A key's cell as last laid out, in client pixels; right and bottom are exclusive.
    struct KeyRect {
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
        bool contains(const QPoint& p) const
        {
            return p.x() >= left && p.x() < right && p.y() >= top && p.y() < bottom;
        }
        QRect toRect() const { return QRect(left, top, right - left, bottom - top); }
    };

    explicit CNumberPad(QWidget* parent = nullptr);

    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCNumberPad;

    // Registers kWindowClass unless it is registered already.
    static void RegisterWindowClass();

    // Key presses go to `window` from now on.
    void SetTarget(QWidget* window);
    QWidget* Target() const { return target; }

    // Types key `index` into the target, as a tap on it does (a screen reader's press).
    void PressKey(int index);

    // The key whose cell holds `p` (client pixels), or -1 for a gap or outside.
    int keyAt(const QPoint& p) const;
    const std::array<KeyRect, kKeyCount>& KeyRects() const { return keyRects; }
    char KeyChar(int index) const { return keyChars[std::size_t(index)]; }
    const QImage& KeyFace() const { return keyFace; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A quick second tap arrives as a double-click; it types like any tap.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void layoutKeys();
    void tap(const QPoint& p);
    void sendChar(char c);

    std::array<KeyRect, kKeyCount> keyRects{};
    std::array<char, kKeyCount> keyChars;
    QPointer<QWidget> target;
    QImage keyFace;
    std::int32_t keyFaceWidth = 128;
    std::int32_t keyFaceHeight = 128;
};
