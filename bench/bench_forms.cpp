// Speed of one calculator case as quorvane-cli batch runs it: build a form from its template, hand
// in the saved choices, type, calculate, close. Batch promises thousands of cases in seconds.
#include "calculators/FormRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {

void RunCase(benchmark::State& state, int id, std::vector<std::pair<int, QString>> texts)
{
    for (auto _ : state) {
        std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(id);
        FormOpening opening;
        PrepareCalculatorForm(*form, opening);
        form->create();
        for (const auto& [item, text] : texts)
            form->setItemText(item, text);
        form->sendCommand(cmd::Calculate);
        benchmark::DoNotOptimize(form->itemText(1110));
        form->sendCommand(cmd::Exit);
        // Everything, as the batch does: entries of destroyed widgets stay in Qt's posted-event
        // list until all events are delivered.
        QCoreApplication::sendPostedEvents();
        form.reset();
        QCoreApplication::sendPostedEvents();
    }
    state.SetItemsProcessed(state.iterations());
}

void BodyMassIndexCase(benchmark::State& state)
{
    RunCase(state, 0, {{1010, QStringLiteral("70")}, {1012, QStringLiteral("175")}});
}
BENCHMARK(BodyMassIndexCase)->Unit(benchmark::kMicrosecond);

void BodySurfaceAreaCase(benchmark::State& state)
{
    RunCase(state, 1, {{1010, QStringLiteral("80")}, {1012, QStringLiteral("180")}});
}
BENCHMARK(BodySurfaceAreaCase)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
