// Run: QT_QPA_PLATFORM=offscreen build/bin/raderuzado_repair_bench
// The table repair over 1,000 / 10,000 / 50,000 entries whose pictures have their ExifTool
// text files: the core function alone (the floor) against the repair in the window with
// its progress. Counters: ratio_to_floor (window time / core time of the same size) and
// longest_stall_ms (the longest gap of a 5 ms heartbeat timer while the window repairs).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "MadeOnce.h"
#include "WidgetBenchMain.h"
#include "collection/PictureListFile.h"
#include "common/ui/DialogSeam.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/TableRepair.h"
#include "raderuzado/ui/ImportCommands.h"
#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSingleInstance.h"

namespace {

// A picture folder with text files, its list file and settings. The list also stays in memory: the
// core benchmark works on a copy of it, while the window reads the file.
struct Collection
{
    QTemporaryDir dir;
    QString folder;
    QString settings;
    PictureList list;

    explicit Collection(int count)
    {
        folder = dir.path() + QStringLiteral("/pictures/");
        QDir().mkpath(folder);
        settings = dir.path() + QStringLiteral("/Raderuzado.ini");
        list.loadedCompletely = true;
        list.AktuelleBildNr = 1;
        // The final size is known, so the list does not move its entries while it grows.
        list.entries.reserve(count);
        for (int i = 0; i < count; ++i) {
            PictureEntry e;
            e.Wallpaper = QStringLiteral("IMG_%1 Übersicht.jpg").arg(i, 6, 10, QLatin1Char('0'));
            e.checked = true;
            // Odd numbers get a web address and even ones an empty string, so the repair meets
            // both kinds of entry.
            e.Internet = i % 2 ? QStringLiteral("https://www.flickr.com/photos/%1").arg(i) : QString();
            list.entries.append(e);
            // Four bytes are enough for a file that exists; it is no picture that could be
            // decoded.
            QFile picture(folder + e.Wallpaper);
            if (picture.open(QIODevice::WriteOnly))
                picture.write("jpeg");
            // Same base name as the picture, with .txt in place of .jpg, so the reader finds a
            // report and has no need to make one.
            QFile text(folder + QStringLiteral("IMG_%1 Übersicht.txt").arg(i, 6, 10, QLatin1Char('0')));
            // The month goes through 1 to 12 and stays two digits wide: entry 0 gets 2019:01:12,
            // entry 11 gets 2019:12:12 and entry 12 starts at 01 again. The umlauts in the German
            // tag names are written as UTF-8.
            if (text.open(QIODevice::WriteOnly))
                text.write(QStringLiteral("---- ExifTool ----\r\nExifTool-Version                : 12.57\r\n"
                                          "---- IFD0 ----\r\nGerätehersteller                : Canon\r\n"
                                          "---- ExifIFD ----\r\nErstellungsdatum/-uhrzeit       : 2019:%1:12 "
                                          "10:11:12+02:00\r\n")
                               .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                               .toUtf8());
        }
        PictureListFile::lvw_WriteData(list, folder + PictureListFile::FileName);
        IniSettingsStore store(QStringLiteral("Raderuzado"), settings);
        store.setValue(QStringLiteral("FirstStart"), QStringLiteral("True"));
        store.setValue(QStringLiteral("PfadBildOrdner"), folder);
        // The settings have to be in the file before a window opens its own store on it.
        store.sync();
    }
};

Collection &collection(int count)
{
    return madeOnce<Collection>(count);
}

// Seconds of the floor by size, for the benchmark measured against it.
std::map<int, double> coreSeconds;

// The floor: the core function over the entries, reading every text file.
void BM_RepairCore(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    const std::unique_ptr<ProcessRunner> runner = ProcessRunner::create();
    double seconds = 0;
    for (auto _ : state) {
        // The repair changes the list it is given, so it gets a copy and c.list stays unrepaired.
        // The entries are shared until the first change, which puts the real copying inside the
        // timed part.
        QList<PictureEntry> entries = c.list.entries;
        QElapsedTimer t;
        t.start();
        const TableRepair::Report r =
            TableRepair::TabelleFixen(entries, c.folder, TableRepair::exifToolReader(*runner), {}, false);
        seconds = t.nsecsElapsed() / 1e9;
        // Anything but 0 means that dates were missed. The time would then stand for less work
        // than the window does and be no floor.
        if (r.dates != 0)
            state.SkipWithError("dates were not read from the text files");
    }
    // Kept by entry count for BM_RepairWindow, which divides its own time by it.
    coreSeconds[int(state.range(0))] = seconds;
}
// Registered before the window benchmark, which depends on the value stored here.
BENCHMARK(BM_RepairCore)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same repair in the window: progress, selection and scrolling, events running.
void BM_RepairWindow(benchmark::State &state)
{
    // The same collection size as the core run, so that the two times can be compared.
    Collection &c = collection(int(state.range(0)));
    qint64 longest = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const DialogSeam seam;
        // Settings come from the prepared ini file, while the shell and the single-instance check
        // are fakes, so the run does not touch the desktop.
        RaderuzadoState s = RaderuzadoState::over(
            std::make_unique<IniSettingsStore>(QStringLiteral("Raderuzado"), c.settings),
            std::make_unique<FakeSingleInstance>(), std::make_unique<FakeShell>(),
            c.dir.path() + QStringLiteral("/program/"));
        frmWallpapers window(s);
        window.Form_Load();
        window.showWindow();
        // Showing the window leaves events behind; they are handled here, before the clocks start.
        QApplication::processEvents();
        QElapsedTimer beat;
        QTimer heartbeat;
        heartbeat.setInterval(5);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            // A beat can only come when the event loop gets its turn, so a long stretch of work
            // without events shows up as a long gap. After 5, 5 and 60 ms, longest is 60.
            longest = std::max(longest, beat.restart());
        });
        state.ResumeTiming();

        QElapsedTimer t;
        t.start();
        // Has to run before the heartbeat starts, since the first beat already calls restart() on
        // it.
        beat.start();
        heartbeat.start();
        window.importer().TabelleFixen();
        // The time from the last beat to the return of the repair is a gap too. If no beat came
        // through at all, this is the whole duration.
        longest = std::max(longest, beat.elapsed());
        heartbeat.stop();
        seconds = t.nsecsElapsed() / 1e9;

        state.PauseTiming();
        // Outside both clocks: seconds is already taken and the benchmark's timing is paused.
        window.hide();
        state.ResumeTiming();
    }
    state.counters["longest_stall_ms"] = double(longest);
    // A core time of 2 s and a window time of 3 s give a ratio of 1.5, the cost of progress and
    // events. Without a core run the lookup gives 0 and no ratio is reported.
    const double floor = coreSeconds[int(state.range(0))];
    if (floor > 0)
        state.counters["ratio_to_floor"] = seconds / floor;
}
BENCHMARK(BM_RepairWindow)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
