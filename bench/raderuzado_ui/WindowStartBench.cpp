// Run: QT_QPA_PLATFORM=offscreen build/bin/raderuzado_ui_bench
// At 1,000 / 10,000 / 50,000 / 200,000 entries: the start to a filled picture list (goal at
// 200,000: 0.6 s), beside the file's own read as the floor in the same run; the list model
// filled and read back; the end that writes the list. The folders are made under /tmp.
// --make=DIR --entries=N makes a kept folder for bench/raderuzado_app/large-list.sh.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "BenchCollection.h"
#include "collection/PictureListFile.h"
#include "platform/SettingsStore.h"
#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSingleInstance.h"

namespace {

struct Collection
{
    BenchCollection pictures;
    QString settings;
    PictureList list;

    explicit Collection(int entries) : pictures(entries)
    {
        settings = pictures.dir.path() + QStringLiteral("/Raderuzado.ini");
        list = PictureListFile::readListFile(pictures.ini, {}).list;
        IniSettingsStore store(QStringLiteral("Raderuzado"), settings);
        store.setValue(QStringLiteral("FirstStart"), QStringLiteral("True"));
        store.setValue(QStringLiteral("PfadBildOrdner"), pictures.folder);
        store.sync();
    }
};

Collection &collection(int entries)
{
    // One size in memory at a time.
    static std::shared_ptr<Collection> made;
    static int madeEntries = 0;
    if (!made || madeEntries != entries) {
        made.reset();
        std::fprintf(stderr, "Making %d pictures and their list...\n", entries);
        made = std::make_shared<Collection>(entries);
        madeEntries = entries;
    }
    return *made;
}

QMap<int, double> g_floorMs;

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The floor: the file read into its entries, nothing else.
void BM_ReadListFile(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureListFile::readListFile(c.pictures.ini, c.pictures.folder));
    g_floorMs[int(state.range(0))] = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations());
}
BENCHMARK(BM_ReadListFile)->Apply(sizes);

// The read as the window does it: straight into the list's rows.
void BM_ReadListRows(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureListFile::readListFile(c.pictures.ini, c.pictures.folder, PictureListFile::Shape::Rows));
}
BENCHMARK(BM_ReadListRows)->Apply(sizes);

// The same without the test for each picture in the folder.
void BM_ReadListRowsWithoutFolder(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureListFile::readListFile(c.pictures.ini, {}, PictureListFile::Shape::Rows));
}
BENCHMARK(BM_ReadListRowsWithoutFolder)->Apply(sizes);

void BM_FillListModel(benchmark::State &state)
{
    const Collection &c = collection(int(state.range(0)));
    PictureListView view(QStringLiteral("Wallpaper"));
    for (auto _ : state)
        view.setEntries(c.list.entries);
}
BENCHMARK(BM_FillListModel)->Apply(sizes);

void BM_ReadListModelBack(benchmark::State &state)
{
    PictureListView view(QStringLiteral("Wallpaper"));
    view.setEntries(collection(int(state.range(0))).list.entries);
    for (auto _ : state)
        benchmark::DoNotOptimize(view.entries());
}
BENCHMARK(BM_ReadListModelBack)->Apply(sizes);

// The list as the end writes it: from the window's rows into a new file, atomically.
void BM_WriteListRows(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    PictureList list = PictureListFile::readListFile(c.pictures.ini, {}, PictureListFile::Shape::Rows).list;
    const QString target = c.pictures.dir.path() + QStringLiteral("/written.ini");
    for (auto _ : state)
        if (!PictureListFile::lvw_WriteData(list, target).ok)
            state.SkipWithError("not written");
}
BENCHMARK(BM_WriteListRows)->Apply(sizes);

// Only the bytes of that file, for comparison.
void BM_EncodeListRows(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    PictureList list = PictureListFile::readListFile(c.pictures.ini, {}, PictureListFile::Shape::Rows).list;
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureListFile::encode(list));
}
BENCHMARK(BM_EncodeListRows)->Apply(sizes);

// Window made, settings and "Wallpaper.ini" read, the picture list filled and shown.
void BM_StartToFilledList(benchmark::State &state)
{
    const int entries = int(state.range(0));
    Collection &c = collection(entries);
    QElapsedTimer timer;
    qint64 ns = 0;
    for (auto _ : state) {
        timer.start();
        RaderuzadoState s = RaderuzadoState::over(
            std::make_unique<IniSettingsStore>(QStringLiteral("Raderuzado"), c.settings),
            std::make_unique<FakeSingleInstance>(), std::make_unique<FakeShell>(),
            c.pictures.dir.path() + QStringLiteral("/program/"));
        frmWallpapers window(s);
        window.Form_Load();
        window.showWindow();
        QApplication::processEvents();
        ns += timer.nsecsElapsed();
        state.PauseTiming();
        if (window.findChild<PictureListView *>(QStringLiteral("lvwBilder"))->items().count() != entries)
            state.SkipWithError("the list is not complete");
        window.hide();
        state.ResumeTiming();
    }
    const double ms = double(ns) / 1e6 / double(state.iterations());
    state.counters["ms_to_window"] = ms;
    if (g_floorMs.contains(entries))
        state.counters["ratio_to_read"] = ms / g_floorMs[entries];
}
BENCHMARK(BM_StartToFilledList)->Apply(sizes)->Iterations(3);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1].startsWith(QStringLiteral("--make=")) && args[2].startsWith(QStringLiteral("--entries="))) {
        BenchCollection made(args[2].mid(10).toInt(), args[1].mid(7));
        return made.bytes > 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
