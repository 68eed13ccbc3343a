// Helpers shared by all test executables.
#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Lets GoogleTest print Qt texts in failure messages.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
QT_END_NAMESPACE

namespace testsupport {

// Bytes from a hex text such as "FF FE FF 00" (blanks ignored).
QByteArray hex(const char* text);

// The folder of the build tree (set by CTest; falls back to the working directory).
QString buildDir();
QString sourceDir();

} // namespace testsupport
