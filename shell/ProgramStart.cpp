#include "shell/ProgramStart.h"

#include "platform/ui/FirstFrame.h"
#include "platform/ui/WidgetMessageBox.h"
#include "resources/pictures/ProgramBitmap.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneApp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace {

// The handheld's screen is 240 x 320; at twice that size the window is comfortable on a 1920 x 1080
// desktop, and on a high-density screen Qt's own device pixel ratio keeps the same apparent size.
constexpr char kDefaultZoom[] = "2";

// An installed theme's icon takes the place of the compiled-in one, after the first frame: the
// lookup is slow, and it is made only when a theme has the icon at all.
void useThemeIcon()
{
    if (!IconThemeHolds(QStringLiteral("quorvane")))
        return;
    const QIcon themed = QIcon::fromTheme(QStringLiteral("quorvane"));
    if (!themed.isNull())
        QApplication::setWindowIcon(themed);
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
    // The user's own QT_SCALE_FACTOR wins.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", kDefaultZoom);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    QApplication::setWindowIcon(ProgramIcon());
    platform::installWidgetMessageBox();

    CQuorvaneApp app;
    if (!app.InitInstance())
        return app.raisedRunningInstance() ? 0 : 1;
    QWidget* window = app.mainFrame();
    platform::afterFirstFrame(window, &useThemeIcon);
    if (afterFirstFrame) // the watch added last sees the frame first
        platform::afterFirstFrame(window, [window, afterFirstFrame] { afterFirstFrame(*window); });
    return QApplication::exec();
}
