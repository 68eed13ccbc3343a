// quorvane-cli table over generated cohorts (10 million rows by default, QUORVANE_BENCH_ROWS to
// change it) of body mass index, CKD-EPI 2021 and, where the program has it, MELD 3.0, beside the
// same computation in NumPy and pandas (bench/table_reference.py) reading and writing the same CSV.
// Each side runs as a fresh process on the same file; the figures are rows per second of wall
// clock, CPU seconds (one core: the command is single-threaded) and peak resident memory.
#include "catalogue/Calculators.h"
#include "quantities/Result.h"
#include "table/TableRun.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

qint64 rowCount()
{
    const QByteArray rows = qgetenv("QUORVANE_BENCH_ROWS");
    return rows.isEmpty() ? 10'000'000 : rows.toLongLong();
}

struct Run {
    double seconds = 0;
    double cpu = 0;
    double peakMiB = 0;
    int status = -1;
};

// Runs argv with standard input from `in` and output to `out`, timing it and reading its rusage.
Run runProcess(const std::vector<std::string>& args, const std::string& in, const std::string& out)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    struct timespec start {
    }, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
        const int i = ::open(in.c_str(), O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (i < 0 || o < 0)
            _exit(127);
        dup2(i, 0);
        dup2(o, 1);
        const int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    struct rusage usage {};
    int status = 0;
    wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    run.seconds = double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) * 1e-9;
    run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A cohort for `path`: every input inside its plausible range, in the first unit of its list.
std::string generate(const table::Path& path, qint64 rows, const QString& dir)
{
    const std::string file = (dir + QStringLiteral("/cohort-%1.csv").arg(path.id)).toStdString();
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::string line;
    for (const table::Input& in : path.inputs)
        if (in.required)
            line += (line.empty() ? "" : ",") + table::ColumnName(in.label).toStdString();
    for (const table::Choice& c : path.choices)
        line += "," + table::ColumnName(c.label).toStdString();
    line += "\r\n";
    std::fputs(line.c_str(), f);
    QRandomGenerator rng(42);
    char number[32];
    for (qint64 r = 0; r < rows; ++r) {
        line.clear();
        for (const table::Input& in : path.inputs) {
            if (!in.required)
                continue;
            const double factor = in.record ? double(in.record->factors[0]) : 1.0;
            const double base =
                in.plausible->low + rng.generateDouble() * (in.plausible->high - in.plausible->low);
            std::snprintf(number, sizeof number, "%.1f", base * factor);
            line += (line.empty() ? "" : ",");
            line += number;
        }
        for (const table::Choice& c : path.choices)
            line += "," + c.entries[int(rng.bounded(c.entries.size()))].toStdString();
        line += "\r\n";
        std::fputs(line.c_str(), f);
    }
    std::fclose(f);
    return file;
}

// The calculators of the cohort benchmark, found by name so that a newer one joins when it exists.
struct Cohort {
    const char* find;      // part of the catalogue name
    const char* reference; // the reference script's name for it, or null
};
constexpr Cohort kCohorts[] = {
    {"CKD-EPI 2021", "ckd-epi-2021"}, {"MELD 3", nullptr}, {"Body Mass Index", "bmi"}};

void benchCohort(benchmark::State& state, int id, const char* reference)
{
    const table::Path* path = table::FindPath(id);
    const qint64 rows = rowCount();
    QTemporaryDir dir;
    const std::string input = generate(*path, rows, dir.path());
    const std::string out = (dir.path() + QStringLiteral("/out.csv")).toStdString();
    for (auto _ : state) {
        const Run ours = runProcess({QUORVANE_CLI, "table", std::to_string(id), "--keep-going"}, input, out);
        state.SetIterationTime(ours.seconds);
        state.counters["rows_per_s"] = double(rows) / ours.seconds;
        state.counters["cpu_s"] = ours.cpu;
        state.counters["peak_MiB"] = ours.peakMiB;
        state.counters["exit"] = ours.status;
        if (!reference)
            continue;
        const Run theirs = runProcess({"/usr/bin/python3", TABLE_REFERENCE, reference, input, out},
                                      "/dev/null", "/dev/null");
        state.counters["ref_rows_per_s"] = double(rows) / theirs.seconds;
        state.counters["ref_cpu_s"] = theirs.cpu;
        state.counters["ref_peak_MiB"] = theirs.peakMiB;
        state.counters["ratio"] = theirs.seconds / ours.seconds; // > 1: faster than the reference
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (const Cohort& cohort : kCohorts)
        for (const CalculatorDescriptor& c : kCalculators)
            if (std::strstr(c.name, cohort.find) && table::FindPath(c.id))
                benchmark::RegisterBenchmark(c.name, benchCohort, c.id, cohort.reference)
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
