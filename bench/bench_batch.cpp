// quorvane-cli batch at 1,000 and 10,000 cases, each size in a fresh process as a user runs it. The
// time of an empty batch (start-up and exit) is taken off, so what is left is the cost of the cases;
// a batch stays linear when a case at 10,000 costs what it costs at 1,000.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// A mix of forms: two with typed values, and every calculator once with its inputs empty.
QByteArray batchInput(int cases)
{
    QByteArray input;
    for (int i = 0; i < cases; ++i) {
        const int kind = i % 25;
        if (kind == 23)
            input += "{\"id\":0,\"saved\":[0,0],\"steps\":[\"1010=" + QByteArray::number(40 + i % 60) +
                     "\",\"1012=175\",\"calculate\"]}\n";
        else if (kind == 24)
            input += "{\"id\":1,\"steps\":[\"1010=80\",\"1012=" + QByteArray::number(150 + i % 40) + "\"]}\n";
        else
            input += "{\"id\":" + QByteArray::number(kind) + ",\"steps\":[\"calculate\"]}\n";
    }
    return input;
}

// Seconds for one run of the batch on `input`.
double runBatch(const QByteArray& input)
{
    QProcess cli;
    cli.setProgram(QStringLiteral(QUORVANE_CLI));
    cli.setArguments({QStringLiteral("batch")});
    cli.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    cli.start();
    cli.waitForStarted();
    cli.write(input);
    cli.closeWriteChannel();
    cli.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) * 1e-9;
    if (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
        std::fprintf(stderr, "bench_batch: quorvane-cli failed: %s\n",
                     cli.readAllStandardError().constData());
        std::exit(1);
    }
    return seconds;
}

std::map<int, double>& perCaseSeconds()
{
    static std::map<int, double> seconds;
    return seconds;
}

void Batch(benchmark::State& state)
{
    const int cases = int(state.range(0));
    const QByteArray input = batchInput(cases);
    const QByteArray empty;
    double total = 0;
    for (auto _ : state) {
        const double startUp = runBatch(empty);
        const double seconds = std::max(1e-9, runBatch(input) - startUp);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double perCase = total / double(state.iterations()) / cases;
    perCaseSeconds()[cases] = perCase;
    state.counters["cases_per_s"] = 1.0 / perCase;
    state.counters["us_per_case"] = perCase * 1e6;
}
BENCHMARK(Batch)->Arg(1000)->Arg(10000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& seconds = perCaseSeconds();
    if (seconds.count(1000) && seconds.count(10000))
        std::printf("per-case cost at 10000 cases / at 1000 cases: %.3f\n",
                    seconds.at(10000) / seconds.at(1000));
    std::fflush(stdout);
    return 0;
}
