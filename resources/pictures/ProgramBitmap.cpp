#include "resources/pictures/ProgramBitmap.h"

#include <QFile>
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

QImage ProgramBitmap(int id)
{
    registerPictures();
    const QString path = QStringLiteral(":/quorvane/bitmaps/%1.png").arg(id);
    if (!QFile::exists(path))
        return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QIcon ProgramIcon()
{
    registerPictures();
    // Bare premultiplied pixels, drawn at build time: nothing to decode.
    constexpr int kSide = 128;
    const QResource resource(QStringLiteral(":/quorvane/icon/quorvane-128.argb"));
    QByteArray pixels = resource.uncompressedData();
    if (pixels.size() != kSide * kSide * 4)
        return {};
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kSide; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + y * kSide * 4, kSide * 4);
    return QIcon(QPixmap::fromImage(std::move(image)));
}
