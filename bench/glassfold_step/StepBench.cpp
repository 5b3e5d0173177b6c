// Next picture at a human pace, as a timed command: Glassfold's full-screen view and its
// single-picture view step through 101 photographs of 12 to 24 megapixels (noisy, blurred,
// of different sizes, every fourth stored sideways with EXIF orientation 6), one step every
// 0.5 s. For each view it prints the median and the longest time from the key to the new
// picture painted, the longest the window went without answering (a 5-ms timer's largest
// gap) and the peak resident memory; beside them one-thread full decodes of the same files
// and feh stepping through them full screen (feh --on-last-slide quit -D 0.01 -F: its total time,
// less the 0.01-s slide delays, over 101), with ratio = Glassfold's median step / feh's step
// (goal <= 0.15). The photographs are made once in a temporary folder
// (GLASSFOLD_STEP_BENCH_DIR chooses another). Run under an X display for both sides, e.g.
//   xvfb-run -s '-screen 0 1920x1080x24' build/bin/glassfold_step_bench [steps]
// Without a display it runs offscreen and leaves feh out.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "BenchPictures.h"
#include "fakes/MemorySettingsStore.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/frmGlassfoldVollbild.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int kFiles = 101;

QString benchDir()
{
    const QString dir = qEnvironmentVariable("GLASSFOLD_STEP_BENCH_DIR");
    return dir.isEmpty() ? QString(QDir::tempPath() + QStringLiteral("/glassfold-step-bench/")) : QString(dir + u'/');
}

QString fileName(int i)
{
    return QStringLiteral("DSC_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
}

// 12 to 24 megapixels, 4:3 and 3:2.
QSize sizeOf(int i)
{
    const int w = 4000 + (i * 397) % 2001;
    return i % 3 ? QSize(w, w * 2 / 3) : QSize(w, w * 3 / 4);
}

// Blurred colour blobs over a gradient with fine grain: about what a camera's JPEG costs
// the decoder, 0.4 to 0.45 bytes a pixel.
QImage photo(int seed, QSize size)
{
    QRandomGenerator rng(quint32(seed) * 7919u + 17u);
    QImage coarse(std::max(2, size.width() / 48), std::max(2, size.height() / 48), QImage::Format_RGB32);
    for (int y = 0; y < coarse.height(); ++y)
        for (int x = 0; x < coarse.width(); ++x)
            coarse.setPixel(x, y, qRgb(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256))));
    QImage img = coarse.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = int(rng.bounded(28)) - 14;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return img;
}

bool makeFiles(const QString &folder)
{
    QDir dir(folder);
    if (dir.exists(QStringLiteral("complete")))
        return true;
    dir.mkpath(QStringLiteral("."));
    std::fprintf(stderr, "making %d photographs of 12-24 megapixels in %s...\n", kFiles, qPrintable(folder));
    std::atomic<int> next{0};
    std::vector<std::thread> makers;
    for (unsigned k = 0; k < std::max(2u, std::thread::hardware_concurrency()); ++k) {
        makers.emplace_back([&] {
            for (int i = next++; i < kFiles; i = next++) {
                const bool sideways = i % 4 == 1;
                const QSize upright = sizeOf(i);
                QImage stored = photo(i, sideways ? upright.transposed() : upright);
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                stored.save(&buffer, "JPG", 92);
                QFile f(folder + fileName(i));
                if (f.open(QIODevice::WriteOnly))
                    f.write(sideways ? BenchPictures::withOrientation(bytes, 6) : bytes);
            }
        });
    }
    for (std::thread &m : makers)
        m.join();
    QFile done(dir.filePath(QStringLiteral("complete")));
    return done.open(QIODevice::WriteOnly);
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times the paint of a picture label: the label's own paint runs inside the filter, so the
// time taken after it includes any scaling the label does.
class PaintWatch : public QObject
{
public:
    std::function<void(QLabel *)> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->event(event);
        if (painted)
            painted(static_cast<QLabel *>(watched));
        return true;
    }
};

struct Result
{
    std::vector<double> steps;  // ms
    qint64 longestGap = 0;
    double peak = 0;
    double before = 0;  // resident when the stepping began
};

// Steps `steps` times, one every 0.5 s (or when the last step's picture is painted, if
// later): `step` sends the key, `shown(label)` says whether a painted label shows the new
// picture.
Result stepThrough(int steps, const std::function<void()> &step, const std::function<bool(QLabel *)> &isNew,
                   PaintWatch &watch)
{
    Result r;
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        r.longestGap = std::max(r.longestGap, now - lastTick);
        lastTick = now;
    });
    bool waiting = false;
    qint64 pressed = 0;
    watch.painted = [&](QLabel *label) {
        if (waiting && isNew(label)) {
            r.steps.push_back((clock.nsecsElapsed() - pressed) / 1e6);
            waiting = false;
        }
    };
    resetPeak();
    r.before = BenchPictures::statusMb("VmRSS:");
    ticker.start(5);
    lastTick = clock.elapsed();
    for (int i = 0; i < steps; ++i) {
        const qint64 due = qint64(i) * 500;
        while (clock.elapsed() < due || waiting)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        waiting = true;
        pressed = clock.nsecsElapsed();
        step();
    }
    QElapsedTimer deadline;
    deadline.start();
    while (waiting && deadline.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    r.longestGap = std::max(r.longestGap, clock.elapsed() - lastTick);
    r.peak = BenchPictures::statusMb("VmHWM:");
    watch.painted = nullptr;
    return r;
}

void print(const char *what, const Result &r, double feh)
{
    const double m = median(r.steps);
    const double worst = r.steps.empty() ? 0 : *std::max_element(r.steps.begin(), r.steps.end());
    std::printf("%-12s %zu steps: median %.1f ms, longest %.1f ms; longest without an answer %lld ms (goal < 100); "
                "peak resident %.0f MB (%.0f MB before stepping)",
                what, r.steps.size(), m, worst, static_cast<long long>(r.longestGap), r.peak, r.before);
    if (feh > 0)
        std::printf("; ratio_to_feh %.3f (goal <= 0.15)", m / feh);
    std::printf("\n");
}

Result fullScreen(const QString &folder, const QStringList &files, int steps)
{
    GlassfoldState state;
    state.AktuellerPfad = folder;
    state.AktuellerDateiname = files.first();
    frmGlassfoldVollbild w(state, files, false);
    w.Form_Load();
    PaintWatch watch;
    QList<QLabel *> layers;
    for (const char *name : {"Image1", "Image2", "Image3"}) {
        auto *l = w.findChild<QLabel *>(QLatin1String(name));
        l->installEventFilter(&watch);
        layers << l;
    }
    QElapsedTimer settle;  // the first neighbours decoded
    settle.start();
    while (settle.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    qint64 before = 0;
    return stepThrough(
        steps,
        [&] {
            before = layers[0]->pixmap().cacheKey();  // the three layers share one picture
            QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier));
        },
        [&](QLabel *l) { return l->isVisible() && !l->pixmap().isNull() && l->pixmap().cacheKey() != before; },
        watch);
}

Result singleView(const QString &folder, const QStringList &files, int steps)
{
    QTemporaryDir home;
    MemorySettingsStore::clearAll();
    MemorySettingsStore settings(QStringLiteral("Glassfold"));
    GlassfoldState state;
    state.ProgrammPfad = home.path() + QStringLiteral("/program/");
    frmGlassfold1 w(state, settings);
    w.Form_Load({});
    w.pages().thumbnailCacheRoot = home.path() + QStringLiteral("/thumbnails");
    w.show();
    const auto filled = [&] {
        while (w.pages().SeiteLaedt() || w.pages().EinzelbildLaedt())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    };
    w.folders().openDialog = [&](const QString &) { return GlassfoldFolderCommands::OpenChoice{folder + files.first(), 1}; };
    w.folders().mnuLaden_Click();
    filled();
    w.pages().mnuBilder_Click(1);
    filled();
    PaintWatch watch;
    QLabel *single = w.pages().cell(217);
    single->installEventFilter(&watch);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    qint64 before = 0;
    return stepThrough(
        steps,
        [&] {
            before = single->pixmap().cacheKey();
            QMetaObject::invokeMethod(&w.pages(), [&] { w.pages().mnuPfeilVor_Click(); }, Qt::QueuedConnection);
        },
        [&](QLabel *l) { return l->isVisible() && !w.pages().EinzelbildLaedt() && l->pixmap().cacheKey() != before; },
        watch);
}

// One-thread full decodes, upright as a viewer needs them: the median, ms.
double fullDecode(const QString &folder, const QStringList &files)
{
    std::vector<double> ms;
    for (const QString &f : files) {
        QElapsedTimer t;
        t.start();
        QImageReader reader(folder + f);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (!image.isNull())
            ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(ms);
}

// feh through the same files full screen: (total - the slide delays) / count, ms.
double fehStep(const QString &folder, const QStringList &files)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return 0;
    QStringList args{QStringLiteral("--on-last-slide"), QStringLiteral("quit"), QStringLiteral("-D"), QStringLiteral("0.01"), QStringLiteral("-F")};
    for (const QString &f : files)
        args << folder + f;
    QProcess feh;
    QElapsedTimer t;
    t.start();
    feh.start(QStringLiteral("feh"), args);
    if (!feh.waitForFinished(300000) || feh.exitCode() != 0)
        return 0;
    return (t.nsecsElapsed() / 1e6 - 10.0 * files.size()) / files.size();
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int steps = argc > 1 ? std::clamp(QString::fromLocal8Bit(argv[1]).toInt(), 1, kFiles - 1) : kFiles - 1;
    const QString folder = benchDir();
    if (!makeFiles(folder))
        return 1;
    QStringList files;
    for (int i = 0; i < kFiles; ++i)
        files << fileName(i);
    std::printf("%d photographs of 12-24 MP, screen %dx%d, %d steps a view, one every 0.5 s\n", kFiles,
                QApplication::primaryScreen()->size().width(), QApplication::primaryScreen()->size().height(), steps);
    const double feh = fehStep(folder, files);
    if (feh > 0)
        std::printf("feh -F:      %.1f ms a step\n", feh);
    else
        std::printf("feh:         not measured (no X display, or feh failed)\n");
    std::printf("full decode: %.1f ms a picture, one thread\n", fullDecode(folder, files));
    std::fflush(stdout);
    print("full screen", fullScreen(folder, files, steps), feh);
    std::fflush(stdout);
    print("single view", singleView(folder, files, steps), feh);
    return 0;
}
