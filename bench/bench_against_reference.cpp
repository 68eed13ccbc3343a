// Every form against a plain QDialog built from its own template (bench/probes), and the program's
// list against the bare reference list, all in one run. Each side runs in fresh processes of its own
// (this program again, as a probe); instructions are counted under callgrind when valgrind is
// installed (repeatable on a loaded machine), wall clock otherwise as well.
//
//   xvfb-run -a build/bench/bench_against_reference
//
// - Openings (on the display given): the click on the first calculator to its first frame, in a
//   process that has shown only its list ("first_click"); the first opening of each other form in
//   the same process ("first_each": lowest, median and highest ratio over the other forms); the list's
//   repaint as a form closes ("relist", a form opened before).
// - WarmOpenings (offscreen): construction and first paint of each form opened before, median and
//   highest ratio over the forms.
// - MemoryRounds: all forms opened and closed, the list repainted after each, 100 rounds; the heap
//   and resident memory after 10 rounds, and the heap's growth a round after the first.
//
// Every figure is quorvane / reference as "*_ratio".
#include "bench/BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cstring>
#include <unistd.h>
#include <valgrind/callgrind.h>

namespace {

using bench::median;

long residentKiB()
{
    long kib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
                break;
        std::fclose(status);
    }
    return kib;
}

// --- The probe: one side in its own process -------------------------------------------------------

// One measured step: under callgrind its instructions go to a dump named `label`, else its
// milliseconds to standard output.
void measured(const QByteArray& label, const std::function<double(const std::function<void()>& stop)>& step)
{
    CALLGRIND_TOGGLE_COLLECT;
    bool stopped = false;
    const auto stop = [&stopped] {
        if (!stopped)
            CALLGRIND_TOGGLE_COLLECT;
        stopped = true;
    };
    const double seconds = step(stop);
    stop();
    if (RUNNING_ON_VALGRIND)
        CALLGRIND_DUMP_STATS_AT(label.constData());
    else
        std::printf("%s %.4f\n", label.constData(), seconds * 1e3);
}

double openSide(bool ours, int id, const std::function<void()>& stop)
{
    const auto atFirstFrame = [&stop](QDialog&) { stop(); };
    return ours ? bench::openForm(id, atFirstFrame) : bench::openReference(id, atFirstFrame);
}

double repaintList(bool ours)
{
    QElapsedTimer timer;
    timer.start();
    bench::listViewport(ours)->repaint();
    return double(timer.nsecsElapsed()) * 1e-9;
}

int openingsProbe(bool ours, int warmRounds)
{
    bench::showWindows(ours, !ours);
    bench::settle();
    const std::vector<int> ids = bench::formIds();
    if (!ours)
        for (const int id : ids)
            bench::formTemplate(id); // outside what is counted
    for (const int id : ids)
        measured("first:" + QByteArray::number(id),
                 [&](const auto& stop) { return openSide(ours, id, stop); });
    for (int round = 0; round < warmRounds; ++round) {
        for (const int id : ids) {
            measured("warm:" + QByteArray::number(id),
                     [&](const auto& stop) { return openSide(ours, id, stop); });
            measured("relist:" + QByteArray::number(id), [&](const auto&) { return repaintList(ours); });
        }
    }
    std::fflush(stdout);
    _exit(0);
}

int roundsProbe(bool ours, int rounds)
{
    bench::showWindows(ours, !ours);
    bench::settle();
    const std::vector<int> ids = bench::formIds();
    for (int round = 1; round <= rounds; ++round) {
        for (const int id : ids) {
            if (ours)
                bench::openForm(id);
            else
                bench::openReference(id);
            repaintList(ours);
        }
        bench::settle();
        std::printf("heap:%d %ld\nrss:%d %ld\n", round, bench::heapKiB(), round, residentKiB());
    }
    std::fflush(stdout);
    _exit(0);
}

// --- The parent: runs the probes and compares --------------------------------------------------

using Figures = QHash<QString, double>; // by label

bool haveValgrind()
{
    return !QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty();
}

// Runs a probe; `platform` overrides the Qt platform when not empty. Under callgrind the figures
// are instructions, read from the dumps.
Figures runProbe(const QStringList& args, const QString& platform, bool callgrind)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(env);
    QTemporaryDir dumps;
    const QString self = QCoreApplication::applicationFilePath();
    if (callgrind)
        process.start(
            QStringLiteral("valgrind"),
            QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--quiet"),
                        QStringLiteral("--collect-atstart=no"),
                        QStringLiteral("--callgrind-out-file=") + dumps.filePath(QStringLiteral("cg.out"))} +
                QStringList{self} + args);
    else
        process.start(self, args);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "bench_against_reference: probe %s failed\n%s", qPrintable(args.join(u' ')),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    Figures figures;
    if (!callgrind) {
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2)
                figures.insert(QString::fromLatin1(fields[0]), fields[1].toDouble());
        }
        return figures;
    }
    static const QRegularExpression trigger(QStringLiteral("Trigger: Client Request: (\\S+)"));
    static const QRegularExpression totals(QStringLiteral("(?:summary|totals): (\\d+)"));
    const QDir dir(dumps.path());
    for (const QString& name : dir.entryList({QStringLiteral("cg.out.*")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(file.readAll());
        const QRegularExpressionMatch label = trigger.match(text);
        const QRegularExpressionMatch total = totals.match(text);
        if (label.hasMatch() && total.hasMatch())
            figures.insert(label.captured(1), total.captured(1).toDouble());
    }
    return figures;
}

// The median of each label over several runs.
Figures medians(const std::vector<Figures>& runs)
{
    Figures result;
    if (runs.empty())
        return result;
    for (auto it = runs.front().cbegin(); it != runs.front().cend(); ++it) {
        std::vector<double> values;
        for (const Figures& run : runs)
            values.push_back(run.value(it.key()));
        result.insert(it.key(), median(values));
    }
    return result;
}

double ratio(const Figures& ours, const Figures& theirs, const QString& label)
{
    const double reference = theirs.value(label);
    return reference > 0 ? ours.value(label) / reference : 0;
}

struct Spread {
    double low = 0, mid = 0, high = 0;
};

Spread ratios(const Figures& ours, const Figures& theirs, const QString& prefix, int firstId)
{
    std::vector<double> values;
    for (const int id : bench::formIds())
        if (id >= firstId)
            values.push_back(ratio(ours, theirs, prefix + QString::number(id)));
    if (values.empty())
        return {};
    return {*std::min_element(values.begin(), values.end()), median(values),
            *std::max_element(values.begin(), values.end())};
}

double sumOf(const Figures& figures, const QString& prefix)
{
    double sum = 0;
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        if (it.key().startsWith(prefix))
            sum += it.value();
    return sum;
}

const QString kQuorvane = QStringLiteral("quorvane");
const QString kReference = QStringLiteral("reference");

// Counters for one kind of figure (milliseconds or instructions) under `unit`.
void report(benchmark::State& state, const char* unit, const Figures& ours, const Figures& theirs,
            double scale)
{
    const std::string u = unit;
    state.counters["first_click_quorvane_" + u] = ours.value(QStringLiteral("first:0")) * scale;
    state.counters["first_click_reference_" + u] = theirs.value(QStringLiteral("first:0")) * scale;
    state.counters["first_click_ratio_" + u] = ratio(ours, theirs, QStringLiteral("first:0"));
    const Spread each = ratios(ours, theirs, QStringLiteral("first:"), 1);
    state.counters["first_each_low_" + u] = each.low;
    state.counters["first_each_median_" + u] = each.mid;
    state.counters["first_each_high_" + u] = each.high;
    const double relistOurs = sumOf(ours, QStringLiteral("relist:"));
    const double relistTheirs = sumOf(theirs, QStringLiteral("relist:"));
    state.counters["relist_ratio_" + u] = relistTheirs > 0 ? relistOurs / relistTheirs : 0;
}

void Openings(benchmark::State& state)
{
    const QStringList ours{QStringLiteral("--openings"), kQuorvane, QStringLiteral("3")};
    const QStringList theirs{QStringLiteral("--openings"), kReference, QStringLiteral("3")};
    std::vector<Figures> oursRuns, theirsRuns;
    for (auto _ : state) {
        theirsRuns.push_back(runProbe(theirs, {}, false));
        oursRuns.push_back(runProbe(ours, {}, false));
    }
    report(state, "ms", medians(oursRuns), medians(theirsRuns), 1);
    if (haveValgrind()) {
        QStringList oursOnce = ours, theirsOnce = theirs;
        oursOnce.back() = theirsOnce.back() = QStringLiteral("1");
        report(state, "Mi", runProbe(oursOnce, {}, true), runProbe(theirsOnce, {}, true), 1e-6);
    }
}
BENCHMARK(Openings)->Iterations(5)->Unit(benchmark::kMillisecond);

void WarmOpenings(benchmark::State& state)
{
    const QString offscreen = QStringLiteral("offscreen");
    const QStringList ours{QStringLiteral("--openings"), kQuorvane, QStringLiteral("5")};
    const QStringList theirs{QStringLiteral("--openings"), kReference, QStringLiteral("5")};
    Figures oursMs, theirsMs;
    for (auto _ : state) {
        theirsMs = runProbe(theirs, offscreen, false);
        oursMs = runProbe(ours, offscreen, false);
    }
    // The probe prints each opening; the last of each form's five stands for the warm opening.
    const Spread ms = ratios(oursMs, theirsMs, QStringLiteral("warm:"), 0);
    state.counters["warm_median_ms"] = ms.mid;
    state.counters["warm_high_ms"] = ms.high;
    if (haveValgrind()) {
        const QStringList oursOnce{QStringLiteral("--openings"), kQuorvane, QStringLiteral("1")};
        const QStringList theirsOnce{QStringLiteral("--openings"), kReference, QStringLiteral("1")};
        const Spread mi = ratios(runProbe(oursOnce, offscreen, true), runProbe(theirsOnce, offscreen, true),
                                 QStringLiteral("warm:"), 0);
        state.counters["warm_median_Mi"] = mi.mid;
        state.counters["warm_high_Mi"] = mi.high;
    }
}
BENCHMARK(WarmOpenings)->Iterations(1)->Unit(benchmark::kMillisecond);

void MemoryRounds(benchmark::State& state)
{
    constexpr int kRounds = 100;
    const QString rounds = QString::number(kRounds);
    Figures ours, theirs;
    for (auto _ : state) {
        theirs = runProbe({QStringLiteral("--rounds"), kReference, rounds}, {}, false);
        ours = runProbe({QStringLiteral("--rounds"), kQuorvane, rounds}, {}, false);
    }
    const auto at = [](const Figures& f, const char* what, int round) {
        return f.value(QString::fromLatin1(what) + QLatin1Char(':') + QString::number(round));
    };
    state.counters["rss_10_quorvane_MiB"] = at(ours, "rss", 10) / 1024;
    state.counters["rss_10_reference_MiB"] = at(theirs, "rss", 10) / 1024;
    state.counters["heap_10_quorvane_MiB"] = at(ours, "heap", 10) / 1024;
    state.counters["heap_10_reference_MiB"] = at(theirs, "heap", 10) / 1024;
    // A round after the first, on average, and the most any ten rounds after the first added.
    const auto growth = [&](const Figures& f) {
        return (at(f, "heap", kRounds) - at(f, "heap", 1)) / (kRounds - 1);
    };
    double worstTen = 0;
    for (int round = 1; round + 10 <= kRounds; ++round)
        worstTen = std::max(worstTen, (at(ours, "heap", round + 10) - at(ours, "heap", round)) / 10);
    state.counters["growth_quorvane_KiB"] = growth(ours);
    state.counters["growth_reference_KiB"] = growth(theirs);
    state.counters["growth_worst_ten_quorvane_KiB"] = worstTen;
}
BENCHMARK(MemoryRounds)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    bench::ownUser(home);
    QApplication app(argc, argv);
    if (argc == 4 && (std::strcmp(argv[1], "--openings") == 0 || std::strcmp(argv[1], "--rounds") == 0)) {
        const bool ours = std::strcmp(argv[2], "quorvane") == 0;
        const int count = std::atoi(argv[3]);
        return std::strcmp(argv[1], "--openings") == 0 ? openingsProbe(ours, count)
                                                       : roundsProbe(ours, count);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
