#include "shell/ProgramStart.h"

#include "platform/ui/FirstFrame.h"
#include "platform/ui/StartupNotification.h"
#include "platform/ui/WidgetMessageBox.h"
#include "resources/pictures/ProgramBitmap.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneApp.h"
#include "shell/ZoomChoice.h"
#include "translations/Translation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// An installed theme's icon takes the place of the compiled-in one, after the first frame: the
// lookup is slow, and it is made only when a theme has the icon at all.
void useThemeIcon()
{
    if (!IconThemeHolds(QStringLiteral("org.quorvane.Quorvane")))
        return;
    const QIcon themed = QIcon::fromTheme(QStringLiteral("org.quorvane.Quorvane"));
    if (!themed.isNull())
        QApplication::setWindowIcon(themed);
}

constexpr char kUsage[] = "Usage: quorvane [--help | --version]\n"
                          "  The pocket clinical calculator. It takes no files; starting it while it runs\n"
                          "  raises the running window. quorvane-cli(1) drives the same forms from scripts.\n"
                          "  -h, --help     print this text and exit\n"
                          "  -V, --version  print the version and exit\n";

// Prints `text` to standard output; 0, or 1 with a message when it could not be written.
int printed(const char* text)
{
    errno = 0;
    if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quorvane: write error on standard output: %s\n",
                     std::strerror(errno != 0 ? errno : EIO));
        return 1;
    }
    return 0;
}

// The program's own options, read before Qt starts (so that no window opens for them). Nothing
// when the program should start; else its exit code.
std::optional<int> takeOptions(int argc, char** argv)
{
    QStringList args{QStringLiteral("quorvane")};
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("V"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(args)) {
        std::fprintf(stderr, "quorvane: %s Try 'quorvane --help'.\n",
                     parser.errorText().toLocal8Bit().constData());
        return 2;
    }
    if (parser.isSet(help))
        return printed(kUsage);
    if (parser.isSet(version))
        return printed("quorvane " QUORVANE_VERSION "\n");
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "quorvane: it takes no arguments ('%s'). Try 'quorvane --help'.\n",
                     parser.positionalArguments().first().toLocal8Bit().constData());
        return 2;
    }
    return std::nullopt;
}

} // namespace

bool IconThemeHolds(const QString& name)
{
    QStringList themes{QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")};
    themes.removeAll(QString());
    themes.removeDuplicates();
    const QStringList files{name + QStringLiteral(".png"), name + QStringLiteral(".svg"),
                            name + QStringLiteral(".xpm")};
    for (const QString& root : QIcon::themeSearchPaths()) {
        for (const QString& theme : themes) {
            // A theme folder holds one folder per size, each with its context folders.
            const QDir themeDir(root + QLatin1Char('/') + theme);
            for (const QString& size : themeDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QDir apps(themeDir.filePath(size) + QStringLiteral("/apps"));
                for (const QString& file : files)
                    if (QFileInfo::exists(apps.filePath(file)))
                        return true;
            }
        }
    }
    return false;
}

int RunQuorvane(int& argc, char** argv, std::function<void(QWidget& mainWindow)> afterFirstFrame)
{
    if (const std::optional<int> done = takeOptions(argc, argv))
        return *done;
    // Qt's xcb platform takes the launcher's startup id out of the environment as it starts.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    // Qt sees the program name only: its own options (-platform, -style, -reverse) would otherwise
    // be taken from the user's, and the program takes none.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    ApplyProgramZoom();
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    // The window speaks the desktop's language and writes its numbers and dates; files and
    // quorvane-cli keep the handheld's texts and the C locale.
    InstallDisplayLanguage(ChooseDisplayLanguage());
    QApplication::setWindowIcon(ProgramIcon());
    platform::installWidgetMessageBox();

    CQuorvaneApp app;
    if (!app.InitInstance()) {
        if (!app.raisedRunningInstance())
            return 1;
        // This start shows no window of its own, so it ends the launcher's busy feedback itself.
        platform::endStartupNotification(startupId);
        return 0;
    }
    QWidget* window = app.mainFrame();
    // Closing the main window ends the program, even while a form or the history is still open.
    QObject::connect(app.mainFrame(), &CMainFrame::closed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    platform::afterFirstFrame(window, &useThemeIcon);
    if (afterFirstFrame) // the watch added last sees the frame first
        platform::afterFirstFrame(window, [window, afterFirstFrame] { afterFirstFrame(*window); });
    return QApplication::exec();
}
