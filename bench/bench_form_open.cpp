// Opening a calculator form against opening the bare-Qt reference dialog (the body mass index
// form's controls at the same places, bench/probes), both measured in this run:
//
//   xvfb-run -a build/bench/bench_form_open             a real display: click to content drawn
//   QT_QPA_PLATFORM=offscreen build/bench/bench_form_open   construction and first paint alone
//
// - OpenToFirstFrame: from the list's open call (construct, prepare as the list does, show) to the
//   dialog's first frame on the screen; the reference from its construction to its first frame.
//   Interleaved, medians; "ratio" is quorvane / reference.
// - OpenEveryForm: the same for each calculator in turn; mean milliseconds per form. Every form was
//   opened once before, as a user going back to a form; OpenEveryFormCold drops the kept labels
//   before each opening, so that every form draws them as on its first opening.
// - IdleWithCursor: CPU time while the form waits with the cursor blinking in its first box. The
//   blink is made fast (every 20 ms) so that a few seconds show what hours of idling cost.
// - FirstFormMemory: resident memory the first form adds over the main window, each side in a
//   fresh process (the first form of a process pays for everything shown the first time). "own"
//   leaves out the window's backing store, which an X display shares with the program; "heap" is
//   what was allocated.
#include "bench/BenchSupport.h"
#include "forms/FormPainting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Resident {
    long all = 0;           // KiB
    long windowPicture = 0; // KiB of it in memory shared with the X server: the window's backing store
};

Resident resident()
{
    Resident kib;
    FILE* smaps = std::fopen("/proc/self/smaps", "r");
    if (!smaps)
        return kib;
    char line[512];
    bool shared = false;
    while (std::fgets(line, sizeof line, smaps)) {
        long value = 0;
        if (std::sscanf(line, "Rss: %ld kB", &value) == 1) {
            kib.all += value;
            if (shared)
                kib.windowPicture += value;
            continue;
        }
        // A mapping's first line is "start-end perms offset dev inode [path]".
        unsigned long start = 0, end = 0;
        if (std::sscanf(line, "%lx-%lx ", &start, &end) == 2)
            shared = std::strstr(line, "/memfd:xorg") || std::strstr(line, "/SYSV");
    }
    std::fclose(smaps);
    return kib;
}

void runFor(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

using bench::median;
using bench::openForm;
using bench::settle;
using bench::showWindows;
using bench::windows;

double openReference(const std::function<void(QDialog&)>& whileOpen = {})
{
    return bench::openReference(-1, whileOpen);
}

void OpenToFirstFrame(benchmark::State& state)
{
    showWindows(true, true);
    openForm(0); // the first opening of each pays for what is shown the first time
    openReference();
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        theirs.push_back(openReference());
        ours.push_back(openForm(0));
        state.SetIterationTime(ours.back());
    }
    state.counters["quorvane_ms"] = median(ours) * 1e3;
    state.counters["reference_ms"] = median(theirs) * 1e3;
    state.counters["ratio"] = median(ours) / median(theirs);
}
BENCHMARK(OpenToFirstFrame)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

void OpenEveryForm(benchmark::State& state)
{
    showWindows(true, false);
    const std::vector<int> ids = bench::formIds();
    for (const int id : ids)
        openForm(id);
    double total = 0;
    for (auto _ : state) {
        double round = 0;
        for (const int id : ids)
            round += openForm(id);
        state.SetIterationTime(round);
        total += round;
    }
    state.counters["forms"] = double(ids.size());
    state.counters["ms_per_form"] = total * 1e3 / double(state.iterations()) / double(ids.size());
}
BENCHMARK(OpenEveryForm)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same with no form's labels kept: each form draws its labels' pictures as on its first opening
// in a run. What all forms share (the number pad's picture, the style's) stays, as it does after the
// first form.
void OpenEveryFormCold(benchmark::State& state)
{
    showWindows(true, false);
    const std::vector<int> ids = bench::formIds();
    double total = 0;
    for (auto _ : state) {
        double round = 0;
        for (const int id : ids) {
            FormCanvas::forgetAll();
            round += openForm(id);
        }
        state.SetIterationTime(round);
        total += round;
    }
    state.counters["ms_per_form"] = total * 1e3 / double(state.iterations()) / double(ids.size());
}
BENCHMARK(OpenEveryFormCold)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// CPU seconds per second of waiting with the cursor blinking in the first edit box.
double idleCpu(QDialog& dialog, double seconds)
{
    QApplication::setActiveWindow(&dialog);
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setFocus();
    runFor(0.1);
    const double before = processCpuSeconds();
    runFor(seconds);
    return (processCpuSeconds() - before) / seconds;
}

void IdleWithCursor(benchmark::State& state)
{
    showWindows(true, true);
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flashTime = hints->cursorFlashTime();
    hints->setCursorFlashTime(40);
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        double cpu = 0;
        openReference([&cpu](QDialog& d) { cpu = idleCpu(d, 1.5); });
        theirs.push_back(cpu);
        openForm(0, [&cpu](QDialog& d) { cpu = idleCpu(d, 1.5); });
        ours.push_back(cpu);
    }
    hints->setCursorFlashTime(flashTime);
    state.counters["quorvane_cpu_pct"] = median(ours) * 100;
    state.counters["reference_cpu_pct"] = median(theirs) * 100;
    state.counters["ratio"] = median(ours) / median(theirs);
}
BENCHMARK(IdleWithCursor)->Iterations(5)->Unit(benchmark::kMillisecond);

// One side of FirstFormMemory, in its own process: prints the KiB the first form added.
int memoryProbe(const char* side)
{
    const bool ours = std::strcmp(side, "quorvane") == 0;
    showWindows(ours, !ours);
    settle();
    const Resident before = resident();
    const long heapBefore = bench::heapKiB();
    Resident after = before;
    long heapAfter = heapBefore;
    const auto measure = [&](QDialog&) {
        after = resident();
        heapAfter = bench::heapKiB();
    };
    if (ours)
        openForm(0, measure);
    else
        openReference(measure);
    std::printf("added_kib=%ld window_kib=%ld heap_kib=%ld\n", after.all - before.all,
                after.windowPicture - before.windowPicture, heapAfter - heapBefore);
    std::fflush(stdout);
    _exit(0);
}

void FirstFormMemory(benchmark::State& state)
{
    struct Added {
        double all, window, heap;
    };
    const auto probe = [](const char* side) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--memory-probe"), QString::fromLatin1(side)});
        process.waitForFinished(-1);
        const QByteArray out = process.readAllStandardOutput();
        const QList<QByteArray> fields = out.trimmed().split(' ');
        const auto value = [&fields](const QByteArray& name) {
            for (const QByteArray& field : fields)
                if (field.startsWith(name + '='))
                    return field.mid(name.size() + 1).toDouble();
            return 0.0;
        };
        return Added{value("added_kib"), value("window_kib"), value("heap_kib")};
    };
    std::vector<double> ours, theirs, oursOwn, theirsOwn, oursHeap, theirsHeap;
    for (auto _ : state) {
        const Added reference = probe("reference");
        const Added quorvane = probe("quorvane");
        theirs.push_back(reference.all);
        theirsOwn.push_back(reference.all - reference.window);
        theirsHeap.push_back(reference.heap);
        ours.push_back(quorvane.all);
        oursOwn.push_back(quorvane.all - quorvane.window);
        oursHeap.push_back(quorvane.heap);
    }
    state.counters["quorvane_MiB"] = median(ours) / 1024;
    state.counters["reference_MiB"] = median(theirs) / 1024;
    state.counters["ratio"] = median(theirs) > 0 ? median(ours) / median(theirs) : 0;
    // Without the window's backing store, which a real display shares with the program and which
    // is the same size on both sides.
    state.counters["quorvane_own_MiB"] = median(oursOwn) / 1024;
    state.counters["reference_own_MiB"] = median(theirsOwn) / 1024;
    // Of which the heap (pictures, widgets, font caches); the rest is code and data touched first.
    state.counters["quorvane_heap_MiB"] = median(oursHeap) / 1024;
    state.counters["reference_heap_MiB"] = median(theirsHeap) / 1024;
}
BENCHMARK(FirstFormMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A user of its own: no settings, no data file; the program's zoom unless one is set.
    const QTemporaryDir home;
    bench::ownUser(home);
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--memory-probe") == 0)
        return memoryProbe(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows() = {};
    return 0;
}
