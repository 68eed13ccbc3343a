// The device's ANSI code page (Windows-1252), used for single-byte archive strings and pages.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// Decodes every byte; the five bytes that Windows-1252 leaves undefined map to the C1 controls
// of the same value, as the device's converter does.
QString decodeWindows1252(QByteArrayView bytes);

// True when the byte has a character in Windows-1252.
bool isWindows1252Defined(unsigned char byte);

} // namespace platform
