// Glassfold opening a folder of 100,000 JPEGs, offscreen, as a timed command: from the open
// command to the first page shown with all its thumbnails drawn (the thumbnails cached by
// a first opening), the longest the window's event loop went without answering (a 5-ms
// timer's largest gap, until the list's names are measured too) and the peak resident
// memory (VmHWM) of a fresh process that does only that. Beside it, in the same run, `ls | sort` of the same folder as a shell pipeline
// under the program's collation locale. Goals: ratio to `ls | sort` <= 2, memory <= 100 MB,
// longest freeze < 100 ms. 300 small distinct JPEGs are made once and hard-linked to the
// other names (mixed case, umlauts, digits); GLASSFOLD_BIGFOLDER_BENCH_DIR chooses the
// folder. Run: build/bin/glassfold_bigfolder_bench [pictures-per-page, default 12] [runs, default 3]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <unistd.h>

#include "BenchPictures.h"
#include "fakes/MemorySettingsStore.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/FileListRows.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "platform/SettingsStore.h"

namespace {

constexpr int kFiles = 100000;
constexpr int kDistinct = 300;

QString benchDir()
{
    const QString dir = qEnvironmentVariable("GLASSFOLD_BIGFOLDER_BENCH_DIR");
    return dir.isEmpty() ? QString(QDir::tempPath() + QStringLiteral("/glassfold-bigfolder-bench/")) : QString(dir + u'/');
}

QString pictureFolder()
{
    return benchDir() + QStringLiteral("pictures/");
}

QString cacheRoot()
{
    return benchDir() + QStringLiteral("cache/thumbnails");
}

// Names as cameras, phones and people give them: upper and lower case, umlauts, numbers
// with and without leading zeros.
QString fileName(int i)
{
    switch (i % 8) {
    case 0: return QStringLiteral("IMG_%1.JPG").arg(i, 6, 10, QLatin1Char('0'));
    case 1: return QStringLiteral("img_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
    case 2: return QStringLiteral("DSC%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
    case 3: return QStringLiteral("Urlaub Straße %1.jpg").arg(i);
    case 4: return QStringLiteral("Ärger am See %1.jpeg").arg(i);
    case 5: return QStringLiteral("öl-%1.jpg").arg(i);
    case 6: return QStringLiteral("PXL_20240%1.jpg").arg(i);
    default: return QStringLiteral("foto %1 (Kopie).JPG").arg(i);
    }
}

bool makeFiles()
{
    const QString folder = pictureFolder();
    QDir dir(benchDir());
    if (dir.exists(QStringLiteral("complete")))
        return true;
    dir.mkpath(QStringLiteral("pictures"));
    std::fprintf(stderr, "making %d JPEGs in %s...\n", kFiles, qPrintable(folder));
    for (int k = 0; k < kDistinct; ++k) {
        QImage img(320, 240, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(k * 7 % 360, 160, 200));
        QPainter p(&img);
        p.drawText(img.rect(), Qt::AlignCenter, QString::number(k));
        p.end();
        if (!img.save(folder + fileName(k), "JPG", 85))
            return false;
    }
    for (int i = kDistinct; i < kFiles; ++i) {
        const QByteArray to = QFile::encodeName(folder + fileName(i));
        ::unlink(to.constData());
        if (::link(QFile::encodeName(folder + fileName(i % kDistinct)).constData(), to.constData()) != 0)
            return false;
    }
    QFile done(dir.filePath(QStringLiteral("complete")));
    return done.open(QIODevice::WriteOnly);
}

// The measured part, in a process of its own: prints "seconds freeze-ms peak-MB files".
int openFolder(int perPage)
{
    MemorySettingsStore::clearAll();
    MemorySettingsStore settings(QStringLiteral("Glassfold"));
    settings.setValue(QStringLiteral("Bilderanzahl"), QString::number(perPage));
    GlassfoldState state;
    frmGlassfold1 w(state, settings);
    w.Form_Load({});
    w.pages().thumbnailCacheRoot = cacheRoot();
    const QString first = pictureFolder() + fileName(0);
    w.folders().openDialog = [first](const QString &) { return GlassfoldFolderCommands::OpenChoice{first, 1}; };
    w.show();
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    ticker.start(5);
    // The command runs from the event loop, as a menu click would run it.
    bool opened = false;
    QTimer::singleShot(0, &w, [&] {
        w.folders().mnuLaden_Click();
        opened = true;
    });
    while (!opened || w.pages().SeiteLaedt())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    w.repaint();  // the page with its thumbnails drawn
    const double seconds = clock.nsecsElapsed() / 1e9;
    // The list's names are measured off the window's thread after the page: their time
    // is not the page's, their memory and the window's answers while they run count.
    auto *list = w.findChild<QListWidget *>(QStringLiteral("filBilder"));
    const auto *rows = list ? qobject_cast<FileListRows *>(list->itemDelegate()) : nullptr;
    while (rows && !rows->measured())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
    longestGap = std::max(longestGap, clock.elapsed() - lastTick);
    std::printf("%.4f %lld %.1f %d %d %.4f\n", seconds, static_cast<long long>(longestGap), BenchPictures::statusMb("VmHWM:"),
                int(w.folders().File1().size()), w.pages().BilderAufSeite(), clock.nsecsElapsed() / 1e9);
    return 0;
}

// `ls | sort` of the folder, seconds.
double lsSort(const QString &locale)
{
    QProcess sh;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    sh.setProcessEnvironment(env);
    sh.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ls \"$1\" | sort"), QStringLiteral("sh"), pictureFolder()});
    sh.waitForFinished(-1);
    return t.nsecsElapsed() / 1e9;
}

struct Opening
{
    double seconds = 0;
    long long freezeMs = 0;
    double peakMb = 0;
    int files = 0;
    int onPage = 0;
    double measured = 0;
};

Opening runChild(const QString &self, int perPage)
{
    QProcess child;
    child.start(self, {QStringLiteral("--child"), QString::number(perPage)});
    child.waitForFinished(-1);
    Opening o;
    const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
    if (f.size() == 6) {
        o.seconds = f[0].toDouble();
        o.freezeMs = f[1].toLongLong();
        o.peakMb = f[2].toDouble();
        o.files = f[3].toInt();
        o.onPage = f[4].toInt();
        o.measured = f[5].toDouble();
    } else {
        std::fprintf(stderr, "the measured process failed: %s\n", child.readAllStandardError().constData());
    }
    return o;
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && QByteArray(argv[1]) == "--child") {
        QApplication app(argc, argv);
        return openFolder(QByteArray(argv[2]).toInt());
    }
    QApplication app(argc, argv);
    const int perPage = argc > 1 ? QByteArray(argv[1]).toInt() : 12;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    if (!makeFiles())
        return 1;
    // QApplication took its collation from the environment, as the program does.
    const QString locale = QString::fromLocal8Bit(std::setlocale(LC_COLLATE, nullptr));
    const QString self = QCoreApplication::applicationFilePath();
    runChild(self, perPage);  // fills the thumbnail cache
    std::printf("%d files, %d pictures a page, LC_ALL=%s\n", kFiles, perPage, qPrintable(locale));
    for (int r = 0; r < runs; ++r) {
        const double floor = lsSort(locale);
        const Opening o = runChild(self, perPage);
        std::printf("run %d: first page %.3f s (%d files, %d shown); ls | sort %.3f s; ratio_to_floor %.2f (goal <= 2); "
                    "peak %.0f MB (goal <= 100); longest freeze %lld ms (goal < 100); list measured after %.2f s\n",
                    r + 1, o.seconds, o.files, o.onPage, floor, o.seconds / floor, o.peakMb, o.freezeMs, o.measured);
    }
    return 0;
}
