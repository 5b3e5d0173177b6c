// The HTML picture page of a folder of 1,000 12-megapixel JPEGs (every other one a phone
// picture stored sideways with its EXIF orientation), offscreen, as a timed command: from
// opening the window to the page shown with every picture in view drawn. It prints that
// time, the longest the window went without answering (a 10-ms timer's largest gap) and
// the process's peak resident memory during the run. Goals: under 2 s and 200 MB.
// Eight distinct pictures are made once and linked to 1,000 names;
// GLASSFOLD_PAGE_BENCH_DIR chooses the folder. Run: build/bin/glassfold_page_bench [width]
// [scroll]; with "scroll" it then pages down to the end, each screen drawn, and prints the
// peak again (the decoded pictures keep to their budget).
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchPictures.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmBilderWebsite.h"
#include "platform/SettingsStore.h"
#include "fakes/MemorySettingsStore.h"

namespace {

constexpr int kFiles = 1000;
constexpr int kDistinct = 8;

QString benchDir()
{
    const QString dir = qEnvironmentVariable("GLASSFOLD_PAGE_BENCH_DIR");
    return dir.isEmpty() ? QString(QDir::tempPath() + QStringLiteral("/glassfold-page-bench-12mp/")) : QString(dir + u'/');
}

QString fileName(int i)
{
    return QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
}

bool makeFiles(const QString &folder)
{
    QDir dir(folder);
    if (dir.exists(QStringLiteral("complete")))
        return true;
    dir.mkpath(QStringLiteral("."));
    std::fprintf(stderr, "making %d 12-megapixel JPEGs in %s...\n", kFiles, qPrintable(folder));
    std::vector<std::thread> makers;
    for (int k = 0; k < kDistinct; ++k) {
        makers.emplace_back([k, folder] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            BenchPictures::photo(12345 + k * 977).save(&buffer, "JPG", 90);
            QFile f(folder + fileName(k));
            if (f.open(QIODevice::WriteOnly))
                f.write(k % 2 ? BenchPictures::withOrientation(bytes, 6) : bytes);
        });
    }
    for (std::thread &m : makers)
        m.join();
    for (int i = kDistinct; i < kFiles; ++i) {
        QFile::remove(folder + fileName(i));
        if (::link(QFile::encodeName(folder + fileName(i % kDistinct)).constData(),
                   QFile::encodeName(folder + fileName(i)).constData())
            != 0)
            return false;
    }
    QFile done(dir.filePath(QStringLiteral("complete")));
    return done.open(QIODevice::WriteOnly);
}

// VmHWM of this process, in MB; writing 5 to clear_refs starts it anew from the current size.
double peakMb()
{
    return BenchPictures::statusMb("VmHWM:");
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int width = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const QString folder = benchDir();
    if (!makeFiles(folder))
        return 1;
    MemorySettingsStore::clearAll();
    MemorySettingsStore settings(QStringLiteral("Glassfold"));
    settings.setValue(QStringLiteral("BildVorgabe"), QString::number(width));
    GlassfoldState state;
    state.AktuellerPfad = folder;
    resetPeak();
    const double before = peakMb();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longestGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    ticker.start(10);
    frmBilderWebsite w(state, settings);
    w.resize(1200, 900);
    w.show();
    w.activateWindow();  // the activation builds the page
    while (w.picturesDecoded() == 0 || w.picturesPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    const double seconds = clock.nsecsElapsed() / 1e9;
    longestGap = std::max(longestGap, clock.elapsed() - lastTick);
    std::printf("%d pictures at width %d: page shown with the %d pictures in view in %.2f s; "
                "longest without an answer %lld ms; peak resident %.0f MB (%.0f MB before opening); "
                "decoded pictures take %.1f MB\n",
                kFiles, width, w.picturesDecoded(), seconds, static_cast<long long>(longestGap), peakMb(), before,
                w.pictureBytes() / 1e6);
    if (argc > 2 && QByteArray(argv[2]) == "scroll") {
        auto *view = w.findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"));
        QScrollBar *bar = view->verticalScrollBar();
        QElapsedTimer scrolling;
        scrolling.start();
        int screens = 0;
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
            ++screens;
            view->viewport()->repaint();  // asks for the pictures now in view
            while (w.picturesPending())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        std::printf("paged down %d screens in %.1f s, %d pictures decoded: peak resident %.0f MB; "
                    "decoded pictures take %.1f MB\n",
                    screens, scrolling.nsecsElapsed() / 1e9, w.picturesDecoded(), peakMb(), w.pictureBytes() / 1e6);
    }
    return 0;
}
