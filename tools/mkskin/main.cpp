// mkskin: renders the skin art and packs it into skin files (resource-only modules).
//
//   mkskin OUT [--strip ID SIZE PICTURE...]... [--bitmap ID WIDTH HEIGHT PICTURE]...
//   mkskin render [--transparent] PICTURE WIDTH HEIGHT OUT.png|OUT.argb
//
// OUT.argb is the bare pixels, premultiplied ARGB32 in the host's byte order, row after row: a
// picture the program shows without decoding anything.
//
// A strip is a row of SIZE x SIZE images, one per picture, on magenta (the transparent colour of icon
// skins). A bitmap is one picture of WIDTH x HEIGHT on white. Pictures are SVG files, rendered at
// exactly that size, or raster files (PNG) that must already have it.

#include "tools/mkskin/SkinWriter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

namespace {

constexpr int MaxSide = 8192;
constexpr QRgb Magenta = 0xFFFF00FF;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& message)
{
    throw Failure(message.toStdString());
}

int number(const QString& text, int low, int high, const char* what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        fail(QStringLiteral("%1 must be a number from %2 to %3, not \"%4\"")
                 .arg(QLatin1String(what), QString::number(low), QString::number(high), text));
    return value;
}

// The picture at exactly width x height, alpha kept (premultiplied).
QImage renderPicture(const QString& path, int width, int height)
{
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            fail(QStringLiteral("cannot read the SVG picture %1").arg(path));
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, width, height));
        return image;
    }
    QImage image(path);
    if (image.isNull())
        fail(QStringLiteral("cannot read the picture %1").arg(path));
    if (image.width() != width || image.height() != height)
        fail(QStringLiteral("%1 is %2 x %3 pixels, expected %4 x %5")
                 .arg(path, QString::number(image.width()), QString::number(image.height()),
                      QString::number(width), QString::number(height)));
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage onto(const QImage& picture, QRgb background)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    return image;
}

// Icon pictures keep hard edges against the mask colour: a pixel is either the picture's own colour
// or exactly magenta, never a pink blend that would show as a fringe.
QImage ontoMask(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? Magenta : (line[x] | 0xFF000000u);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage strip(const QStringList& pictures, int side)
{
    QImage image(side * int(pictures.size()), side, QImage::Format_RGB32);
    image.fill(Magenta);
    QPainter painter(&image);
    for (int k = 0; k < pictures.size(); ++k)
        painter.drawImage(k * side, 0, ontoMask(renderPicture(pictures[k], side, side)));
    return image;
}

void save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

void renderCommand(QStringList args)
{
    const bool transparent = !args.isEmpty() && args.first() == QLatin1String("--transparent");
    if (transparent)
        args.removeFirst();
    if (args.size() != 4)
        fail(QStringLiteral("render takes [--transparent] PICTURE WIDTH HEIGHT OUT.png|OUT.argb"));
    const int width = number(args[1], 1, MaxSide, "WIDTH");
    const int height = number(args[2], 1, MaxSide, "HEIGHT");
    const QImage picture = renderPicture(args[0], width, height);
    const QImage image =
        transparent ? picture.convertToFormat(QImage::Format_ARGB32) : onto(picture, 0xFFFFFFFF);
    QSaveFile file(args[3]);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && args[3].endsWith(QLatin1String(".argb"))) {
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < pixels.height() && written; ++y)
            written = file.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), qint64(width) * 4) ==
                      qint64(width) * 4;
    } else if (written) {
        written = image.save(&file, "PNG");
    }
    if (!written || !file.commit())
        fail(QStringLiteral("cannot write %1").arg(args[3]));
}

void packCommand(const QStringList& args)
{
    if (args.isEmpty() || args.first().startsWith(QLatin1String("--")))
        fail(QStringLiteral("the output file comes first"));
    std::map<quint16, QByteArray> bitmaps;
    auto add = [&](int id, const QImage& image) {
        if (!bitmaps.emplace(quint16(id), mkskin::packedDib24(image)).second)
            fail(QStringLiteral("bitmap %1 is given twice").arg(id));
    };

    qsizetype i = 1;
    auto take = [&](const char* what) -> QString {
        if (i >= args.size())
            fail(QStringLiteral("%1 is missing").arg(QLatin1String(what)));
        return args[i++];
    };
    while (i < args.size()) {
        const QString option = args[i++];
        const int id = number(take("ID"), 1, 0xFFFF, "ID");
        if (option == QLatin1String("--strip")) {
            const int side = number(take("SIZE"), 1, MaxSide, "SIZE");
            QStringList pictures;
            while (i < args.size() && !args[i].startsWith(QLatin1String("--")))
                pictures.append(args[i++]);
            if (pictures.isEmpty() || qint64(side) * pictures.size() > MaxSide)
                fail(QStringLiteral("strip %1 needs from 1 to %2 pictures").arg(id).arg(MaxSide / side));
            add(id, strip(pictures, side));
        } else if (option == QLatin1String("--bitmap")) {
            const int width = number(take("WIDTH"), 1, MaxSide, "WIDTH");
            const int height = number(take("HEIGHT"), 1, MaxSide, "HEIGHT");
            add(id, onto(renderPicture(take("PICTURE"), width, height), 0xFFFFFFFF));
        } else {
            fail(QStringLiteral("unknown option %1").arg(option));
        }
    }
    if (bitmaps.empty())
        fail(QStringLiteral("no pictures given"));
    save(args.first(), mkskin::resourceModule(bitmaps));
}

// The offscreen platform's complaint about a missing runtime folder would repeat for every picture.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    // A build tool: never needs (or waits for) a display, but fonts for SVG text need a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty() || args.first() == QLatin1String("--help")) {
        std::fputs("usage: mkskin OUT [--strip ID SIZE PICTURE...]... [--bitmap ID WIDTH HEIGHT PICTURE]...\n"
                   "       mkskin render [--transparent] PICTURE WIDTH HEIGHT OUT.png|OUT.argb\n",
                   args.isEmpty() ? stderr : stdout);
        return args.isEmpty() ? 2 : 0;
    }
    try {
        if (args.first() == QLatin1String("render"))
            renderCommand(args.mid(1));
        else
            packCommand(args);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "mkskin: %s\n", failure.what());
        return 1;
    }
    return 0;
}
