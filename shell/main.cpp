// quorvane: the pocket clinical calculator.
#include "platform/ui/WidgetMessageBox.h"
#include "shell/QuorvaneApp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace {

// The handheld's screen is 240 x 320; at twice that size the window is comfortable on a 1920 x 1080
// desktop, and on a high-density screen Qt's own device pixel ratio keeps the same apparent size.
constexpr char kDefaultZoom[] = "2";

// The application icon: from the icon theme once installed, else from the icons beside the program
// (an installed tree that is not on the theme path, or the build tree).
QIcon applicationIcon()
{
    QIcon icon = QIcon::fromTheme(QStringLiteral("quorvane"));
    if (!icon.isNull())
        return icon;
    const QDir bin(QCoreApplication::applicationDirPath());
    const QStringList roots = {bin.filePath(QStringLiteral("../share/icons/hicolor")),
                               bin.filePath(QStringLiteral("../resources/pictures/icons"))};
    for (const QString& root : roots) {
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const QString sized = QStringLiteral("%1/%2x%2").arg(root, QString::number(size));
            for (const QString& file :
                 {sized + QStringLiteral("/apps/quorvane.png"), sized + QStringLiteral("/quorvane.png")})
                if (QFileInfo::exists(file))
                    icon.addFile(file, QSize(size, size));
        }
        if (!icon.isNull())
            break;
    }
    return icon;
}

} // namespace

int main(int argc, char** argv)
{
    // The user's own QT_SCALE_FACTOR wins.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", kDefaultZoom);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    QApplication::setWindowIcon(applicationIcon());
    platform::installWidgetMessageBox();

    CQuorvaneApp app;
    if (!app.InitInstance())
        return app.raisedRunningInstance() ? 0 : 1;
    return QApplication::exec();
}
