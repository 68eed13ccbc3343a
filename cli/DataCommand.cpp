// quorvane-cli data: the catalogue file as JSON, for inspection, backup and repair.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "catalogue/EntryPictures.h"
#include "catalogue/QuorvaneDoc.h"
#include "platform/core/JsonText.h"
#include "platform/core/MessageBox.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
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
    "Usage: quorvane-cli data defaults FILE|-\n"
    "       quorvane-cli data dump [--defaults-if-missing] FILE\n"
    "       quorvane-cli data restore JSON FILE\n"
    "  defaults   write the built-in catalogue to FILE, or to standard output for -\n"
    "  dump       load FILE over the defaults and print it as JSON; a FILE that does not exist is\n"
    "             an error unless --defaults-if-missing asks for the defaults\n"
    "  restore    write the entries of a dump (JSON) to FILE\n";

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

int writeDefaults(const QString& path)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    if (path != QLatin1String("-"))
        return doc.OnSaveDocument(path) ? 0 : 1;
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

// What in a text no one typed: control characters, and halves of a character (Qt's JSON carries
// them as \ud800 and the like, which other readers may refuse). Empty when there is nothing.
QString textWarning(const QString& text)
{
    int controls = 0;
    int halves = 0;
    QString first;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        const bool half = QChar::isSurrogate(c);
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF;
        if (!half && !control)
            continue;
        (half ? halves : controls) += 1;
        if (first.isEmpty())
            first = QStringLiteral("U+%1 at position %2")
                        .arg(QString::number(static_cast<uint>(c), 16)
                                 .toUpper()
                                 .rightJustified(4, QLatin1Char('0')),
                             QString::number(i));
    }
    if (controls == 0 && halves == 0)
        return {};
    QStringList parts;
    if (controls > 0)
        parts << QStringLiteral("%1 control character%2")
                     .arg(QString::number(controls), controls > 1 ? QStringLiteral("s") : QString());
    if (halves > 0)
        parts << QStringLiteral("%1 unpaired surrogate%2")
                     .arg(QString::number(halves), halves > 1 ? QStringLiteral("s") : QString());
    return QStringLiteral("holds %1, the first %2").arg(parts.join(QStringLiteral(" and ")), first);
}

// Values the program never writes: a sign that the file is not a catalogue, or was damaged.
// They change nothing in what was loaded; the program itself checks them where they are used.
QStringList warnings(const CQuorvaneDoc& doc)
{
    QSet<int> icons;
    for (int i = 0; i < pictures::kOfferedIcons; ++i)
        icons.insert(i);
    QSet<int> backgrounds{0}; // 0: none, as in a spare slot never filled
    const auto& offered = pictures::kBackgrounds;
    for (int n : offered)
        backgrounds.insert(n);
    CQuorvaneDoc defaults;
    defaults.OnNewDocument();
    for (const dlgPref& e : defaults.entries) {
        icons.insert(e.iconIndex);
        backgrounds.insert(e.backgroundId);
    }

    QStringList out;
    const auto add = [&](int slot, const char* field, const QString& text) {
        out << orderedObject({{"slot", slot}, {"field", QString::fromLatin1(field)}, {"text", text}});
    };
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k) {
        const dlgPref& e = doc.entry(k);
        for (const dlgPref::Field& f : dlgPref::Fields()) {
            const QString problem = f.kind == dlgPref::Field::Kind::Text ? textWarning(e.*f.text) : QString();
            if (!problem.isEmpty())
                add(k, f.name, problem);
        }
        if (!icons.contains(e.iconIndex))
            add(k, "iconIndex",
                QStringLiteral("%1 is not a picture the program offers (0 to %2)")
                    .arg(QString::number(e.iconIndex), QString::number(pictures::kOfferedIcons - 1)));
        if (!backgrounds.contains(e.backgroundId))
            add(k, "backgroundId",
                QStringLiteral("%1 is not a background the program offers (%2 to %3)")
                    .arg(QString::number(e.backgroundId), QString::number(offered.front()),
                         QString::number(offered.back())));
    }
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
    const QString text =
        QStringLiteral("{\"error\":") + json(error.isEmpty() ? QJsonValue() : QJsonValue(error)) +
        QStringLiteral(",\"entries\":[") + entries.join(QLatin1Char(',')) +
        QStringLiteral("],\"warnings\":[") + warnings(doc).join(QLatin1Char(',')) + QStringLiteral("]}\n");
    cli::out(text.toUtf8());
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

int runDataCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption defaultsIfMissing(QStringLiteral("defaults-if-missing"));
    parser.addOption(defaultsIfMissing);
    if (const std::optional<int> done = cli::parse(parser, arguments, "data", kUsage))
        return *done;
    const QStringList args = parser.positionalArguments();
    const QString action = args.value(0);
    if (parser.isSet(defaultsIfMissing) && action != QLatin1String("dump"))
        return usage();
    QStringList paths;
    for (const QString& arg : args.mid(1)) {
        const std::optional<QString> path = cli::filePath(arg);
        if (!path)
            return 1;
        paths << *path;
    }
    if (args.size() == 2 && action == QLatin1String("defaults"))
        return writeDefaults(paths[0]);
    if (args.size() == 2 && action == QLatin1String("dump"))
        return dump(paths[0], parser.isSet(defaultsIfMissing));
    if (args.size() == 3 && action == QLatin1String("restore"))
        return restore(paths[0], paths[1]);
    return usage();
}
