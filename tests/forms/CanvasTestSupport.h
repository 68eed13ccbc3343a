// Pictures for tests of how forms paint their client area.
#pragma once

#include "forms/CalculatorForm.h"

#include "forms/FormPainting.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace canvastest {

// A background with detail everywhere, so that a misplaced or badly scaled copy shows.
inline QImage picture(int seed)
{
    QImage image(240, 320, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 0xff, (y * 5) & 0xff, ((x ^ y) * 3 + seed) & 0xff));
    return image;
}

// The form's client area as its own fill leaves it, at the client's pixel ratio. A window's backing
// store under X is premultiplied ARGB32, an offscreen one RGB32.
inline QImage blankClient(const CalculatorForm& form, QImage::Format format = QImage::Format_RGB32)
{
    const QWidget* client = form.clientArea();
    const qreal ratio = client->devicePixelRatioF();
    QImage image(client->size() * ratio, format);
    image.setDevicePixelRatio(ratio);
    image.fill(client->palette().color(client->backgroundRole()));
    return image;
}

// The form painted through `canvas` as a repaint of `part` alone, the painter not clipped: outside
// the part the client area must keep its own fill.
inline QImage paintedPart(FormCanvas& canvas, const CalculatorForm& form, const QRect& part)
{
    QImage image = blankClient(form);
    QPainter painter(&image);
    canvas.paint(painter, form, form.backgroundImage, part);
    return image;
}

// The client area as its own fill leaves it, with `part` as `painted` shows it.
inline QImage onlyPart(const CalculatorForm& form, const QImage& painted, const QRect& part)
{
    QImage image = blankClient(form);
    QPainter painter(&image);
    painter.setClipRect(part);
    painter.drawImage(QPoint(0, 0), painted);
    return image;
}

} // namespace canvastest
