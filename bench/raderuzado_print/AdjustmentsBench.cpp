// All six adjustments, in the preview's order, on a 1280 x 720 snapshot of a photo-like
// picture; and each one alone.
#include <QImage>
#include <benchmark/benchmark.h>

#include "raderuzado/core/modBrightness.h"
#include "raderuzado/core/PrintPreview.h"

namespace {

// Draws the input of both benchmarks from the coordinates alone, so each run gets the same pixels.
// The channels wrap at 256: x = 100, y = 100 gives red 800 & 255 = 32, green 300 & 255 = 44 and
// blue 100 ^ 100 = 0.
QImage snapshot()
{
    QImage image(PrintPreview::BoxPixels, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = 0xFF000000u | quint32((x * 7 + y) & 0xFF) << 16 | quint32((y * 3) & 0xFF) << 8 | quint32((x ^ y) & 0xFF);
    }
    return image;
}

void AllSix(benchmark::State &state)
{
    const QImage source = snapshot();
    const std::array<int, 6> values = {10, -5, -3, 12, 2, 30};
    for (auto _ : state) {
        // A deep copy per pass keeps the source unadjusted; its cost is part of the measured time.
        QImage preview = source.copy();
        benchmark::DoNotOptimize(PrintPreview::applyAll(preview, values).failed);
    }
}
BENCHMARK(AllSix)->Unit(benchmark::kMillisecond);

void OneOperation(benchmark::State &state)
{
    const auto op = modBrightness::Operation(state.range(0));
    // Made once before the loop, so no copy is timed here.
    QImage preview = snapshot();
    for (auto _ : state)
        benchmark::DoNotOptimize(modBrightness::apply(op, preview, 20));
    state.SetLabel(modBrightness::errorTitle(op));
}
BENCHMARK(OneOperation)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
