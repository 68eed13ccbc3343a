// quorvane-cli data: the catalogue file as JSON, for inspection, backup and repair.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "catalogue/CatalogueCheck.h"
#include "catalogue/QuorvaneDoc.h"
#include "platform/core/FileHold.h"
#include "platform/core/FileIo.h"
#include "platform/core/JsonText.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: quorvane-cli data defaults [--force] FILE|-\n"
    "       quorvane-cli data dump [--defaults-if-missing] FILE\n"
    "       quorvane-cli data restore [--force] JSON FILE\n"
    "  defaults   write the built-in catalogue to FILE, or to standard output for -\n"
    "  dump       load FILE over the defaults and print it as JSON; a FILE that does not exist is\n"
    "             an error unless --defaults-if-missing asks for the defaults\n"
    "  restore    write the entries of a dump (JSON) to FILE\n"
    "  --force    write FILE although a running Quorvane holds it (it would write its own\n"
    "             catalogue over it at its next save)\n";

int usage()
{
    std::fputs(kUsage, stderr);
    return 2;
}

QString json(const QJsonValue& value)
{
    return QString::fromUtf8(JsonText(value));
}

using Member = std::pair<const char*, QJsonValue>;

// An object with its keys in the order given (QJsonObject would sort them). Every key and value
// goes through Qt's writer and is joined as it is, so no text is ever read as a format.
QString orderedObject(const std::vector<Member>& fields)
{
    QString out = QStringLiteral("{");
    for (const Member& f : fields) {
        if (out.size() > 1)
            out += QLatin1Char(',');
        out += json(QString::fromLatin1(f.first)) + QLatin1Char(':') + json(f.second);
    }
    return out + QLatin1Char('}');
}

QJsonArray ints(const dlgPref::Numbers& values)
{
    QJsonArray array;
    for (auto v : values)
        array.append(v);
    return array;
}

QJsonValue fieldValue(const dlgPref& e, const dlgPref::Field& f)
{
    switch (f.kind) {
    case dlgPref::Field::Kind::Text:
        return e.*f.text;
    case dlgPref::Field::Kind::Number:
        return e.*f.number;
    case dlgPref::Field::Kind::Numbers:
        break;
    }
    return ints(e.*f.numbers);
}

// Keys in the order of the record, so a dump reads like the file.
QString entryJson(int slot, const dlgPref& e)
{
    std::vector<Member> fields{{"slot", slot}, {"id", e.id}};
    for (const dlgPref::Field& f : dlgPref::Fields())
        fields.emplace_back(f.name, fieldValue(e, f));
    return orderedObject(fields);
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

bool readInts(const QJsonValue& v, dlgPref::Numbers* out)
{
    if (!v.isArray() || v.toArray().size() != 10)
        return false;
    const QJsonArray a = v.toArray();
    for (int i = 0; i < 10; ++i)
        if (!readInt(a[i], &(*out)[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

const dlgPref::Field* fieldNamed(const QString& key)
{
    for (const dlgPref::Field& f : dlgPref::Fields())
        if (key == QLatin1String(f.name))
            return &f;
    return nullptr;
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
            } else if (const dlgPref::Field* f = fieldNamed(key)) {
                switch (f->kind) {
                case dlgPref::Field::Kind::Text:
                    ok = v.isString();
                    if (ok)
                        e.*f->text = v.toString();
                    break;
                case dlgPref::Field::Kind::Number:
                    ok = readInt(v, &(e.*f->number));
                    break;
                case dlgPref::Field::Kind::Numbers:
                    ok = readInts(v, &(e.*f->numbers));
                    break;
                }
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

// Saves `doc` to `path` unless a running program holds that catalogue (then it would write its own
// over this at its next save); `force` writes anyway. The hold is kept during the write, so the
// program does not start on the file meanwhile.
int saveUnlessHeld(CQuorvaneDoc& doc, const QString& path, bool force)
{
    platform::FileHold hold;
    if (hold.hold(path) == platform::FileHold::Result::HeldByOther && !force) {
        std::fprintf(
            stderr,
            "quorvane-cli: %s is open in Quorvane (%s), which would write its own catalogue over this "
            "one; close the program first (or use --force); the file is left untouched\n",
            qPrintable(path), qPrintable(hold.holder()));
        return 1;
    }
    QString error;
    if (doc.OnSaveDocument(path, &error))
        return 0;
    std::fprintf(stderr, "Quorvane: %s\n", qPrintable(error));
    return 1;
}

int writeDefaults(const QString& path, bool force)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    if (path != QLatin1String("-"))
        return saveUnlessHeld(doc, path, force);
    QByteArray bytes;
    try {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        platform::Archive ar(&buffer, platform::Archive::Mode::Store);
        doc.Serialize(ar);
    } catch (const platform::ArchiveException&) {
        return cli::fail(1, platform::Document::failedToSaveText());
    }
    cli::out(bytes); // whole or not at all: nothing goes out before the catalogue is at hand
    return 0;
}

// Values the program never writes: a sign that the file is not a catalogue, or was damaged.
QStringList warnings(const CQuorvaneDoc& doc)
{
    QStringList out;
    for (const catalogue::UnwrittenValue& v : catalogue::FindUnwrittenValues(doc))
        out << orderedObject({{"slot", v.slot}, {"field", QString::fromLatin1(v.field)}, {"text", v.text}});
    return out;
}

int dump(const QString& path, bool defaultsIfMissing)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink() && !defaultsIfMissing)
        return cli::fail(1, QStringLiteral("cannot dump %1: no such file (--defaults-if-missing prints the "
                                           "built-in catalogue instead)")
                                .arg(path));
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    doc.SetKeepsDamagedFile(false); // a dump saves nothing, so its message promises no copy
    QString error;
    // As at start-up: a missing file leaves the defaults without a word. A FIFO or a device is
    // refused by the load without waiting on it.
    if (QFileInfo::exists(path))
        doc.OnOpenDocument(path, &error);
    QStringList entries;
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k)
        entries << entryJson(k, doc.entry(k));
    const QString text =
        QStringLiteral("{\"error\":") + json(error.isEmpty() ? QJsonValue() : QJsonValue(error)) +
        QStringLiteral(",\"entries\":[") + entries.join(QLatin1Char(',')) +
        QStringLiteral("],\"warnings\":[") + warnings(doc).join(QLatin1Char(',')) + QStringLiteral("]}\n");
    cli::out(text.toUtf8());
    return error.isEmpty() ? 0 : 1;
}

int restore(const QString& jsonPath, const QString& path, bool force)
{
    // A regular file of a stated size: /dev/zero would otherwise be read until memory runs out.
    const platform::FileRead in = platform::ReadRegularFile(jsonPath, platform::kDumpSizeLimit);
    if (!in.ok()) {
        std::fprintf(stderr, "quorvane-cli: cannot read %s: %s %s left untouched\n", qPrintable(jsonPath),
                     qPrintable(in.reason), qPrintable(path));
        return 1;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(in.bytes, &parseError);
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
    return saveUnlessHeld(doc, path, force);
}

} // namespace

int runDataCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption defaultsIfMissing(QStringLiteral("defaults-if-missing"));
    const QCommandLineOption force(QStringLiteral("force"));
    parser.addOption(defaultsIfMissing);
    parser.addOption(force);
    if (const std::optional<int> done = cli::parse(parser, arguments, "data", kUsage))
        return *done;
    const QStringList args = parser.positionalArguments();
    const QString action = args.value(0);
    if (parser.isSet(defaultsIfMissing) && action != QLatin1String("dump"))
        return usage();
    if (parser.isSet(force) && action == QLatin1String("dump"))
        return usage();
    QStringList paths;
    for (const QString& arg : args.mid(1)) {
        const std::optional<QString> path = cli::filePath(arg);
        if (!path)
            return 1;
        paths << *path;
    }
    if (args.size() == 2 && action == QLatin1String("defaults"))
        return writeDefaults(paths[0], parser.isSet(force));
    if (args.size() == 2 && action == QLatin1String("dump"))
        return dump(paths[0], parser.isSet(defaultsIfMissing));
    if (args.size() == 3 && action == QLatin1String("restore"))
        return restore(paths[0], paths[1], parser.isSet(force));
    return usage();
}
