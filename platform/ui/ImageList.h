// Image lists: equal-sized pictures cut from a bitmap strip, with one colour drawn transparent.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>

class QPainter;

namespace platform {

// A value type: copies are cheap (the images are shared) and independent, so a dialog can work on a
// duplicate of a view's list.
class ImageList {
public:
    static constexpr QRgb Magenta = 0xFFFF00FF;

    ImageList() = default;

    // Cuts `strip` into images `imageWidth` pixels wide and as high as the strip, left to right; a
    // partial image at the right end is dropped. Pixels of exactly `transparent` become transparent.
    // `growBy` is the step the list grows by when images are added (kept for lists that copy it).
    static ImageList fromStrip(const QImage& strip, int imageWidth, QRgb transparent = Magenta,
                               int growBy = 10);

    bool isNull() const { return m_images.isEmpty(); }
    int count() const { return int(m_images.size()); }
    int imageWidth() const { return m_imageWidth; }
    int imageHeight() const { return m_imageHeight; }
    int growBy() const { return m_growBy; }

    // Appends the images cut from another strip of the same image size; returns how many were added.
    int append(const QImage& strip, QRgb transparent = Magenta);

    // Image `index` (ARGB32, transparent where the strip had the transparent colour); null for an index
    // without a picture.
    QImage image(int index) const;
    // The same as a pixmap, made once: the same index always gives the same pixmap (its cache key
    // too), so what Qt keeps of it under that key is found again.
    QPixmap pixmap(int index) const;
    // Draws image `index` with its top-left corner at `point`, at its own size; nothing for an index
    // without a picture.
    void draw(QPainter& painter, int index, const QPoint& point) const;

private:
    QList<QImage> m_images;
    QList<QPixmap> m_pixmaps;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    int m_growBy = 10;
};

} // namespace platform
