// The bytes of a catalogue, as the data file holds them, and of a file, for the storage tests.
#pragma once

#include "catalogue/QuorvaneDoc.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

namespace storagetest {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray bytesOf(CQuorvaneDoc& doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::Archive ar(&buffer, platform::Archive::Mode::Store);
    doc.Serialize(ar);
    return bytes;
}

} // namespace storagetest
