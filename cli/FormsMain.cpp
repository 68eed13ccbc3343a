// quorvane-cli-forms: the commands of quorvane-cli that drive the calculator forms and read skin files.
// quorvane-cli runs it with the command and its arguments; it links the widget libraries, which
// quorvane-cli itself does not.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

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

constexpr Command kCommands[] = {
    {"describe", &runDescribeCommand},
    {"calc", &runCalcCommand},
    {"batch", &runBatchCommand},
    {"skin", &runSkinCommand},
};

} // namespace

int main(int argc, char** argv)
{
    QStringList args = cli::takeArguments(argc, argv);
    const QString name = args.isEmpty() ? QString() : args.takeFirst();
    const Command* command = nullptr;
    for (const Command& c : kCommands)
        if (name == QLatin1String(c.name))
            command = &c;
    if (!command) {
        std::fputs("quorvane-cli-forms runs the form commands of quorvane-cli; try 'quorvane-cli --help'.\n",
                   stderr);
        return 2;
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
    return cli::finish(command->run(args));
}
