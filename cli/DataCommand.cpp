// quorvane-cli data: the catalogue file as JSON, for inspection, backup and repair.

#include "cli/Commands.h"

#include "catalogue/QuorvaneDoc.h"
#include "platform/core/MessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdio>
#include <limits>

namespace {

int usage()
{
    std::fputs("Usage: quorvane-cli data defaults FILE | data dump FILE | data restore JSON FILE\n", stderr);
    return 2;
}

// JSON text of a string, escaped by Qt's own writer.
QString quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString ints(const std::array<std::int32_t, 10>& values)
{
    QStringList parts;
    for (auto v : values)
        parts << QString::number(v);
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Keys in the order of the record, so a dump reads like the file.
QString entryJson(int slot, const dlgPref& e)
{
    return QStringLiteral("{\"slot\":%1,\"id\":%2,\"name\":%3,\"system\":%4,\"comment\":%5,"
                          "\"backgroundId\":%6,\"iconIndex\":%7,\"favorite\":%8,\"reserved1\":%9,")
               .arg(slot)
               .arg(e.id)
               .arg(quoted(e.name), quoted(e.system), quoted(e.comment))
               .arg(e.backgroundId)
               .arg(e.iconIndex)
               .arg(e.favorite)
               .arg(e.reserved1) +
           QStringLiteral("\"reservedValues\":%1,\"reserved2\":%2,\"savedChoices\":%3}")
               .arg(ints(e.reservedValues))
               .arg(e.reserved2)
               .arg(ints(e.savedChoices));
}

// Reads a whole number that fits an int32, or reports why not.
bool readInt(const QJsonValue& v, std::int32_t* out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (d != static_cast<double>(static_cast<long long>(d)) || d < std::numeric_limits<std::int32_t>::min() ||
        d > std::numeric_limits<std::int32_t>::max())
        return false;
    *out = static_cast<std::int32_t>(d);
    return true;
}

bool readInts(const QJsonValue& v, std::array<std::int32_t, 10>* out)
{
    if (!v.isArray() || v.toArray().size() != 10)
        return false;
    const QJsonArray a = v.toArray();
    for (int i = 0; i < 10; ++i)
        if (!readInt(a[i], &(*out)[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

// Fills `doc` from a dump; returns an empty text on success, else what is wrong.
QString applyDump(const QJsonDocument& json, CQuorvaneDoc& doc)
{
    if (!json.isObject())
        return QStringLiteral("the top level is not an object");
    const QJsonValue entries = json.object().value(QStringLiteral("entries"));
    if (!entries.isArray())
        return QStringLiteral("there is no \"entries\" array");
    QSet<int> seen;
    const QJsonArray list = entries.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("entry %1: ").arg(i);
        if (!list[i].isObject())
            return where + QStringLiteral("not an object");
        const QJsonObject o = list[i].toObject();
        std::int32_t slot = -1;
        if (!readInt(o.value(QStringLiteral("slot")), &slot) || slot < 0 || slot >= CQuorvaneDoc::kEntryCount)
            return where + QStringLiteral("\"slot\" must be a number from 0 to 49");
        if (seen.contains(slot))
            return where + QStringLiteral("slot %1 appears twice").arg(slot);
        seen.insert(slot);
        dlgPref e = doc.entry(slot);
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString key = it.key();
            const QJsonValue v = it.value();
            bool ok = true;
            if (key == QLatin1String("slot") || key == QLatin1String("id")) {
                // The slot is the identity; the id is not stored in the file.
                std::int32_t ignored;
                ok = readInt(v, &ignored);
            } else if (key == QLatin1String("name") || key == QLatin1String("system") ||
                       key == QLatin1String("comment")) {
                ok = v.isString();
                if (ok)
                    (key == QLatin1String("name")     ? e.name
                     : key == QLatin1String("system") ? e.system
                                                      : e.comment) = v.toString();
            } else if (key == QLatin1String("backgroundId")) {
                ok = readInt(v, &e.backgroundId);
            } else if (key == QLatin1String("iconIndex")) {
                ok = readInt(v, &e.iconIndex);
            } else if (key == QLatin1String("favorite")) {
                ok = readInt(v, &e.favorite);
            } else if (key == QLatin1String("reserved1")) {
                ok = readInt(v, &e.reserved1);
            } else if (key == QLatin1String("reserved2")) {
                ok = readInt(v, &e.reserved2);
            } else if (key == QLatin1String("reservedValues")) {
                ok = readInts(v, &e.reservedValues);
            } else if (key == QLatin1String("savedChoices")) {
                ok = readInts(v, &e.savedChoices);
            } else {
                return where + QStringLiteral("unknown key \"%1\"").arg(key);
            }
            if (!ok)
                return where + QStringLiteral("\"%1\" has the wrong type or range").arg(key);
        }
        doc.entry(slot) = e;
    }
    return {};
}

int writeDefaults(const QString& path)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    return doc.OnSaveDocument(path) ? 0 : 1;
}

int dump(const QString& path)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    QString error;
    {
        platform::RecordingMessageSink sink;
        // As at start-up: a missing file leaves the defaults without a word.
        if (QFileInfo::exists(path))
            doc.OnOpenDocument(path);
        if (!sink.messages().empty())
            error = sink.messages().front().text;
    }
    QStringList entries;
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k)
        entries << entryJson(k, doc.entry(k));
    const QByteArray text =
        QStringLiteral("{\"error\":%1,\"entries\":[%2]}")
            .arg(error.isEmpty() ? QStringLiteral("null") : quoted(error), entries.join(QLatin1Char(',')))
            .toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    std::fputc('\n', stdout);
    return error.isEmpty() ? 0 : 1;
}

int restore(const QString& jsonPath, const QString& path)
{
    QFile in(jsonPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quorvane-cli: cannot read %s: %s\n", qPrintable(jsonPath),
                     qPrintable(in.errorString()));
        return 1;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(in.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "quorvane-cli: %s is not valid JSON (offset %d: %s); %s left untouched\n",
                     qPrintable(jsonPath), parseError.offset, qPrintable(parseError.errorString()),
                     qPrintable(path));
        return 1;
    }
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    const QString problem = applyDump(json, doc);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "quorvane-cli: %s is not a catalogue dump (%s); %s left untouched\n",
                     qPrintable(jsonPath), qPrintable(problem), qPrintable(path));
        return 1;
    }
    return doc.OnSaveDocument(path) ? 0 : 1;
}

} // namespace

int runDataCommand(const QStringList& args)
{
    if (args.size() == 2 && args[0] == QLatin1String("defaults"))
        return writeDefaults(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("dump"))
        return dump(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("restore"))
        return restore(args[1], args[2]);
    return usage();
}
