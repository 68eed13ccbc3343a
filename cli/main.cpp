// quorvane-cli: a headless front-end to the catalogue file, the calculator forms and skin files.
// This program links QtCore alone: table and data run here; the commands that need the forms' widgets
// run in quorvane-cli-forms, found from this program's own file.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: quorvane-cli COMMAND ...\n"
    "       quorvane-cli --help | --version\n"
    "\n"
    "Catalogue file:\n"
    "  data defaults [--force] FILE\n"
    "                             write the built-in catalogue to FILE (- for standard output) as\n"
    "                             the program saves it\n"
    "  data dump [--defaults-if-missing] FILE\n"
    "                             load FILE over the defaults and print it as JSON; a FILE that\n"
    "                             does not exist is an error unless --defaults-if-missing is given\n"
    "  data restore [--force] JSON FILE\n"
    "                             write the entries of a dump (JSON) to FILE\n"
    "                             A FILE that a running Quorvane holds is not written: the program\n"
    "                             would write its own over it. --force writes it anyway.\n"
    "\n"
    "Calculator forms:\n"
    "  describe [CALCULATOR]      print the inputs, lists, check boxes, dates and results of one\n"
    "                             calculator (or of all) as JSON, with their labels and names\n"
    "  calc CALCULATOR [--saved S0,S1,...] [--format json|text] [STEP ...]\n"
    "                             open the form as the calculator list does, run the steps, choose\n"
    "                             Calculate (unless a step did), Exit, and print the form as JSON\n"
    "                             (or as the plain-text record). CALCULATOR: an id, a catalogue\n"
    "                             name or a short alias (\"bmi\").\n"
    "                             STEP: ITEM=TEXT (edit box), ITEM=#N (list entry), ITEM=on|off\n"
    "                             (check box), ITEM=YYYY-MM-DDTHH:MM:SS (date), calculate, reset;\n"
    "                             or by name: weight=70:kg, sex=female, black=on\n"
    "  batch [--format json|text] run one case per line of standard input,\n"
    "                             {\"id\":0,\"saved\":[...],\"steps\":[...]}, printing one each\n"
    "\n"
    "Tables:\n"
    "  table CALCULATOR [--map COLUMN=INPUT[:UNIT] ...] [--input FILE] [--output FILE] [--tsv]\n"
    "        [--keep-going]       one calculator over every row of a CSV table, through the\n"
    "                             formulas alone; the results are appended to each row\n"
    "\n"
    "Skin files:\n"
    "  skin info FILE             list the bitmaps of FILE as JSON (id, width, height, bit count)\n"
    "  skin extract FILE ID OUT   write bitmap ID of FILE to OUT as PNG\n"
    "\n"
    "Options may stand anywhere after the command; -- ends them. Every command takes -h, --help.\n"
    "Exit codes: 0 done, 1 the operation reported an error, 2 usage error.\n";

// Computed here, on QtCore alone.
constexpr Command kCoreCommands[] = {
    {"data", &runDataCommand},
    {"table", &runTableCommand},
};

// Run by quorvane-cli-forms.
constexpr const char* kFormCommands[] = {"describe", "calc", "batch", "skin"};

// Replaces this process by quorvane-cli-forms with argv[0] and argv[at...]; returns only when that
// fails. The program is found beside this one's own file as the kernel names it, never through PATH
// or the working folder.
int runForms(int argc, char** argv, int at)
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return cli::fail(1, QStringLiteral("cannot find its own program file (/proc/self/exe): %1")
                                .arg(QString::fromLocal8Bit(std::strerror(errno))));
    self[length] = '\0';
    const QString own = QFile::decodeName(self);
    const QByteArray forms = QFile::encodeName(QDir::cleanPath(
        own.left(own.lastIndexOf(QLatin1Char('/')) + 1) + QLatin1String(QUORVANE_FORMS_FROM_BIN)));
    std::vector<char*> formsArgv{argv[0]};
    for (int i = at; i < argc; ++i)
        formsArgv.push_back(argv[i]);
    formsArgv.push_back(nullptr);
    ::execv(forms.constData(), formsArgv.data());
    return cli::fail(1, QStringLiteral("cannot run %1, which runs the form commands: %2")
                            .arg(QFile::decodeName(forms), QString::fromLocal8Bit(std::strerror(errno))));
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList args = cli::takeArguments(argc, argv);

    // Options before the command are the program's; everything from the command on is the command's.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(QStringList{QStringLiteral("quorvane-cli")} + args)) {
        std::fprintf(stderr, "quorvane-cli: %s Try 'quorvane-cli --help'.\n",
                     parser.errorText().toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(help)) {
        cli::out(kUsage);
        return cli::finish(0);
    }
    if (parser.isSet(version)) {
        cli::out("quorvane-cli " QUORVANE_VERSION "\n");
        return cli::finish(0);
    }
    QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Everything from the command on is positional, so it is the end of argv as given.
    const int commandAt = argc - int(rest.size());
    const QString name = rest.takeFirst();
    for (const char* forms : kFormCommands)
        if (name == QLatin1String(forms))
            return runForms(argc, argv, commandAt);
    for (const Command& c : kCoreCommands) {
        if (name != QLatin1String(c.name))
            continue;
        // Qt sees the program name only.
        int coreArgc = 1;
        char* coreArgv[] = {argv[0], nullptr};
        QCoreApplication core(coreArgc, coreArgv);
        QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
        QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
        return cli::finish(c.run(rest));
    }
    std::fprintf(stderr, "quorvane-cli: unknown command '%s'; try 'quorvane-cli --help'.\n",
                 name.toLocal8Bit().constData());
    return 2;
}
