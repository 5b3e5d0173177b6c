// The first page of 216 thumbnails of a folder of 1,000 12-megapixel JPEGs, offscreen:
// from the open command to the last thumbnail shown. Cold: an empty thumbnail cache;
// warm: the cache that the cold run filled. Targets: cold under 0.6 s, warm under 0.1 s.
// Beside it, ImageMagick's convert -thumbnail over the same 216 files, as many at once
// as there are processors. The pictures carry no EXIF thumbnail, so every one is decoded.
// Eight distinct pictures are made and copied to 1,000 files (making 1,000 distinct ones
// takes minutes and decodes no differently); GLASSFOLD_THUMB_BENCH_DIR chooses the folder.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <thread>
#include <vector>

#include "fakes/MemorySettingsStore.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/PicturePages.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int kFiles = 1000;
constexpr int kDistinct = 8;
QString g_dir;

QString benchDir()
{
    const QString dir = qEnvironmentVariable("GLASSFOLD_THUMB_BENCH_DIR");
    return dir.isEmpty() ? QDir::tempPath() + QStringLiteral("/glassfold-thumb-bench-12mp") : dir;
}

// A photo-like 4000 x 3000 picture: gradients with fine texture, so the JPEG has a
// camera file's size.
QImage photo(quint32 seed)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 28) - 8;
            line[x] = qRgb(qBound(0, x * 255 / 4000 + n, 255), qBound(0, y * 255 / 3000 + n, 255),
                           qBound(0, 128 + ((x ^ y) & 31) + n, 255));
        }
    }
    return img;
}

QString fileName(int i)
{
    return QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
}

bool makeFiles()
{
    QDir dir(benchDir());
    g_dir = dir.absolutePath() + QLatin1Char('/');
    if (dir.exists(QStringLiteral("complete")))
        return true;
    dir.mkpath(QStringLiteral("."));
    std::fprintf(stderr, "making %d 12-megapixel JPEGs in %s...\n", kFiles, qPrintable(g_dir));
    QElapsedTimer t;
    t.start();
    std::vector<std::thread> makers;
    for (int k = 0; k < kDistinct; ++k)
        makers.emplace_back([k] { photo(quint32(12345 + k * 977)).save(g_dir + fileName(k), "JPG", 92); });
    for (std::thread &m : makers)
        m.join();
    for (int i = kDistinct; i < kFiles; ++i) {
        QFile::remove(g_dir + fileName(i));
        if (!QFile::copy(g_dir + fileName(i % kDistinct), g_dir + fileName(i)))
            return false;
    }
    QFile done(dir.filePath(QStringLiteral("complete")));
    done.open(QIODevice::WriteOnly);
    std::fprintf(stderr, "...done in %.1f s, %.1f MB a file\n", t.elapsed() / 1000.0,
                 QFileInfo(g_dir + fileName(0)).size() / 1e6);
    return true;
}

// Opens the folder on a 216-thumbnail page and waits for its last thumbnail.
double fillFirstPage(const QString &cacheRoot)
{
    MemorySettingsStore::clearAll();
    MemorySettingsStore settings(QStringLiteral("Glassfold"));
    settings.setValue(QStringLiteral("Bilderanzahl"), QStringLiteral("216"));
    settings.setValue(QStringLiteral("GlassfoldFormWidth"), QStringLiteral("24000"));
    settings.setValue(QStringLiteral("GlassfoldFormHeight"), QStringLiteral("15000"));
    GlassfoldState state;
    frmGlassfold1 w(state, settings);
    w.Form_Load({});
    w.pages().thumbnailCacheRoot = cacheRoot;
    w.folders().openDialog = [](const QString &) { return GlassfoldFolderCommands::OpenChoice{g_dir + fileName(0), 4}; };
    w.show();
    QElapsedTimer t;
    t.start();
    w.folders().mnuLaden_Click();
    // Each decoded picture posts an event, so waiting for events wakes as it arrives.
    while (w.pages().SeiteLaedt())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = t.nsecsElapsed() / 1e9;
    if (w.pages().BilderAufSeite() != 216 || w.folders().File1().size() != kFiles)
        std::fprintf(stderr, "unexpected page: %d a page, %d files\n", w.pages().BilderAufSeite(), int(w.folders().File1().size()));
    return seconds;
}

void BM_FirstPageCold(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir cache;
        state.SetIterationTime(fillFirstPage(cache.path() + QStringLiteral("/thumbnails")));
    }
}

void BM_FirstPageWarm(benchmark::State &state)
{
    QTemporaryDir cache;
    const QString root = cache.path() + QStringLiteral("/thumbnails");
    fillFirstPage(root);
    for (auto _ : state)
        state.SetIterationTime(fillFirstPage(root));
}

void BM_ConvertThumbnail(benchmark::State &state)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) {
        state.SkipWithError("convert is not installed");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir out;
        QString list;
        for (int i = 0; i < 216; ++i)
            list += g_dir + fileName(i) + QLatin1Char('\n');
        QProcess xargs;
        xargs.start(QStringLiteral("xargs"),
                    {QStringLiteral("-P"), QString::number(QThread::idealThreadCount()), QStringLiteral("-I{}"),
                     QStringLiteral("sh"), QStringLiteral("-c"),
                     convert + QStringLiteral(" \"$1\" -thumbnail 128x128 \"$2/$(basename \"$1\").png\""),
                     QStringLiteral("sh"), QStringLiteral("{}"), out.path()});
        xargs.waitForStarted();
        QElapsedTimer t;
        t.start();
        xargs.write(list.toUtf8());
        xargs.closeWriteChannel();
        xargs.waitForFinished(600000);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}

}  // namespace

BENCHMARK(BM_FirstPageCold)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPageWarm)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertThumbnail)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!makeFiles())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
