// Run: build/bin/raderuzado_wallpaper_bench. Target: a 24-megapixel JPEG set as the
// wallpaper under a 1920 x 1080 limit in under 0.25 s, from the command to the copy
// written (the desktop's own tool is left out: a fake setter takes the path).
// The picture (6000 x 4000, a photograph-like mix of gradients and noise) is made once,
// in a temporary folder.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/SettingsStore.h"
#include "platform/WallpaperSetter.h"
#include "raderuzado/core/WallpaperCopy.h"
#include "raderuzado/core/WallpaperShow.h"
#include "fakes/FakeWallpaperSetter.h"
#include "fakes/MemorySettingsStore.h"

namespace {

struct Picture
{
    QTemporaryDir dir;
    QString folder;
    QString name = QStringLiteral("IMG_24MP.jpg");

    Picture()
    {
        folder = dir.path() + u'/';
        QImage image(6000, 4000, QImage::Format_RGB32);
        QRandomGenerator rng(11);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int n = int(rng.bounded(24));
                line[x] = qRgb((x * 255 / 6000 + n) & 0xFF, (y * 255 / 4000 + n) & 0xFF, ((x + y) / 40 + n) & 0xFF);
            }
        }
        image.save(folder + name, "JPEG", 90);
    }
};

Picture &picture()
{
    static Picture p;
    return p;
}

void run(benchmark::State &state, const QString &height, const QString &width, const QString &heightFlag)
{
    Picture &p = picture();
    MemorySettingsStore store(QStringLiteral("RaderuzadoBench"));
    store.setValue(QStringLiteral("maxBildhohe"), height);
    store.setValue(QStringLiteral("maxBildbreite"), width);
    store.setValue(QStringLiteral("maxBildhochProportional"), heightFlag);
    FakeWallpaperSetter setter;
    const QString cache = p.folder + QStringLiteral("cache/");
    WallpaperShow show(store, setter, cache);
    WallpaperShow::Request r;
    r.pictureFolder = p.folder;
    r.entryText = p.name;
    r.entryNumber = 1;
    for (auto _ : state) {
        const WallpaperShow::Outcome out = show.run(r);
        if (!out.accepted || out.wallpaper == p.folder + p.name)
            state.SkipWithError("no copy was set");
        benchmark::DoNotOptimize(out.wallpaper);
    }
    WallpaperCopy::removeOthers(cache, QString());
}

// Both sides cut: 6000 x 4000 becomes 1920 x 1080.
void BM_SetWallpaper24MpLimit1920x1080(benchmark::State &state)
{
    run(state, QStringLiteral("1080"), QStringLiteral("1920"), QStringLiteral("0"));
}
BENCHMARK(BM_SetWallpaper24MpLimit1920x1080)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The proportional height rule: 1620 x 1080.
void BM_SetWallpaper24MpHeight1080Proportional(benchmark::State &state)
{
    run(state, QStringLiteral("1080"), QString(), QStringLiteral("1"));
}
BENCHMARK(BM_SetWallpaper24MpHeight1080Proportional)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    picture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
