// Run: QT_QPA_PLATFORM=offscreen build/bin/raderuzado_ui_bench
// At 1,000 / 10,000 / 50,000 / 200,000 entries: the start to a filled picture list (goal at
// 200,000: 0.6 s), beside the fastest read of the same file into the same rows as the floor,
// measured in the same run (ratio_to_floor; the label names the read); the list model filled
// and read back; the end that writes the list. The folders are made under /tmp.
// --make=DIR --entries=N makes a kept folder for bench/raderuzado_app/large-list.sh.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchCollection.h"
#include "collection/ListFileCodec.h"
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

// By entries: each read's ms, from its last (its printed) run.
QMap<int, QMap<std::string, double>> g_reads;

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Times read() over the benchmark's loop; the fastest read of each size is the floor of
// the start. A read that does not give every row is no floor.
template<typename Read>
void timeRead(benchmark::State &state, const char *name, const Read &read)
{
    const int entries = int(state.range(0));
    if (read() != size_t(entries)) {
        state.SkipWithError("not every row read");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(read());
    g_reads[entries][name] = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations());
}

// The entries as PictureListReader::read takes them: each field its own string, equal ones
// shared through a hash, on one thread. The window reads rows.
void BM_ReadListFile(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    timeRead(state, "entries", [&] {
        return size_t(PictureListFile::readListFile(c.pictures.ini, c.pictures.folder).list.entries.size());
    });
}
BENCHMARK(BM_ReadListFile)->Apply(sizes);

// The read as the window does it: straight into the list's rows.
void BM_ReadListRows(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    timeRead(state, "rows", [&] {
        return PictureListFile::readListFile(c.pictures.ini, c.pictures.folder, PictureListFile::Shape::Rows).list.rows.size();
    });
}
BENCHMARK(BM_ReadListRows)->Apply(sizes);

// The same without the test for each picture in the folder (every picture is there, so
// the rows are the same).
void BM_ReadListRowsWithoutFolder(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    timeRead(state, "rows without folder", [&] {
        return PictureListFile::readListFile(c.pictures.ini, {}, PictureListFile::Shape::Rows).list.rows.size();
    });
}
BENCHMARK(BM_ReadListRowsWithoutFolder)->Apply(sizes);

// The plainest read into the same rows: the whole file at once, split into lines and
// fields on one thread; no folder test, no limits, no check of the keys.
std::vector<ListRow> plainRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const ListFileCodec::Body body = ListFileCodec::body(bytes);
    const QList<QByteArrayView> lines = ListFileCodec::splitLines(body.bytes);
    std::vector<ListRow> rows;
    rows.reserve(size_t(qMax<qsizetype>(lines.size() - 3, 0)));
    constexpr int kX = static_cast<int>(PictureEntry::Column::X);
    for (qsizetype i = 3; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QString text = ListFileCodec::decode(lines[i], body.encoding);
        const qsizetype tab = text.indexOf(u'\t');
        ListRow row;
        row.key = tab < 0 ? text : text.first(tab);
        row.texts = RowTexts::split(tab < 0 ? QStringView() : QStringView(text).sliced(tab + 1), u'\t', PictureEntry::ColumnCount);
        row.checked = row.texts.view(kX) == u"1";
        if (!row.checked && row.texts.view(kX) != u"0")
            row.texts.set(kX, u"0");
        rows.push_back(std::move(row));
    }
    return rows;
}

void BM_ReadPlainRows(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    // The same rows as the window's read, or it is no floor.
    const std::vector<ListRow> window =
        PictureListFile::readListFile(c.pictures.ini, c.pictures.folder, PictureListFile::Shape::Rows).list.rows;
    const std::vector<ListRow> plain = plainRows(c.pictures.ini);
    const bool same = std::equal(window.cbegin(), window.cend(), plain.cbegin(), plain.cend(), [](const ListRow &a, const ListRow &b) {
        return a.key == b.key && a.texts == b.texts && a.checked == b.checked;
    });
    if (!same) {
        state.SkipWithError("not the window's rows");
        return;
    }
    timeRead(state, "plain rows", [&] { return plainRows(c.pictures.ini).size(); });
}
BENCHMARK(BM_ReadPlainRows)->Apply(sizes);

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
    const QMap<std::string, double> reads = g_reads.value(entries);
    if (!reads.isEmpty()) {
        const auto fastest = std::min_element(reads.keyValueBegin(), reads.keyValueEnd(),
                                              [](const auto &a, const auto &b) { return a.second < b.second; });
        state.counters["floor_ms"] = fastest->second;
        state.counters["ratio_to_floor"] = ms / fastest->second;
        state.SetLabel("floor: " + fastest->first);
    }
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
