// One JSON value as text, written by Qt's own writer: a string comes back quoted and escaped, so
// text from outside can be joined into a JSON line without being read as a format.
#pragma once

#include <QByteArray>
#include <QJsonValue>

QByteArray JsonText(const QJsonValue& value);
