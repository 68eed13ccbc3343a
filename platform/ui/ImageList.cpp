#include "platform/ui/ImageList.h"

#include <QPainter>

namespace platform {

ImageList ImageList::fromStrip(const QImage& strip, int imageWidth, QRgb transparent, int growBy)
{
    ImageList list;
    list.m_imageWidth = std::max(imageWidth, 0);
    list.m_imageHeight = strip.isNull() ? 0 : strip.height();
    list.m_growBy = std::max(growBy, 1);
    list.append(strip, transparent);
    return list;
}

int ImageList::append(const QImage& strip, QRgb transparent)
{
    if (strip.isNull() || m_imageWidth <= 0 || strip.height() != m_imageHeight)
        return 0;
    // Straight from the strip's rows when it holds 32-bit pixels (a decoded skin bitmap does), each
    // pixel keyed as it is copied.
    const bool direct = strip.format() == QImage::Format_RGB32 || strip.format() == QImage::Format_ARGB32;
    const QImage source = direct ? strip : strip.convertToFormat(QImage::Format_ARGB32);
    const bool opaque = source.format() == QImage::Format_RGB32;
    const QRgb key = transparent | 0xFF000000u;
    const int added = source.width() / m_imageWidth;
    for (int k = 0; k < added; ++k) {
        QImage picture(m_imageWidth, m_imageHeight, QImage::Format_ARGB32);
        for (int y = 0; y < m_imageHeight; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + k * m_imageWidth;
            auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < m_imageWidth; ++x) {
                // RGB32 leaves the top byte undefined: it reads as opaque.
                const QRgb pixel = opaque ? from[x] | 0xFF000000u : from[x];
                to[x] = (pixel | 0xFF000000u) == key ? 0 : pixel;
            }
        }
        m_pixmaps.append(QPixmap::fromImage(picture));
        m_images.append(picture);
    }
    return added;
}

QImage ImageList::image(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_images[index];
}

QPixmap ImageList::pixmap(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_pixmaps[index];
}

void ImageList::draw(QPainter& painter, int index, const QPoint& point) const
{
    const QImage picture = image(index);
    if (!picture.isNull())
        painter.drawImage(point, picture);
}

} // namespace platform
