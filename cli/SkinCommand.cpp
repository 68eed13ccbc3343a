// quorvane-cli skin: what a skin file holds, and one of its bitmaps as a PNG file.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "platform/ui/ResourceModule.h"

#include <QCommandLineParser>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

namespace {

constexpr const char* kUsage = "Usage: quorvane-cli skin info FILE\n"
                               "       quorvane-cli skin extract FILE ID OUT.png\n"
                               "  info      list the bitmaps of the skin module FILE as JSON\n"
                               "  extract   write bitmap ID of FILE to OUT.png\n";

int skinUsage()
{
    std::fputs(kUsage, stderr);
    return 2;
}

int fail(const QString& message)
{
    return cli::fail(1, message);
}

} // namespace

int runSkinCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    if (const std::optional<int> done = cli::parse(parser, arguments, "skin", kUsage))
        return *done;
    QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return skinUsage();
    for (qsizetype k = 1; k < args.size(); ++k) {
        if (k == 2)
            continue; // the bitmap id
        const std::optional<QString> path = cli::filePath(args[k]);
        if (!path)
            return 1;
    }
    const QString action = args.first();
    if (action == QLatin1String("info") && args.size() == 2) {
        const platform::ResourceModule module = platform::ResourceModule::fromFile(args[1]);
        if (!module.isValid())
            return fail(QStringLiteral("%1 is not a readable skin module").arg(args[1]));
        QByteArray out = "[";
        for (const platform::BitmapResourceInfo& b : module.bitmaps()) {
            if (out.size() > 1)
                out += ',';
            out += "{\"id\":" + QByteArray::number(b.id) + ",\"width\":" + QByteArray::number(b.width) +
                   ",\"height\":" + QByteArray::number(b.height) +
                   ",\"bitCount\":" + QByteArray::number(b.bitCount) + '}';
        }
        out += "]\n";
        cli::out(out);
        return 0;
    }
    if (action == QLatin1String("extract") && args.size() == 4) {
        bool ok = false;
        const int id = args[2].toInt(&ok);
        if (!ok)
            return skinUsage();
        const platform::ResourceModule module = platform::ResourceModule::fromFile(args[1]);
        if (!module.isValid())
            return fail(QStringLiteral("%1 is not a readable skin module").arg(args[1]));
        const QImage image = module.bitmap(id);
        if (image.isNull())
            return fail(QStringLiteral("%1 has no bitmap %2").arg(args[1], QString::number(id)));
        QImageWriter writer(args[3], "PNG");
        if (!writer.write(image))
            return fail(QStringLiteral("cannot write %1: %2").arg(args[3], writer.errorString()));
        return 0;
    }
    return skinUsage();
}
