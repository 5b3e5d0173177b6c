// The first page of 216 thumbnails of a folder of 1,000 JPEGs of 12 to 24 megapixels,
// offscreen, as a timed command: from the open command to the last thumbnail shown. Cold:
// an empty thumbnail cache; warm: the cache that a cold run filled. Its floor, measured in
// the same run over the same 216 files: libjpeg reading each file and decoding it at 1/8
// of its size (the DCT's own scaling), one thread a core taking files from a shared queue.
// Prints the floor, the cold and warm times, cold's ratio_to_floor (goal <= 1.1), warm's
// time (goal < 0.1 s) and the longest the window went without answering during a fill (a
// 5-ms timer's largest gap; goal < 100 ms). Floor and cold alternate for three rounds; the
// medians count. The 216 pictures are distinct and photo-like (soft shapes, blur, sensor
// noise; every fifth stored sideways with EXIF orientation 6, some portrait), made once in
// a temporary folder; names 216 to 999 are hard links to them. GLASSFOLD_THUMB_BENCH_DIR
// chooses the folder. Run: build/bin/glassfold_thumbnail_bench [convert] - with "convert",
// ImageMagick's convert -thumbnail over the same files, a process a core, is shown beside.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>

#include "BenchPictures.h"
#include "fakes/MemorySettingsStore.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/PicturePages.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int kFiles = 1000;
constexpr int kPage = 216;
constexpr int kRounds = 3;
QString g_dir;

QString benchDir()
{
    const QString dir = qEnvironmentVariable("GLASSFOLD_THUMB_BENCH_DIR");
    return dir.isEmpty() ? QDir::tempPath() + QStringLiteral("/glassfold-thumb-bench-photos") : dir;
}

QString fileName(int i)
{
    return QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
}

struct Rng
{
    quint64 s;
    quint32 next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return quint32(s >> 32);
    }
    int bounded(int n) { return int(next() % quint32(n)); }
};

// A camera-like picture: a soft colour field, shapes with blurred edges, fine sensor noise.
// Drawn at a quarter of the size and enlarged smoothly (the blur), then the noise at full size.
QImage photo(int seed, QSize size)
{
    Rng rng{quint64(seed) * 0x9E3779B97F4A7C15ull + 1};
    QImage field(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x)
            field.setPixel(x, y, qRgb(40 + rng.bounded(180), 40 + rng.bounded(180), 40 + rng.bounded(180)));
    QImage small = field.scaled(size / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        QPainter p(&small);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const int w = small.width(), h = small.height();
        for (int k = 0; k < 60; ++k) {
            const QColor c(rng.bounded(256), rng.bounded(256), rng.bounded(256), 90 + rng.bounded(166));
            p.setBrush(c);
            const QRect r(rng.bounded(w) - w / 8, rng.bounded(h) - h / 8, 8 + rng.bounded(w / 3), 8 + rng.bounded(h / 3));
            if (k % 3)
                p.drawEllipse(r);
            else
                p.drawRect(r);
        }
        // Fine detail: twigs and grass, thin lines of a pixel or two.
        for (int k = 0; k < 1500; ++k) {
            p.setPen(QPen(QColor(rng.bounded(256), rng.bounded(256), rng.bounded(256), 120), 1 + rng.bounded(2)));
            const QPoint a(rng.bounded(w), rng.bounded(h));
            p.drawLine(a, a + QPoint(rng.bounded(60) - 30, rng.bounded(60) - 30));
        }
    }
    QImage img = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const quint32 r = rng.next();
            // Luminance noise with a little colour: sums of small uniforms, roughly Gaussian.
            const int n = int(r & 15) + int((r >> 4) & 15) - 15;
            const int cr = int((r >> 8) & 7) - 3, cb = int((r >> 11) & 7) - 3;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n + cr, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n + cb, 255));
        }
    }
    return img;
}

// Camera sizes from 12 to 24 megapixels; every fourth portrait as stored, every fifth
// stored landscape and turned upright by orientation 6.
QSize storedSize(int i)
{
    static const QSize sizes[] = {{4000, 3000}, {4608, 3456}, {5184, 3456}, {5472, 3648}, {6000, 4000}, {4032, 3024}};
    const QSize s = sizes[i % 6];
    return i % 4 == 3 ? s.transposed() : s;
}

bool makeFiles()
{
    QDir dir(benchDir());
    g_dir = dir.absolutePath() + QLatin1Char('/');
    if (dir.exists(QStringLiteral("complete")))
        return true;
    dir.mkpath(QStringLiteral("."));
    std::fprintf(stderr, "making %d photo-like JPEGs of 12 to 24 megapixels in %s...\n", kPage, qPrintable(g_dir));
    QElapsedTimer t;
    t.start();
    std::atomic<int> next{0};
    std::atomic<qint64> bytes{0};
    std::vector<std::thread> makers;
    for (unsigned k = 0; k < std::max(1u, std::thread::hardware_concurrency()); ++k) {
        makers.emplace_back([&] {
            for (int i = next++; i < kPage; i = next++) {
                QByteArray jpeg;
                QBuffer buffer(&jpeg);
                buffer.open(QIODevice::WriteOnly);
                photo(1000 + i, storedSize(i)).save(&buffer, "JPG", 88 + i % 8);
                if (i % 5 == 4)
                    jpeg = BenchPictures::withOrientation(jpeg, 6);
                QFile f(g_dir + fileName(i));
                if (f.open(QIODevice::WriteOnly))
                    f.write(jpeg);
                bytes += jpeg.size();
            }
        });
    }
    for (std::thread &m : makers)
        m.join();
    for (int i = kPage; i < kFiles; ++i) {
        QFile::remove(g_dir + fileName(i));
        if (::link(QFile::encodeName(g_dir + fileName(i % kPage)).constData(), QFile::encodeName(g_dir + fileName(i)).constData()) != 0)
            return false;
    }
    QFile done(dir.filePath(QStringLiteral("complete")));
    done.open(QIODevice::WriteOnly);
    std::fprintf(stderr, "...done in %.1f s, %.1f MB a file\n", t.elapsed() / 1000.0, bytes / 1e6 / kPage);
    return true;
}

struct JpegError
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Reads the file and decodes it at 1/8; false when libjpeg cannot.
bool decodeEighth(const QByteArray &path, std::vector<unsigned char> &data, std::vector<unsigned char> &row)
{
    FILE *f = std::fopen(path.constData(), "rb");
    if (!f)
        return false;
    std::fseek(f, 0, SEEK_END);
    data.resize(size_t(std::ftell(f)));
    std::fseek(f, 0, SEEK_SET);
    const bool read = std::fread(data.data(), 1, data.size(), f) == data.size();
    std::fclose(f);
    if (!read)
        return false;
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError *>(c->err)->jump, 1); };
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    row.resize(size_t(cinfo.output_width) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// The floor: the page's files decoded at 1/8, one thread a core, a shared queue.
double floorSeconds()
{
    std::vector<QByteArray> paths;
    for (int i = 0; i < kPage; ++i)
        paths.push_back(QFile::encodeName(g_dir + fileName(i)));
    QElapsedTimer t;
    t.start();
    std::atomic<int> next{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < std::max(1u, std::thread::hardware_concurrency()); ++k) {
        workers.emplace_back([&] {
            std::vector<unsigned char> data, row;
            for (int i = next++; i < kPage; i = next++)
                if (!decodeEighth(paths[size_t(i)], data, row))
                    ++failed;
        });
    }
    for (std::thread &w : workers)
        w.join();
    const double seconds = t.nsecsElapsed() / 1e9;
    if (failed)
        std::fprintf(stderr, "libjpeg could not decode %d files\n", failed.load());
    return seconds;
}

struct Fill
{
    double seconds = 0;
    double longestFreezeMs = 0;
};

// Opens the folder on a 216-thumbnail page and waits for its last thumbnail, timing the
// window's event loop all along.
Fill fillFirstPage(const QString &cacheRoot)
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
    QCoreApplication::processEvents();
    QElapsedTimer t;
    qint64 lastTick = 0, longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = t.nsecsElapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    ticker.start();
    t.start();
    w.folders().mnuLaden_Click();
    // Each decoded picture posts an event, so waiting for events wakes as it arrives.
    while (w.pages().SeiteLaedt())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Fill fill;
    const qint64 end = t.nsecsElapsed();
    fill.seconds = end / 1e9;
    fill.longestFreezeMs = std::max(longest, end - lastTick) / 1e6;
    int shown = 0;
    for (int i = 0; i < kPage; ++i)
        shown += w.pages().cell(i)->isVisible() ? 1 : 0;
    if (w.pages().BilderAufSeite() != kPage || w.folders().File1().size() != kFiles || shown != kPage)
        std::fprintf(stderr, "unexpected page: %d a page, %d shown, %d files\n", w.pages().BilderAufSeite(), shown,
                     int(w.folders().File1().size()));
    return fill;
}

double convertSeconds()
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        return -1;
    QTemporaryDir out;
    QString list;
    for (int i = 0; i < kPage; ++i)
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
    return t.nsecsElapsed() / 1e9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!makeFiles())
        return 1;
    floorSeconds();  // the files into the system's cache, for both sides alike
    std::vector<double> floors, colds, warms, freezes;
    QTemporaryDir cache;
    for (int r = 0; r < kRounds; ++r) {
        floors.push_back(floorSeconds());
        const QString root = cache.path() + QStringLiteral("/thumbnails-%1").arg(r);
        const Fill cold = fillFirstPage(root);
        colds.push_back(cold.seconds);
        const Fill warm = fillFirstPage(root);
        warms.push_back(warm.seconds);
        freezes.push_back(std::max(cold.longestFreezeMs, warm.longestFreezeMs));
        std::printf("round %d: floor %.3f s, cold %.3f s (%.2fx), warm %.3f s, longest freeze %.0f ms\n", r + 1,
                    floors.back(), colds.back(), colds.back() / floors.back(), warms.back(), freezes.back());
        std::fflush(stdout);
    }
    const double floor = median(floors), cold = median(colds);
    std::printf("floor (libjpeg 1/8 decode, %u threads)  %.3f s\n", std::max(1u, std::thread::hardware_concurrency()), floor);
    std::printf("first page cold                        %.3f s\n", cold);
    std::printf("ratio_to_floor %.2f (goal <= 1.1)\n", cold / floor);
    std::printf("first page warm                        %.3f s (goal < 0.1 s)\n", median(warms));
    std::printf("longest freeze                         %.0f ms (goal < 100 ms)\n",
                *std::max_element(freezes.begin(), freezes.end()));
    if (argc > 1 && QByteArray(argv[1]) == "convert")
        std::printf("convert -thumbnail, %d processes       %.3f s\n", QThread::idealThreadCount(), convertSeconds());
    return 0;
}
