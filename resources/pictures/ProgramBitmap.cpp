#include "resources/pictures/ProgramBitmap.h"

#include <QPixmap>
#include <QResource>
#include <QString>

#include <cstring>
#include <mutex>

// The resource lives in a static library, so nothing registers it unless asked to. (Outside any
// namespace: the macro declares the registering function where it stands.)
static void registerPictures()
{
#ifdef QUORVANE_HAS_PICTURES
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(qv_pictures); });
#endif
}

namespace {

struct PictureSize {
    int id;
    int width;
    int height;
};

constexpr PictureSize kPictureSizes[] = {
#ifdef QUORVANE_HAS_PICTURES
#include "picture_sizes.inc"
#endif
    {0, 0, 0},
};

// Bare pixels drawn at build time, premultiplied ARGB32 row after row: nothing to decode. A
// resource of the wrong length (a build that went wrong) gives a null image.
QImage barePixels(const QString& path, int width, int height, QImage::Format format)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    const QByteArray pixels = resource.uncompressedData();
    const qsizetype row = qsizetype(width) * 4;
    if (width <= 0 || height <= 0 || pixels.size() != row * height)
        return {};
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + y * row, size_t(row));
    return image;
}

} // namespace

QImage ProgramBitmap(int id)
{
    registerPictures();
    for (const PictureSize& size : kPictureSizes) {
        // Opaque art: premultiplied pixels with full alpha are the same bytes as RGB32.
        if (size.id == id && id != 0)
            return barePixels(QStringLiteral(":/quorvane/bitmaps/%1.argb").arg(id), size.width, size.height,
                              QImage::Format_RGB32);
    }
    return {};
}

QIcon ProgramIcon()
{
    registerPictures();
    constexpr int kSide = 128;
    const QImage image = barePixels(QStringLiteral(":/quorvane/icon/quorvane-128.argb"), kSide, kSide,
                                    QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    return QIcon(QPixmap::fromImage(image));
}
