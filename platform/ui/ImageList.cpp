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
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent | 0xFF000000u;
    const int added = source.width() / m_imageWidth;
    for (int k = 0; k < added; ++k) {
        QImage picture = source.copy(k * m_imageWidth, 0, m_imageWidth, m_imageHeight);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if ((line[x] | 0xFF000000u) == key)
                    line[x] = 0;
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
