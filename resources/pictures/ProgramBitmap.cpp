#include "resources/pictures/ProgramBitmap.h"

#include <QFile>
#include <QString>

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
