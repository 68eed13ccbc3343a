// The data file from arbitrary bytes, loaded as start-up does.
#include "catalogue/QuorvaneDoc.h"
#include "platform/core/MessageBox.h"

#include <QFile>
#include <QTemporaryFile>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const platform::MessageHandler quiet = [] {
        platform::setMessageHandler([](const platform::MessageRecord&) {});
        return platform::MessageHandler();
    }();
    (void)quiet;
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    doc.OnOpenDocument(file.fileName());
    return 0;
}
