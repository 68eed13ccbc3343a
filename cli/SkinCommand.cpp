// quorvane-cli skin: what a skin file holds, and one of its bitmaps as a PNG file.

#include "cli/Commands.h"

#include "platform/ui/ResourceModule.h"

#include <QImage>
#include <cstdio>

namespace {

int skinUsage()
{
    std::fputs("Usage: quorvane-cli skin info FILE | skin extract FILE ID OUT.png\n", stderr);
    return 2;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "quorvane-cli: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int runSkinCommand(const QStringList& args)
{
    if (args.isEmpty())
        return skinUsage();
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
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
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
        if (!image.save(args[3], "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(args[3]));
        return 0;
    }
    return skinUsage();
}
