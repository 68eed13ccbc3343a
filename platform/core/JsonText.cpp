#include "platform/core/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

QByteArray JsonText(const QJsonValue& value)
{
    // Qt writes documents only: the value is the one element of an array, without the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
