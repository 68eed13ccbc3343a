// The bare-Qt reference start-up: the list window (or, with "dialog", the reference dialog) shown
// at the program's zoom; ends after its first frame.
#include "bench/probes/ProbeExit.h"
#include "bench/probes/ReferenceWindows.h"
#include "platform/ui/FirstFrame.h"

#include <QApplication>
#include <cstring>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    const bool dialog = argc > 1 && std::strcmp(argv[1], "dialog") == 0;
    std::unique_ptr<QWidget> window = dialog ? reference::makeDialog() : reference::makeListWindow();
    platform::afterFirstFrame(window.get(), [] { probe::reportAndExit(); });
    window->show();
    return QApplication::exec();
}
