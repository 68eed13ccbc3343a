// Builders for the skin tests: packed DIBs of any layout, bitmap files, byte patching.
#pragma once

#include "tests/common/TestSupport.h"

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>

namespace skintest {

struct DibSpec {
    int headerSize = 40; // 12 (core), 40, 108 (V4) or 124 (V5)
    int width = 9;
    int height = 3; // negative: rows stored top-down
    int bits = 24;
    quint32 compression = 0;
    QList<quint32> masks; // after a 40-byte header, inside a larger one
    QList<QRgb> palette;
    quint32 colorsUsed = 0;
    // The stored value of the pixel at (x, y), y = 0 being the top row of the picture.
    std::function<quint32(int x, int y)> pixel;
};

QByteArray buildDib(const DibSpec& spec);
// The DIB as a .bmp file (file header in front), as resource compilers read them.
QByteArray bmpFile(const QByteArray& dib);

quint32 get32(const QByteArray& bytes, qsizetype at);
quint16 get16(const QByteArray& bytes, qsizetype at);
void put32(QByteArray& bytes, qsizetype at, quint32 value);
void put16(QByteArray& bytes, qsizetype at, quint16 value);

using testsupport::readFile;
using testsupport::writeFile;

struct ProcessResult {
    int exitCode = -1;
    QString output; // stdout and stderr together
};
ProcessResult run(const QString& program, const QStringList& args, const QString& workingDir = {});
QString mkskinPath();

} // namespace skintest
