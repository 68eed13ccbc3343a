// What every quorvane-cli command shares: its arguments as the user typed them, its parser, its
// file names, and standard output whose every write is checked.
#pragma once

#include <QByteArray>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace cli {

// Reads argv (without the program name) once, before anything else runs. A closed standard
// stream is held open on /dev/null the wrong way round, so that no file opened later takes its
// number and every write to it fails.
QStringList takeArguments(int argc, char** argv);

// Appends to standard output. A failure is remembered and reported by finish().
void out(const QByteArray& bytes);
// True once a write to standard output failed: a long run can stop there.
bool outFailed();
// Standard output flushed and checked: `code`, or 1 after a message when a write failed.
int finish(int code);

// "quorvane-cli: <message>" on standard error; returns `code`.
int fail(int code, const QString& message);

// The path of a file argument, or nothing after a message when its bytes are not a name Qt can
// open (not UTF-8): the file would be another one.
std::optional<QString> filePath(const QString& argument);

// Parses one command's arguments with `parser` (which gets -h/--help). Nothing when the command
// should go on; else the exit code, the help or the usage error already printed.
std::optional<int> parse(QCommandLineParser& parser, const QStringList& args, const char* command,
                         const char* usage);

} // namespace cli
