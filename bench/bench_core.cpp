// Speed of the pure layers: number text both ways and the catalogue file both ways.
#include "catalogue/QuorvaneDoc.h"
#include "quantities/NumberText.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

void TextToFloatTyped(benchmark::State& state)
{
    const QString texts[] = {QStringLiteral("70"), QStringLiteral("175.5"), QStringLiteral(" 1.13e0"),
                             QStringLiteral("abc"), QStringLiteral("1234567890123456789012345")};
    float sum = 0;
    for (auto _ : state)
        for (const QString& t : texts)
            sum += TextToFloat(t);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(TextToFloatTyped);

void FormatResults(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatResult(22.857143f, ResultFormat::Fixed1));
        benchmark::DoNotOptimize(FormatResult(1.8459f, ResultFormat::Fixed2Blank));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(FormatResults);

QByteArray savedCatalogue()
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::Archive ar(&buffer, platform::Archive::Mode::Store);
    doc.Serialize(ar);
    return bytes;
}

// The catalogue is saved after every form closes: it must stay far below a frame's time.
void CatalogueStore(benchmark::State& state)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        platform::Archive ar(&buffer, platform::Archive::Mode::Store);
        doc.Serialize(ar);
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(CatalogueStore);

void CatalogueLoad(benchmark::State& state)
{
    QByteArray bytes = savedCatalogue();
    CQuorvaneDoc doc;
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        platform::Archive ar(&buffer, platform::Archive::Mode::Load);
        doc.Serialize(ar);
    }
}
BENCHMARK(CatalogueLoad);

} // namespace

BENCHMARK_MAIN();
