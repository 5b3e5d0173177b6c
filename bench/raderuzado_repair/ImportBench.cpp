// Run: QT_QPA_PLATFORM=offscreen build/bin/raderuzado_import_bench
// "&laden bzw. aktualisieren..." with 5,000 new pictures beside a list of 1,000 / 10,000 /
// 50,000 entries whose pictures are in the folder too. Floor: a plain listing of the folder
// (names only) in the same run. Counters: longest_stall_ms (the longest gap of a 5 ms
// heartbeat timer from the dialog's OK to the count message), ratio_to_floor.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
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
#include "controls/CommandButton.h"
#include "platform/SettingsStore.h"
#include "raderuzado/ui/frmExtension.h"
#include "raderuzado/ui/ImportCommands.h"
#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSingleInstance.h"

namespace {

// The number of new pictures is the same for each list size; only the step between their numbers
// changes, count / kNew + 1. With 50,000 listed entries it is 11, so they run from 0 to 54,989.
constexpr int kNew = 5000;

// A picture folder, its list file and the settings that point to it. The list's bytes are kept in
// memory so that a pass can start again from the list without the new pictures.
struct Collection
{
    QTemporaryDir dir;
    QString folder;
    QString settings;
    QByteArray listFile;

    explicit Collection(int count)
    {
        folder = dir.path() + QStringLiteral("/pictures/");
        QDir().mkpath(folder);
        settings = dir.path() + QStringLiteral("/Raderuzado.ini");
        PictureList list;
        list.loadedCompletely = true;
        list.AktuelleBildNr = 1;
        for (int i = 0; i < count; ++i) {
            PictureEntry e;
            e.Wallpaper = QStringLiteral("IMG_%1 Übersicht.jpg").arg(i, 6, 10, QLatin1Char('0'));
            e.checked = true;
            list.entries.append(e);
            // Opening for writing creates an empty file, and the temporary QFile closes it at the
            // end of the statement. The import is measured on names, without picture data.
            QFile(folder + e.Wallpaper).open(QIODevice::WriteOnly);
        }
        // The new pictures fall between the listed ones.
        for (int i = 0; i < kNew; ++i)
            QFile(folder + QStringLiteral("IMG_%1 neu.jpg").arg(i * (count / kNew + 1), 6, 10, QLatin1Char('0')))
                .open(QIODevice::WriteOnly);
        PictureListFile::lvw_WriteData(list, folder + PictureListFile::FileName);
        // Read back after writing, so restoreList() can put down exactly these bytes without
        // encoding the list again.
        QFile f(folder + PictureListFile::FileName);
        f.open(QIODevice::ReadOnly);
        listFile = f.readAll();
        IniSettingsStore store(QStringLiteral("Raderuzado"), settings);
        store.setValue(QStringLiteral("FirstStart"), QStringLiteral("True"));
        store.setValue(QStringLiteral("PfadBildOrdner"), folder);
        store.setValue(QStringLiteral("Extensions0"), QStringLiteral("1"));
        // Written out now, because the window opens the same ini file through a store of its own.
        store.sync();
    }
    void restoreList() const
    {
        QFile f(folder + PictureListFile::FileName);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(listFile);
    }
};

Collection &collection(int count)
{
    return madeOnce<Collection>(count);
}

// Seconds of the floor by size, for the benchmark measured against it.
std::map<int, double> floorSeconds;

void BM_ListFolderFloor(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        QStringList names;
        // The name filter leaves the list file out. With 1,000 listed entries the floor covers
        // 6,000 names, the new pictures included.
        QDirIterator it(c.folder, {QStringLiteral("*.jpg")}, QDir::Files);
        while (it.hasNext())
            names.append(it.nextFileInfo().fileName());
        benchmark::DoNotOptimize(names);
        seconds = t.nsecsElapsed() / 1e9;
    }
    floorSeconds[int(state.range(0))] = seconds;
}
BENCHMARK(BM_ListFolderFloor)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Runs the import as a user would, with the dialog confirmed by the heartbeat timer. The list is
// restored before the window loads it; otherwise a second pass would find nothing new.
void BM_ImportWindow(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    qint64 longest = 0;
    double seconds = 0;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.restoreList();
        const DialogSeam seam;
        RaderuzadoState s = RaderuzadoState::over(
            std::make_unique<IniSettingsStore>(QStringLiteral("Raderuzado"), c.settings),
            std::make_unique<FakeSingleInstance>(), std::make_unique<FakeShell>(),
            c.dir.path() + QStringLiteral("/program/"));
        frmWallpapers window(s);
        window.Form_Load();
        window.showWindow();
        // Works off the events left from showing the window, so they do not count as part of the
        // import.
        QApplication::processEvents();
        const int before = window.findChild<PictureListView *>(QStringLiteral("lvwBilder"))->items().count();
        QElapsedTimer beat;
        bool measuring = false;
        QTimer heartbeat;
        heartbeat.setInterval(5);
        // The menu command below does not return while its modal dialog is open, but timers still
        // fire in the dialog's event loop. The first beat that finds the dialog starts the stall
        // measurement and clicks OK, so the time to open it is no stall.
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<frmExtension *>(QApplication::activeModalWidget())) {
                measuring = true;
                beat.start();
                d->cmdOK->click();
                return;
            }
            // restart() gives the milliseconds since the last beat and begins the next gap. Beats
            // at 0, 5 and 45 ms give gaps of 5 and 40, so longest becomes 40.
            if (measuring)
                longest = std::max(longest, beat.restart());
        });
        heartbeat.start();
        state.ResumeTiming();

        QElapsedTimer t;
        t.start();
        window.importer().mnuAutoImport_Click();
        // Counts the stretch after the last beat, which no further beat would report. The test
        // matters: without a dialog, beat was never started and has no valid time.
        if (measuring)
            longest = std::max(longest, beat.elapsed());
        heartbeat.stop();
        // Taken before the window is hidden and destroyed, so the ratio leaves that work out.
        seconds = t.nsecsElapsed() / 1e9;

        state.PauseTiming();
        // The difference to the count before the import; it should match kNew when each new
        // picture was taken in.
        added = window.findChild<PictureListView *>(QStringLiteral("lvwBilder"))->items().count() - before;
        window.hide();
        state.ResumeTiming();
    }
    // Leaves the folder's list as the constructor wrote it for a later run of the same size.
    c.restoreList();
    state.counters["added"] = added;
    state.counters["longest_stall_ms"] = double(longest);
    // 0 when the floor of this size was not measured; the counter is then omitted.
    const double floor = floorSeconds[int(state.range(0))];
    if (floor > 0)
        state.counters["ratio_to_floor"] = seconds / floor;
}
BENCHMARK(BM_ImportWindow)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
