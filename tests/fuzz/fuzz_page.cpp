// Interpretation pages from arbitrary bytes: decoding stops at the first zero byte and gives one
// character per byte, and no link on a page resolves to a path outside the program folder.
#include "platform/ui/HtmlControl.h"

#include <QByteArrayView>
#include <QUrl>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString page = platform::HtmlControl::decodePage(bytes);
    const qsizetype zero = bytes.indexOf('\0');
    if (page.size() != (zero < 0 ? bytes.size() : zero) || page.contains(QChar(0)))
        std::abort();

    // The same text as a link from a page two folders below the root.
    const QString root = QStringLiteral("\\Program Files\\Quorvane\\");
    const QString from = QStringLiteral("\\Program Files\\Quorvane\\BMI\\BMI.htm");
    const QString target = platform::HtmlControl::resolveLink(from, QUrl(page), root);
    if (!target.isEmpty()) {
        if (!target.startsWith(QStringLiteral("Program Files\\Quorvane\\"), Qt::CaseInsensitive))
            std::abort();
        for (const QString& part : target.split(QLatin1Char('\\')))
            if (part == QLatin1String("..") || part == QLatin1String("."))
                std::abort();
    }
    return 0;
}
