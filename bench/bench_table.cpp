// quorvane-cli table over generated cohorts (10 million rows by default, QUORVANE_BENCH_ROWS to
// change it) of body mass index, CKD-EPI 2021 and, where the program has it, MELD 3.0, beside the
// same computation in NumPy and pandas (bench/table_reference.py) reading and writing the same CSV.
// Each side runs as a fresh process on the same file; the figures are rows per second of wall
// clock, CPU seconds (one core: the command is single-threaded) and peak resident memory.
#include "catalogue/Calculators.h"
#include "quantities/Result.h"
#include "table/Csv.h"
#include "table/TableRun.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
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

// Where a generated column's values lie, in the first unit of its list: an input without a
// plausible range (a score's laboratory value) needs one.
struct Spread {
    const char* column;
    double low;
    double high;
};

// A cohort for `path`: every input inside its spread (or else its plausible range), in the first
// unit of its list.
std::string generate(const table::Path& path, const std::vector<Spread>& spreads, qint64 rows,
                     const QString& name)
{
    const std::string file = name.toStdString();
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::string line;
    const auto field = [&line](const QString& text) {
        if (!line.empty())
            line += ',';
        const QByteArray bytes = text.toUtf8();
        table::AppendCsvField(line, std::string_view(bytes.constData(), std::size_t(bytes.size())), ',');
    };
    std::vector<std::pair<double, double>> ranges;
    for (const table::Input& in : path.inputs) {
        if (!in.required)
            continue;
        const QString column = table::ColumnName(in.label);
        field(column);
        const double factor = in.record ? double(in.record->factors[0]) : 1.0;
        std::pair<double, double> range =
            in.plausible ? std::pair(in.plausible->low * factor, in.plausible->high * factor)
                         : std::pair(0.0, 0.0);
        for (const Spread& s : spreads)
            if (column == QLatin1String(s.column))
                range = {s.low, s.high};
        ranges.push_back(range);
    }
    for (const table::Choice& c : path.choices)
        field(table::ColumnName(c.label));
    line += "\r\n";
    std::fputs(line.c_str(), f);
    QRandomGenerator rng(42);
    char number[32];
    for (qint64 r = 0; r < rows; ++r) {
        line.clear();
        for (const auto& [low, high] : ranges) {
            std::snprintf(number, sizeof number, "%.1f", low + rng.generateDouble() * (high - low));
            line += (line.empty() ? "" : ",");
            line += number;
        }
        for (const table::Choice& c : path.choices)
            field(c.entries[int(rng.bounded(c.entries.size()))]);
        line += "\r\n";
        std::fputs(line.c_str(), f);
    }
    std::fclose(f);
    return file;
}

std::vector<std::vector<std::string>> readAll(const std::string& file)
{
    std::vector<std::vector<std::string>> rows;
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0)
        return rows;
    table::CsvReader reader(fd, ',');
    while (reader.next() == table::CsvReader::Status::Record)
        rows.emplace_back(reader.fields().begin(), reader.fields().end());
    ::close(fd);
    return rows;
}

// The first field where the two outputs differ, or nothing when they agree field by field.
std::optional<std::string> firstDifference(const std::string& ours, const std::string& theirs)
{
    const std::vector<std::vector<std::string>> a = readAll(ours);
    const std::vector<std::vector<std::string>> b = readAll(theirs);
    if (a.size() != b.size() || a.empty())
        return "rows: " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size())
            return "line " + std::to_string(r + 1) + ": " + std::to_string(a[r].size()) + " and " +
                   std::to_string(b[r].size()) + " fields";
        for (std::size_t c = 0; c < a[r].size(); ++c)
            if (a[r][c] != b[r][c])
                return "line " + std::to_string(r + 1) + ", " + a[0][c] + ": '" + a[r][c] + "' and '" +
                       b[r][c] + "'";
    }
    return std::nullopt;
}

// The calculators of the cohort benchmark, found by name so that a newer one joins when it exists.
struct Cohort {
    const char* find;      // part of the catalogue name
    const char* reference; // the reference script's name for it, or null
    std::vector<Spread> spreads{};
};
const Cohort kCohorts[] = {{"CKD-EPI 2021", "ckd-epi-2021"},
                           // A transplant list's range of values, in mg/dl, mmol/l and g/dl.
                           {"MELD 3",
                            "meld-3.0",
                            {{"bilirubin", 0.3, 30},
                             {"sodium", 120, 145},
                             {"inr", 0.8, 6},
                             {"creatinine", 0.4, 8},
                             {"albumin", 1.5, 5}}},
                           {"Body Mass Index", "bmi"}};

// Rows checked against the reference before the timed run.
constexpr qint64 kSampleRows = 20'000;

void benchCohort(benchmark::State& state, int id, const Cohort* cohort)
{
    const table::Path* path = table::FindPath(id);
    const qint64 rows = rowCount();
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/cohort-%1").arg(id);
    const std::string out = (dir.path() + QStringLiteral("/out.csv")).toStdString();
    if (cohort->reference) {
        const std::string sample =
            generate(*path, cohort->spreads, kSampleRows, base + QStringLiteral("-sample.csv"));
        const std::string theirs = (dir.path() + QStringLiteral("/reference.csv")).toStdString();
        runProcess({QUORVANE_CLI, "table", std::to_string(id), "--keep-going"}, sample, out);
        runProcess({"/usr/bin/python3", TABLE_REFERENCE, cohort->reference, sample, theirs}, "/dev/null",
                   "/dev/null");
        if (const std::optional<std::string> differs = firstDifference(out, theirs)) {
            state.SkipWithError(("the reference disagrees: " + *differs).c_str());
            return;
        }
    }
    const std::string input = generate(*path, cohort->spreads, rows, base + QStringLiteral(".csv"));
    for (auto _ : state) {
        const Run ours = runProcess({QUORVANE_CLI, "table", std::to_string(id), "--keep-going"}, input, out);
        state.SetIterationTime(ours.seconds);
        state.counters["rows_per_s"] = double(rows) / ours.seconds;
        state.counters["cpu_s"] = ours.cpu;
        state.counters["peak_MiB"] = ours.peakMiB;
        state.counters["exit"] = ours.status;
        if (!cohort->reference)
            continue;
        const Run theirs = runProcess({"/usr/bin/python3", TABLE_REFERENCE, cohort->reference, input, out},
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
                benchmark::RegisterBenchmark(c.name, benchCohort, c.id, &cohort)
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
