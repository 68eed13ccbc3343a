// Start-up to the first drawn frame: the program's main window against the bare-Qt reference list
// window, both measured in this run, each start a fresh process with empty settings.
//
//   xvfb-run -a build/bench/bench_startup
//
// StartUpClock interleaves the two, one start each per iteration, and reports medians of the wall
// clock and of the peak memory; StartUpInstructions counts instructions under callgrind (repeatable
// on a loaded machine), when valgrind is installed. Each reports quorvane / reference as "ratio".
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct ProbeRun {
    double seconds = 0;
    double peakKiB = 0;
};

// A clean user: no settings, no data file, its own runtime folder (the single-instance lock).
QProcessEnvironment cleanEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = home.filePath(QString::fromLatin1(folder));
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QString::fromLatin1(folder), path);
    }
    return env;
}

ProbeRun runProbe(const QString& program, const QStringList& args, const QStringList& wrapper = {})
{
    const QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(cleanEnvironment(home));
    if (wrapper.isEmpty()) {
        process.setProgram(program);
        process.setArguments(args);
    } else {
        process.setProgram(wrapper.first());
        process.setArguments(wrapper.mid(1) + QStringList{program} + args);
    }
    QElapsedTimer timer;
    timer.start();
    process.start();
    process.waitForFinished(-1);
    ProbeRun run;
    run.seconds = double(timer.nsecsElapsed()) * 1e-9;
    const QByteArray out = process.readAllStandardOutput();
    const QRegularExpressionMatch peak =
        QRegularExpression(QStringLiteral("peak_rss_kib=(\\d+)")).match(QString::fromLatin1(out));
    if (process.exitCode() != 0 || !peak.hasMatch()) {
        std::fprintf(stderr, "bench_startup: %s did not reach its first frame (is there a display?)\n%s",
                     qPrintable(program), process.readAllStandardError().constData());
        std::exit(1);
    }
    run.peakKiB = peak.captured(1).toDouble();
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const QString kQuorvane = QStringLiteral(QUORVANE_PROBE);
const QString kReference = QStringLiteral(REFERENCE_PROBE);

void StartUpClock(benchmark::State& state)
{
    std::vector<double> ours, theirs, oursPeak, theirsPeak;
    for (auto _ : state) {
        const ProbeRun reference = runProbe(kReference, {QStringLiteral("list")});
        const ProbeRun quorvane = runProbe(kQuorvane, {});
        state.SetIterationTime(quorvane.seconds);
        ours.push_back(quorvane.seconds);
        theirs.push_back(reference.seconds);
        oursPeak.push_back(quorvane.peakKiB);
        theirsPeak.push_back(reference.peakKiB);
    }
    state.counters["quorvane_ms"] = median(ours) * 1e3;
    state.counters["reference_ms"] = median(theirs) * 1e3;
    state.counters["ratio"] = median(ours) / median(theirs);
    state.counters["quorvane_MiB"] = median(oursPeak) / 1024;
    state.counters["reference_MiB"] = median(theirsPeak) / 1024;
    state.counters["memory_ratio"] = median(oursPeak) / median(theirsPeak);
}
BENCHMARK(StartUpClock)->Iterations(11)->UseManualTime()->Unit(benchmark::kMillisecond);

// Instructions to the first frame, from callgrind's totals.
double instructions(const QString& program, const QStringList& args)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("callgrind.out"));
    runProbe(program, args,
             {QStringLiteral("valgrind"), QStringLiteral("--tool=callgrind"), QStringLiteral("--quiet"),
              QStringLiteral("--callgrind-out-file=") + out});
    QFile file(out);
    file.open(QIODevice::ReadOnly);
    const QRegularExpressionMatch totals = QRegularExpression(QStringLiteral("(?:summary|totals): (\\d+)"))
                                               .match(QString::fromLatin1(file.readAll()));
    return totals.hasMatch() ? totals.captured(1).toDouble() : 0;
}

void StartUpInstructions(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty()) {
        state.SkipWithError("valgrind is not installed");
        return;
    }
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        theirs = instructions(kReference, {QStringLiteral("list")});
        ours = instructions(kQuorvane, {});
    }
    state.counters["quorvane_Mi"] = ours * 1e-6;
    state.counters["reference_Mi"] = theirs * 1e-6;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
}
BENCHMARK(StartUpInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
