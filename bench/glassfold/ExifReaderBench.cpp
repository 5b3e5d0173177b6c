// Parsing the EXIF data of 1,000 12-megapixel JPEGs, warm, on one thread: Load plus the
// 37 lookups of the short table per file. Target: 0.05 ms a file or less. The same files
// through the exiv2 command for comparison, and the bytes each parse reads (only the
// head of the file should be read).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "glassfold/core/ExifReader.h"
#include "glassfold/core/ExifShortTable.h"

namespace {

constexpr int kFiles = 1000;
constexpr qint32 kShortTableTags[] = {271, 272, 282, 296, 305, 531, 34855, 33434, 33437, 34850,
                                      36864, 306, 36868, 36867, 37121, 37122, 37379, 37380, 37381,
                                      37383, 37384, 37385, 37386, 37500, 40960, 40961, 40962, 40963,
                                      1, 2, 41728, 41729, 34850, 318, 41495, 34665, 33432};

QStringList g_files;

QString benchDir()
{
    const QString dir = qEnvironmentVariable("GLASSFOLD_BENCH_DIR");
    return dir.isEmpty() ? QDir::tempPath() + QStringLiteral("/glassfold-bench-12mp") : dir;
}

// A photo-like 4000 x 3000 picture: gradients with fine texture, so the JPEG has a
// camera file's size.
QImage photo()
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    quint32 seed = 12345;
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

// The Exif APP1 segment of a JPEG, found by walking its segments.
QByteArray exifSegment(const QByteArray &jpeg)
{
    qsizetype p = 2;
    while (p + 4 <= jpeg.size() && uchar(jpeg[p]) == 0xFF) {
        const uchar marker = uchar(jpeg[p + 1]);
        const int len = uchar(jpeg[p + 2]) << 8 | uchar(jpeg[p + 3]);
        if (marker == 0xE1 && jpeg.mid(p + 4, 6) == QByteArray("Exif\0\0", 6))
            return jpeg.mid(p, 2 + len);
        if (marker == 0xDA)
            break;
        p += 2 + len;
    }
    return {};
}

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Makes the 1,000 files once: one encoded picture, a thumbnail, and 1,000 different Exif
// blocks that ExifTool writes in one run, each spliced into a copy of the picture.
bool prepareFiles()
{
    const QDir dir(benchDir());
    for (int i = 1; i <= kFiles; ++i)
        g_files << dir.filePath(QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
    if (QFile::exists(dir.filePath(QStringLiteral("complete"))))
        return true;

    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty()) {
        std::fprintf(stderr, "exiftool is needed to tag the benchmark's pictures\n");
        return false;
    }
    QDir().mkpath(dir.filePath(QStringLiteral("carriers")));
    std::fprintf(stderr, "Making %d 12-megapixel pictures in %s (once)...\n", kFiles, qPrintable(dir.path()));
    QElapsedTimer t;
    t.start();
    const QImage img = photo();
    QByteArray base;
    {
        const QString basePath = dir.filePath(QStringLiteral("base.jpg"));
        if (!img.save(basePath, "JPG", 92))
            return false;
        QFile f(basePath);
        f.open(QIODevice::ReadOnly);
        base = f.readAll();
    }
    const QString thumb = dir.filePath(QStringLiteral("thumb.jpg"));
    img.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(thumb, "JPG", 80);
    QImage tiny(8, 8, QImage::Format_RGB32);
    tiny.fill(Qt::gray);

    const QString argFile = dir.filePath(QStringLiteral("tags.args"));
    {
        QFile f(argFile);
        f.open(QIODevice::WriteOnly);
        QTextStream out(&f);
        const char *makes[] = {"Canon", "NIKON CORPORATION", "SONY", "FUJIFILM", "OLYMPUS CORPORATION"};
        for (int i = 0; i < kFiles; ++i) {
            const QString carrier = dir.filePath(QStringLiteral("carriers/%1.jpg").arg(i));
            tiny.save(carrier, "JPG", 50);
            out << "-q\n-overwrite_original\n-n\n"
                << "-ExifByteOrder=" << (i % 2 ? "MM" : "II") << '\n'
                << "-Make=" << makes[i % 5] << '\n'
                << "-Model=Model " << (i % 17) << '\n'
                << "-Software=Firmware 1." << (i % 9) << '\n'
                << "-ModifyDate=2023:07:" << 10 + i % 20 << " 12:" << 10 + i % 50 << ":00\n"
                << "-DateTimeOriginal=2023:07:" << 10 + i % 20 << " 12:" << 10 + i % 50 << ":00\n"
                << "-CreateDate=2023:07:" << 10 + i % 20 << " 12:" << 10 + i % 50 << ":00\n"
                << "-ISO=" << 100 * (1 + i % 32) << '\n'
                << "-FNumber=" << 1.4 + 0.1 * (i % 150) << '\n'
                << "-ExposureTime=" << 1.0 / (30 + i) << '\n'
                << "-ExposureProgram=" << i % 9 << '\n'
                << "-MeteringMode=" << i % 7 << '\n'
                << "-FocalLength=" << 10 + i % 290 << '\n'
                << "-Flash=16\n-LightSource=0\n-ExifImageWidth=4000\n-ExifImageHeight=3000\n"
                << "-Copyright=Bench " << i << '\n'
                << "-UserComment=Picture number " << i << '\n'
                << "-ThumbnailImage<=" << thumb << '\n'
                << carrier << "\n-execute\n";
        }
    }
    if (!run(exiftool, {QStringLiteral("-@"), argFile}))
        return false;

    for (int i = 0; i < kFiles; ++i) {
        QFile c(dir.filePath(QStringLiteral("carriers/%1.jpg").arg(i)));
        c.open(QIODevice::ReadOnly);
        const QByteArray app1 = exifSegment(c.readAll());
        if (app1.isEmpty())
            return false;
        // Behind SOI and the JFIF segment, where ExifTool puts it.
        const int app0 = 4 + (uchar(base[4]) << 8 | uchar(base[5]));
        QFile f(g_files[i]);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(base.left(app0));
        f.write(app1);
        f.write(base.mid(app0));
    }
    QFile done(dir.filePath(QStringLiteral("complete")));
    done.open(QIODevice::WriteOnly);
    std::fprintf(stderr, "...done in %.1f s, %.1f MB a file\n", t.elapsed() / 1000.0, base.size() / 1e6);
    return true;
}

// Bytes this process has read through system calls so far.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Wall-clock milliseconds a file, and what a file cost in bytes read.
void perFile(benchmark::State &state, const QElapsedTimer &timer, qint64 readBefore)
{
    const double files = double(state.iterations()) * kFiles;
    state.SetItemsProcessed(int64_t(files));
    state.counters["ms_per_file"] = double(timer.nsecsElapsed()) / 1e6 / files;
    if (readBefore >= 0)
        state.counters["bytes_read_per_file"] = double(bytesRead() - readBefore) / files;
}

void BM_ExifReaderLoadAndShortTableTags(benchmark::State &state)
{
    // Warm: one pass first, so every file's head is in the page cache.
    for (const QString &f : g_files) {
        ExifReader r;
        r.Load(f);
    }
    const qint64 before = bytesRead();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (const QString &f : g_files) {
            ExifReader r;
            r.Load(f);
            for (qint32 tag : kShortTableTags)
                benchmark::DoNotOptimize(r.Tag(tag));
        }
    }
    perFile(state, timer, before);
}
BENCHMARK(BM_ExifReaderLoadAndShortTableTags)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_ShortTableRows(benchmark::State &state)
{
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        for (const QString &f : g_files)
            benchmark::DoNotOptimize(ExifShortTable::rows(f));
    }
    perFile(state, timer, -1);
}
BENCHMARK(BM_ShortTableRows)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// exiv2 prints every Exif value of all 1,000 files in one process; start-up is shared.
void BM_Exiv2Command(benchmark::State &state)
{
    const QString exiv2 = QStandardPaths::findExecutable(QStringLiteral("exiv2"));
    if (exiv2.isEmpty()) {
        state.SkipWithError("exiv2 is not installed");
        return;
    }
    QStringList args{QStringLiteral("-q"), QStringLiteral("-pv")};
    args += g_files;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(exiv2, args);
        if (!p.waitForFinished(-1)) {
            state.SkipWithError("exiv2 failed");
            return;
        }
    }
    perFile(state, timer, -1);
}
BENCHMARK(BM_Exiv2Command)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!prepareFiles()) {
        std::fprintf(stderr, "could not make the benchmark's pictures\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
