// What the benchmarks that open forms share: the program's main window and the reference list
// window as the parents of what opens, opening a form as a tap in the list does, opening the
// reference dialogs, and waiting for a window's first frame.
#pragma once

#include "bench/probes/ReferenceWindows.h"
#include "calculators/FormRegistry.h"
#include "catalogue/Calculators.h"
#include "forms/ScoreForm.h"
#include "formulas/Scores.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FirstFrame.h"
#include "resources/Resources.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneApp.h"
#include "shell/QuorvaneView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <vector>

namespace bench {

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Heap in use, KiB.
inline long heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// Lets events run until the window's first frame is out. It sleeps while it waits for the display,
// so that an instruction count holds no polling.
inline void waitForFirstFrame(QWidget& window)
{
    bool drawn = false;
    platform::afterFirstFrame(&window, [&drawn] { drawn = true; });
    QElapsedTimer timer;
    timer.start();
    QTimer wake; // a safety net against a display that never answers
    wake.start(1000);
    while (!drawn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (timer.elapsed() > 60000) {
            std::fputs("bench: a window never drew its first frame\n", stderr);
            std::exit(1);
        }
    }
}

inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The program's main window and the reference list window, both shown, as the parents of what opens.
struct Windows {
    std::unique_ptr<CQuorvaneApp> app;
    std::unique_ptr<QWidget> referenceList;
};

inline Windows& windows()
{
    static Windows shown;
    return shown;
}

inline void showWindows(bool quorvane, bool reference)
{
    Windows& w = windows();
    if (quorvane && !w.app) {
        w.app = std::make_unique<CQuorvaneApp>(CQuorvaneApp::Options{false, true});
        if (!w.app->InitInstance()) {
            std::fputs("bench: the program did not start\n", stderr);
            std::exit(1);
        }
        waitForFirstFrame(*w.app->mainFrame());
    }
    if (reference && !w.referenceList) {
        w.referenceList = reference::makeListWindow();
        w.referenceList->show();
        waitForFirstFrame(*w.referenceList);
    }
}

inline std::vector<int> formIds()
{
    std::vector<int> ids;
    for (int id = 0; FindCalculatorForm(id); ++id)
        ids.push_back(id);
    return ids;
}

// Opens calculator `id` as a tap in the list does; `whileOpen` runs once its first frame is out,
// then the form is closed. Returns the seconds from the open call to the first frame.
inline double openForm(int id, const std::function<void(QDialog&)>& whileOpen = {})
{
    double seconds = 0;
    QElapsedTimer timer;
    const platform::ScopedModalRunner runner([&](platform::Dialog& dialog) {
        dialog.show();
        waitForFirstFrame(dialog);
        seconds = double(timer.nsecsElapsed()) * 1e-9;
        if (whileOpen)
            whileOpen(dialog);
        dialog.EndDialog(platform::Dialog::kResultCancel);
        return dialog.result();
    });
    timer.start();
    windows().app->view()->OpenCalculator(id);
    settle();
    return seconds;
}

// The template calculator `id`'s form is built from: a resource, or what a score's table lays out
// (computed without a widget, so that the reference loads nothing of the form's).
inline const platform::DialogTemplate& formTemplate(int id)
{
    static std::map<int, platform::DialogTemplate> laidOut;
    const int templateId = FindCalculatorForm(id)->templateId;
    if (const platform::DialogTemplate* found = FindDialogTemplate(templateId))
        return *found;
    auto known = laidOut.find(id);
    if (known == laidOut.end()) {
        const score::Definition* definition = score::FindScore(QString::fromUtf8(FindCalculator(id)->name));
        if (!definition) {
            std::fprintf(stderr, "bench: calculator %d has no template\n", id);
            std::exit(1);
        }
        known = laidOut.emplace(id, ScoreForm::LayOut(*definition, templateId)).first;
    }
    return known->second;
}

// The reference dialog: the hand-made body mass index dialog for a negative id, else the plain
// dialog built from calculator `id`'s template.
inline double openReference(int id, const std::function<void(QDialog&)>& whileOpen = {})
{
    if (id >= 0)
        formTemplate(id); // laid out before the clock starts
    QElapsedTimer timer;
    timer.start();
    QWidget* parent = windows().referenceList.get();
    std::unique_ptr<QDialog> dialog =
        id < 0 ? reference::makeDialog(parent) : reference::makeTemplateDialog(formTemplate(id), parent);
    dialog->show();
    waitForFirstFrame(*dialog);
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    if (whileOpen)
        whileOpen(*dialog);
    dialog.reset();
    settle();
    return seconds;
}

// The list under the forms, each side's: what a closed form uncovers.
inline QWidget* listViewport(bool quorvane)
{
    if (quorvane)
        return windows().app->view()->currentView()->viewport();
    return windows().referenceList->findChild<QListWidget*>()->viewport();
}

// A user of its own: no settings, no data file; the program's zoom unless one is set. Call before
// the application is made.
inline void ownUser(const QTemporaryDir& home)
{
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(folder, home.filePath(QString::fromLatin1(folder)).toLocal8Bit());
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
}

} // namespace bench
