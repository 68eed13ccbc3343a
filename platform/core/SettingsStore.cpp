#include "platform/core/SettingsStore.h"

#include "platform/core/FileIo.h"
#include "platform/core/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace platform {

namespace {

struct StoreName {
    QString vendor = QStringLiteral("Quorvane");
    QString application = QStringLiteral("Quorvane");
};

StoreName& storeName()
{
    static StoreName name;
    return name;
}

SettingsStore::WriteObserver& writeObserver()
{
    static SettingsStore::WriteObserver observer;
    return observer;
}

// Reads and writes the INI file itself rather than through QSettings. Qt's reader takes every "\"
// as an escape and a trailing one as a continued line, so a path written by hand as users write
// it ("ProgramPath=Program Files\Quorvane\") would swallow the next line, and QSettings writes
// back what it misread. Here a line is always one line, a value whose backslashes are all Qt
// escapes is read as Qt writes it, and any other value is taken as it was typed.

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void report(const QString& text)
{
    MessageBox(text, QStringLiteral("Quorvane"), MessageIcon::Exclamation);
}

// Each message once while it stays true: a failing disk is not named at every change.
void reportOnce(QString* last, const QString& text)
{
    if (*last == text)
        return;
    *last = text;
    report(text);
}

QString& lastReadProblem()
{
    static QString text;
    return text;
}

QString& lastWriteProblem()
{
    static QString text;
    return text;
}

// The file's lines; nothing when it is missing. False when it is there but must not be read (not
// a regular file, too large, unreadable); that is said once.
bool readLines(QStringList* lines)
{
    lines->clear();
    const QString path = SettingsStore::filePath();
    const FileRead file = ReadRegularFile(path, kSettingsSizeLimit);
    if (file.status == FileRead::Status::Missing)
        return true;
    if (!file.ok()) {
        reportOnce(&lastReadProblem(),
                   QCoreApplication::translate("Message",
                                               "The settings in %1 cannot be used: %2 The defaults are used.")
                       .arg(shown(path), file.reason));
        return false;
    }
    *lines = QString::fromUtf8(file.bytes).split(QLatin1Char('\n'));
    for (QString& line : *lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return true;
}

// The name of a "[section]" line, percent-decoded as Qt writes it; empty for other lines.
QString sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return {};
    return QUrl::fromPercentEncoding(t.mid(1, t.size() - 2).toUtf8());
}

// The key and raw value of a "key=value" line.
bool keyValueOf(const QString& line, QString* key, QString* value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')) ||
        t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = QUrl::fromPercentEncoding(t.left(eq).trimmed().toUtf8());
    *value = t.mid(eq + 1).trimmed();
    return true;
}

// Qt's one-letter escapes and the characters they stand for.
constexpr QStringView kEscapeLetters = u"abfnrtv";
constexpr QStringView kEscapedControls = u"\a\b\f\n\r\t\v";

bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
}

// True when every backslash of `raw` starts an escape Qt writes or reads.
bool onlyQtEscapes(const QString& raw)
{
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('\\'))
            continue;
        if (i + 1 >= raw.size())
            return false; // a trailing one: Qt would continue the line
        const QChar c = raw[i + 1];
        if (c == QLatin1Char('x')) {
            if (i + 2 >= raw.size() || !isHex(raw[i + 2]))
                return false;
        } else if (!QStringView(u"abfnrtv\\\"'?;,01234567").contains(c)) {
            return false;
        }
        ++i;
    }
    return true;
}

// A value as Qt writes it: quotes, escapes, and unquoted commas between the parts of a list,
// which are joined again with ", " (a hand-written comma is part of the text).
QString qtValue(const QString& raw)
{
    // Blanks outside quotes around a part do not count; what is quoted or escaped always does.
    struct Part {
        QString text;
        qsizetype kept = 0; // the length up to the last character that counts
        void add(QChar c, bool counts)
        {
            if (!counts && kept == 0 && text.isEmpty())
                return;
            text += c;
            if (counts)
                kept = text.size();
        }
    };
    std::vector<Part> parts(1);
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        Part& part = parts.back();
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(',') && !quoted) {
            parts.emplace_back();
        } else if (c == QLatin1Char(';') && !quoted) {
            break; // a comment
        } else if (c == QLatin1Char('\\') && i + 1 < raw.size()) {
            const QChar e = raw[++i];
            if (kEscapeLetters.contains(e)) {
                part.add(kEscapedControls[kEscapeLetters.indexOf(e)], true);
            } else if (e == QLatin1Char('x')) {
                uint code = 0;
                while (i + 1 < raw.size() && isHex(raw[i + 1]) && code < 0x1000)
                    code = code * 16 + uint(QString(raw[++i]).toUInt(nullptr, 16));
                part.add(QChar(char16_t(code)), true);
            } else if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
                uint code = uint(e.unicode() - '0');
                while (i + 1 < raw.size() && raw[i + 1] >= QLatin1Char('0') &&
                       raw[i + 1] <= QLatin1Char('7') && code < 0x200)
                    code = code * 8 + uint(raw[++i].unicode() - '0');
                part.add(QChar(char16_t(code)), true);
            } else {
                part.add(e, true);
            }
        } else {
            part.add(c, quoted || !c.isSpace());
        }
    }
    QStringList texts;
    for (Part& part : parts)
        texts << part.text.left(part.kept);
    QString text = texts.join(QStringLiteral(", "));
    if (text.startsWith(QStringLiteral("@@")))
        text.remove(0, 1);
    return text;
}

QString decodeValue(const QString& raw)
{
    // "Skins\new.vmi" holds a Qt escape too, but no setting is ever meant to hold a line break.
    if (onlyQtEscapes(raw)) {
        const QString text = qtValue(raw);
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; }))
            return text;
    }
    // Typed by hand: each backslash is a backslash. Outer quotes are not part of it.
    if (raw.size() >= 2 && raw.startsWith(QLatin1Char('"')) && raw.endsWith(QLatin1Char('"')))
        return raw.mid(1, raw.size() - 2);
    return raw;
}

// A value as Qt would write it, so that both read it back the same.
QString encodeValue(const QString& value)
{
    QString out;
    bool quote =
        value != value.trimmed() || value.contains(QLatin1Char(',')) || value.contains(QLatin1Char(';'));
    for (QChar c : value) {
        const qsizetype named = kEscapedControls.indexOf(c);
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\') + c;
        else if (named >= 0)
            out += QLatin1Char('\\') + kEscapeLetters[named];
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    if (out.startsWith(QLatin1Char('@')))
        out.prepend(QLatin1Char('@'));
    return quote ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

QString encodeName(const QString& name)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(name, "!$&'()*+-.:@_~"));
}

// The raw value of section/key, or nothing when the key is absent or the file unreadable. The
// last of repeated keys wins, as with Qt.
std::optional<QString> readValue(const QString& section, const QString& key)
{
    QStringList lines;
    if (!readLines(&lines))
        return std::nullopt;
    std::optional<QString> found;
    bool inSection = false;
    for (const QString& line : lines) {
        const QString name = sectionOf(line);
        if (!name.isEmpty()) {
            inSection = name == section;
            continue;
        }
        QString k;
        QString v;
        if (inSection && keyValueOf(line, &k, &v) && k == key)
            found = decodeValue(v);
    }
    return found;
}

QString writeFailureText(const QString& path, const FileWrite& result)
{
    if (result.error == ENOSPC || result.error == EDQUOT)
        return QStringLiteral("There is not enough space on the disk to save the settings to %1; the change "
                              "lasts until the program ends.")
            .arg(shown(path));
    if (result.error == EACCES || result.error == EPERM || result.error == EROFS)
        return QCoreApplication::translate(
                   "Message", "Access to %1 was denied; the settings change lasts until the program ends.")
            .arg(shown(path));
    return QStringLiteral("The settings could not be saved to %1 (%2); the change lasts until the program "
                          "ends.")
        .arg(shown(path), ErrorText(result.error));
}

void writeValue(const QString& section, const QString& key, const QString& value)
{
    const QString path = SettingsStore::filePath();
    QStringList lines;
    if (!readLines(&lines)) {
        // Not written over: what is there is not ours to replace.
        reportOnce(
            &lastWriteProblem(),
            QStringLiteral("The settings change cannot be saved: %1 is not a settings file the program "
                           "can read; it is left as it is.")
                .arg(shown(path)));
    } else {
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        const QString entry = encodeName(key) + QLatin1Char('=') + encodeValue(value);
        bool inSection = false;
        qsizetype sectionEnd = -1; // after the last line of the section
        qsizetype at = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString name = sectionOf(lines[i]);
            if (!name.isEmpty()) {
                inSection = name == section;
                if (inSection)
                    sectionEnd = i + 1;
                continue;
            }
            QString k;
            QString v;
            if (!inSection)
                continue;
            if (!lines[i].trimmed().isEmpty())
                sectionEnd = i + 1;
            if (keyValueOf(lines[i], &k, &v) && k == key) {
                if (at < 0) {
                    at = i;
                } else {
                    lines.removeAt(i--);
                    --sectionEnd;
                }
            }
        }
        if (at >= 0) {
            lines[at] = entry;
        } else if (sectionEnd >= 0) {
            lines.insert(sectionEnd, entry);
        } else {
            if (!lines.isEmpty())
                lines << QString();
            lines << QLatin1Char('[') + encodeName(section) + QLatin1Char(']') << entry;
        }
        const QString folder = QFileInfo(path).absolutePath();
        FileWrite result;
        if (!QDir().mkpath(folder)) {
            result.failedAt = FileWrite::Step::Create;
            result.error = QFileInfo::exists(folder) ? ENOTDIR : EACCES;
        } else {
            result = ReplaceFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        }
        if (result.ok())
            lastWriteProblem().clear();
        else
            reportOnce(&lastWriteProblem(), writeFailureText(path, result));
    }
    if (writeObserver())
        writeObserver()(section, key);
}

} // namespace

void SettingsStore::setVendor(const QString& vendor)
{
    storeName().vendor = vendor;
}

void SettingsStore::setApplicationName(const QString& name)
{
    storeName().application = name;
}

QString SettingsStore::vendor()
{
    return storeName().vendor;
}

QString SettingsStore::applicationName()
{
    return storeName().application;
}

QString SettingsStore::filePath()
{
    // Looked up on every call: the environment decides, so tests can point it at a temporary folder.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(storeName().vendor + QLatin1Char('/') + storeName().application +
                               QStringLiteral(".ini"));
}

int SettingsStore::readInt(const QString& section, const QString& key, int defaultValue)
{
    const std::optional<QString> value = readValue(section, key);
    if (!value)
        return defaultValue;
    bool ok = false;
    const int number = value->trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

int SettingsStore::readInt(const QString& section, const QString& key, int defaultValue, int minimum,
                           int maximum)
{
    const int number = readInt(section, key, defaultValue);
    return number < minimum || number > maximum ? defaultValue : number;
}

QString SettingsStore::readString(const QString& section, const QString& key, const QString& defaultValue)
{
    return readValue(section, key).value_or(defaultValue);
}

void SettingsStore::writeInt(const QString& section, const QString& key, int value)
{
    writeValue(section, key, QString::number(value));
}

void SettingsStore::writeString(const QString& section, const QString& key, const QString& value)
{
    writeValue(section, key, value);
}

SettingsStore::WriteObserver SettingsStore::setWriteObserver(WriteObserver observer)
{
    WriteObserver previous = std::move(writeObserver());
    writeObserver() = std::move(observer);
    return previous;
}

} // namespace platform
