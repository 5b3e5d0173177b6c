// Run: QT_QPA_PLATFORM=offscreen build/bin/raderuzado_ui_bench
// Targets: the list model filled from 50,000 entries and read back well inside the file's
// own read (0.3 s) and write (0.1 s) budgets; the start to a filled picture list under 1 s.
// The folder with the file and its 50,000 (empty) pictures is made once, under /tmp.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "collection/PictureListFile.h"
#include "platform/SettingsStore.h"
#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"

namespace {

constexpr int kEntries = 50000;

struct Collection
{
    QTemporaryDir dir;
    QString folder;
    QString settings;
    PictureList list;

    Collection()
    {
        folder = dir.path() + QStringLiteral("/pictures/");
        QDir().mkpath(folder);
        settings = dir.path() + QStringLiteral("/Raderuzado.ini");
        list.loadedCompletely = true;
        list.AktuelleBildNr = 1;
        list.entries.reserve(kEntries);
        for (int i = 0; i < kEntries; ++i) {
            PictureEntry e;
            e.Wallpaper = QStringLiteral("IMG_%1 Übersicht.jpg").arg(i, 6, 10, QLatin1Char('0'));
            e.Parameter = QStringLiteral("SM%1").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
            e.Info = QStringLiteral("Blick über die Brücke – Eintritt %1 €").arg(i % 100);
            e.checked = i % 3 != 0;
            e.geoLang = QStringLiteral("10.%1").arg(i % 9973);
            e.geoBreite = QStringLiteral("51.%1").arg(i % 9967);
            e.Ort = QStringLiteral("Köln");
            e.Datum = QStringLiteral("12.05.2019 09:05:00");
            e.Objektiv = QStringLiteral("EF 24-105mm f/4L IS USM");
            e.Kamera = QStringLiteral("Canon EOS 5D Mark III");
            e.GUID = QStringLiteral("{%1-0000-4000-8000-000000000000}").arg(i, 8, 16, QLatin1Char('0'));
            e.Jahr = QStringLiteral("2019");
            e.Monat = QStringLiteral("05");
            e.Tag = QStringLiteral("12");
            e.Uhrzeit = QStringLiteral("09:05:00");
            list.entries.append(e);
            QFile(folder + e.Wallpaper).open(QIODevice::WriteOnly);
        }
        PictureListFile::lvw_WriteData(list, folder + PictureListFile::FileName);
        IniSettingsStore store(QStringLiteral("Raderuzado"), settings);
        store.setValue(QStringLiteral("FirstStart"), QStringLiteral("True"));
        store.setValue(QStringLiteral("PfadBildOrdner"), folder);
        store.sync();
    }
};

Collection &collection()
{
    static Collection c;
    return c;
}

void BM_FillListModel(benchmark::State &state)
{
    PictureListView view(QStringLiteral("Wallpaper"));
    for (auto _ : state)
        view.setEntries(collection().list.entries);
}
BENCHMARK(BM_FillListModel)->Unit(benchmark::kMillisecond);

void BM_ReadListModelBack(benchmark::State &state)
{
    PictureListView view(QStringLiteral("Wallpaper"));
    view.setEntries(collection().list.entries);
    for (auto _ : state)
        benchmark::DoNotOptimize(view.entries());
}
BENCHMARK(BM_ReadListModelBack)->Unit(benchmark::kMillisecond);

// Window made, settings and "Wallpaper.ini" read, the picture list filled and shown.
void BM_StartToFilledList(benchmark::State &state)
{
    for (auto _ : state) {
        RaderuzadoState s = RaderuzadoState::forTest(
            std::make_unique<IniSettingsStore>(QStringLiteral("Raderuzado"), collection().settings),
            collection().dir.path() + QStringLiteral("/program/"));
        frmWallpapers window(s);
        window.Form_Load();
        window.showWindow();
        QApplication::processEvents();
        state.PauseTiming();
        if (window.findChild<PictureListView *>(QStringLiteral("lvwBilder"))->items().count() != kEntries)
            state.SkipWithError("the list is not complete");
        window.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFilledList)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    collection();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
