/*
 * Carries the command line's text in and its results out, remembering what went wrong on either
 * side. Arguments that do not survive decoding are recorded as they are read, so that a later file
 * name lookup can refuse them. Output stops at the first failed write, whose cause is kept until
 * the closing flush turns it into a message and exit status 1.
 */
#include "cli/CliSupport.h"

#include <QFile>
#include <QHash>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace cli {

namespace {

// Arguments whose bytes did not survive decoding, with those bytes.
QHash<QString, QByteArray>& undecodable()
{
    static QHash<QString, QByteArray> names;
    return names;
}

int writeErrno = 0; // the first failed write's cause

// Bytes as a terminal can show them: \xNN for what is not printable ASCII.
QByteArray escaped(const QByteArray& bytes)
{
    QByteArray text;
    for (const char c : bytes) {
        // Plain char may be signed, so a byte such as 0xE9 would compare as negative; unsigned, it
        // becomes \xe9, and 0x0A is padded to \x0a.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F)
            text += c;
        else
            text += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return text;
}

} // namespace

QStringList takeArguments(int argc, char** argv)
{
    // Fills closed standard descriptors in ascending order, so a file opened later cannot land on
    // 0, 1 or 2. The access modes are reversed so that using the closed stream still fails.
    for (int fd = 0; fd <= 2; ++fd)
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY); // takes the lowest free number: fd
    QStringList args;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QFile::decodeName(bytes);
        if (QFile::encodeName(text) != bytes)
            undecodable().insert(text, bytes);
        args << text;
    }
    return args;
}

void out(const QByteArray& bytes)
{
    if (bytes.isEmpty() || writeErrno != 0)
        return;
    // Cleared so that a stale errno is not taken for this write's cause; EIO stands in when none
    // is set.
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size()))
        writeErrno = errno != 0 ? errno : EIO;
}

bool outFailed()
{
    return writeErrno != 0;
}

int finish(int code)
{
    // Buffered bytes may fail only at the flush, and ferror also catches writes made straight to
    // stdout.
    errno = 0;
    if (writeErrno == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        writeErrno = errno != 0 ? errno : EIO;
    if (writeErrno == 0)
        return code;
    std::fprintf(stderr, "quorvane-cli: write error on standard output: %s\n", std::strerror(writeErrno));
    return 1;
}

int fail(int code, const QString& message)
{
    std::fprintf(stderr, "quorvane-cli: %s\n", message.toLocal8Bit().constData());
    return code;
}

std::optional<QString> filePath(const QString& argument)
{
    const auto it = undecodable().constFind(argument);
    if (it == undecodable().constEnd())
        return argument;
    fail(1, QStringLiteral("the file name '%1' is not UTF-8 text, and no other name stands in for it")
                .arg(QString::fromLatin1(escaped(*it))));
    return std::nullopt;
}

std::optional<int> parse(QCommandLineParser& parser, const QStringList& args, const char* command,
                         const char* usage)
{
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(QStringList{QStringLiteral("quorvane-cli")} + args)) {
        std::fprintf(stderr, "quorvane-cli %s: %s Try 'quorvane-cli %s --help'.\n", command,
                     parser.errorText().toLocal8Bit().constData(), command);
        return 2;
    }
    // Help ends through finish, so a failed write yields 1 instead of 0; an empty result tells the
    // caller to carry on.
    if (parser.isSet(help)) {
        out(QByteArray(usage));
        return finish(0);
    }
    return std::nullopt;
}

} // namespace cli
