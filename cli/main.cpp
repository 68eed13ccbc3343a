// quorvane-cli: a headless front-end to the catalogue file, the calculator forms and skin files.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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

// The folder made for a run that was given no XDG_RUNTIME_DIR; removed with everything in it at exit.
class PrivateRuntimeDir {
public:
    PrivateRuntimeDir()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/quorvane-cli-XXXXXX";
        if (!mkdtemp(pattern.data()))
            return; // Qt then only warns
        m_path = pattern;
        qputenv("XDG_RUNTIME_DIR", m_path);
    }
    ~PrivateRuntimeDir()
    {
        if (!m_path.isEmpty())
            QDir(QFile::decodeName(m_path)).removeRecursively();
    }
    PrivateRuntimeDir(const PrivateRuntimeDir&) = delete;
    PrivateRuntimeDir& operator=(const PrivateRuntimeDir&) = delete;

private:
    QByteArray m_path;
};

struct Command {
    const char* name;
    int (*run)(const QStringList&);
};

constexpr Command kCommands[] = {
    {"data", &runDataCommand},   {"describe", &runDescribeCommand}, {"calc", &runCalcCommand},
    {"batch", &runBatchCommand}, {"skin", &runSkinCommand},
};

} // namespace

int main(int argc, char** argv)
{
    const QStringList args = cli::takeArguments(argc, argv);

    // The table command computes through the formulas alone: no platform plugin, no widget.
    if (!args.isEmpty() && args.front() == QLatin1String("table")) {
        int coreArgc = 1;
        char* coreArgv[] = {argv[0], nullptr};
        QCoreApplication core(coreArgc, coreArgv);
        return cli::finish(runTableCommand(args.mid(1)));
    }

    // The forms are real widgets, but nothing is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Spares every run the platform's warning about a missing runtime folder. A fixed name in the
    // shared temporary folder could be made beforehand by someone else (or be a link to their
    // folder): the run gets a private folder of its own, made by mkdtemp (mode 0700), removed at exit.
    const PrivateRuntimeDir runtimeDir;
    // Qt sees the program name only: -platform, -style, -reverse and the like are the user's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION)); // the copy record names it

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
    const QString name = rest.takeFirst();
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            return cli::finish(c.run(rest));
    std::fprintf(stderr, "quorvane-cli: unknown command '%s'; try 'quorvane-cli --help'.\n",
                 name.toLocal8Bit().constData());
    return 2;
}
