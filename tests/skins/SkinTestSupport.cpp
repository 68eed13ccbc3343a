#include "tests/skins/SkinTestSupport.h"

#include <QFile>
#include <QProcess>

namespace skintest {

namespace {

void append16(QByteArray& bytes, quint32 value)
{
    bytes.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

void append32(QByteArray& bytes, quint32 value)
{
    append16(bytes, value & 0xFFFF);
    append16(bytes, value >> 16);
}

} // namespace

QByteArray buildDib(const DibSpec& spec)
{
    QByteArray dib;
    const bool core = spec.headerSize == 12;
    if (core) {
        append32(dib, 12);
        append16(dib, quint32(spec.width));
        append16(dib, quint32(spec.height));
        append16(dib, 1);
        append16(dib, quint32(spec.bits));
    } else {
        append32(dib, quint32(spec.headerSize));
        append32(dib, quint32(spec.width));
        append32(dib, quint32(spec.height));
        append16(dib, 1);
        append16(dib, quint32(spec.bits));
        append32(dib, spec.compression);
        for (int i = 0; i < 3; ++i)
            append32(dib, 0); // image size, resolution
        append32(dib, spec.colorsUsed);
        append32(dib, 0);
        if (spec.headerSize > 40) {
            QByteArray extra(spec.headerSize - 40, '\0');
            for (qsizetype i = 0; i < spec.masks.size() && 4 * i + 4 <= extra.size(); ++i)
                put32(extra, 4 * i, spec.masks[i]);
            dib.append(extra);
        } else {
            for (quint32 mask : spec.masks)
                append32(dib, mask);
        }
    }
    for (QRgb colour : spec.palette) {
        dib.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
        if (!core)
            dib.append('\0');
    }

    const int height = spec.height < 0 ? -spec.height : spec.height;
    const int stride = (spec.width * spec.bits + 31) / 32 * 4;
    for (int row = 0; row < height; ++row) {
        const int y = spec.height < 0 ? row : height - 1 - row;
        QByteArray line(stride, '\0');
        for (int x = 0; x < spec.width; ++x) {
            const quint32 value = spec.pixel(x, y);
            switch (spec.bits) {
            case 1:
                line[x / 8] = char(line[x / 8] | (value & 1) << (7 - x % 8));
                break;
            case 4:
                line[x / 2] = char(line[x / 2] | (value & 0xF) << (x % 2 ? 0 : 4));
                break;
            case 8:
                line[x] = char(value);
                break;
            case 16:
                put16(line, 2 * x, quint16(value));
                break;
            case 24:
                line[3 * x] = char(value & 0xFF);
                line[3 * x + 1] = char((value >> 8) & 0xFF);
                line[3 * x + 2] = char((value >> 16) & 0xFF);
                break;
            default:
                put32(line, 4 * x, value);
                break;
            }
        }
        dib.append(line);
    }
    return dib;
}

QByteArray bmpFile(const QByteArray& dib)
{
    // The pixels start after the header, the masks that follow a 40-byte header, and the palette.
    const quint32 headerSize = get32(dib, 0);
    const bool core = headerSize == 12;
    const quint32 bits = core ? get16(dib, 10) : get16(dib, 14);
    quint32 colours = core ? 0 : get32(dib, 32);
    if (bits <= 8 && colours == 0)
        colours = 1u << bits;
    quint32 masks = 0;
    if (!core && headerSize == 40 && get32(dib, 16) == 3)
        masks = 12;
    const quint32 pixelsAt = 14 + headerSize + masks + colours * (core ? 3 : 4);

    QByteArray file("BM");
    append32(file, quint32(14 + dib.size()));
    append32(file, 0);
    append32(file, pixelsAt);
    return file + dib;
}

quint32 get32(const QByteArray& bytes, qsizetype at)
{
    return quint32(get16(bytes, at)) | quint32(get16(bytes, at + 2)) << 16;
}

quint16 get16(const QByteArray& bytes, qsizetype at)
{
    return quint16(uchar(bytes[at]) | uchar(bytes[at + 1]) << 8);
}

void put32(QByteArray& bytes, qsizetype at, quint32 value)
{
    put16(bytes, at, quint16(value & 0xFFFF));
    put16(bytes, at + 2, quint16(value >> 16));
}

void put16(QByteArray& bytes, qsizetype at, quint16 value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

ProcessResult run(const QString& program, const QStringList& args, const QString& workingDir)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty())
        process.setWorkingDirectory(workingDir);
    process.start(program, args);
    ProcessResult result;
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        result.output = process.errorString();
        return result;
    }
    result.output = QString::fromLocal8Bit(process.readAll());
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

QString mkskinPath()
{
    return QStringLiteral(QUORVANE_MKSKIN);
}

} // namespace skintest
