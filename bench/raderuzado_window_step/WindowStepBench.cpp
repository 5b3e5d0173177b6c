// Run: build/bin/raderuzado_window_step_bench. Target: the median step under 60 ms.
// One step: the next entry of the picture list selected and BildWahl run (preview, status
// panels, history, EXIF tab from the text file, camera panel, counts), then waiting until
// the preview, decoded off the window's thread at the size it is shown, is in place.
// The folder of 12-megapixel JPEGs (4000 x 3000) and their text files is made once.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPictures.h"

#include "collection/PictureListFile.h"
#include "common/core/ExifToolText.h"
#include "controls/ListView.h"
#include "platform/SettingsStore.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/ExifCommands.h"
#include "raderuzado/ui/frmWallpapers.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSingleInstance.h"

namespace {

// The step loop counts rows from 1 to this number, so the 30 steps of a run go round the list five
// times.
constexpr int kPictures = 6;

// The text of picture i, in UTF-8 with CRLF line ends. It has 126 field lines: the version, three
// under IFD0, 120 numbered ones and two for the exposure. The numbered values differ from picture
// to picture, e.g. field 7 of picture 2 reads "Wert 2007".
QByteArray textFile(int i)
{
    QByteArray t = "---- ExifTool ----\r\nExifTool-Version                : 12.57\r\n---- IFD0 ----\r\n"
                   "Ger\xC3\xA4tehersteller                : Canon\r\nKameramodell                    : Canon EOS R6\r\n"
                   "Software                        : Bench 1\r\n---- ExifIFD ----\r\n";
    // Number and padding together fill 26 columns, so the colons line up: 7 gets 25 spaces, 119
    // gets 23.
    for (int k = 0; k < 120; ++k)
        t += "Feld " + QByteArray::number(k) + QByteArray(26 - QByteArray::number(k).size(), ' ') + ": Wert "
             + QByteArray::number(i * 1000 + k) + "\r\n";
    t += "Belichtungsdauer                : 1/250\r\nF-Wert                          : 8.0\r\n";
    return t;
}

struct Collection
{
    QTemporaryDir dir;
    QString folder;
    QString settings;

    Collection()
    {
        // The closing slash is needed, since file names are appended to this string as they are.
        folder = dir.path() + QStringLiteral("/pictures/");
        QDir().mkpath(folder);
        settings = dir.path() + QStringLiteral("/Raderuzado.ini");
        PictureList list;
        list.loadedCompletely = true;
        list.AktuelleBildNr = 1;
        for (int i = 0; i < kPictures; ++i) {
            const QString name = QStringLiteral("Foto%1.jpg").arg(i);
            BenchPictures::photo(i).save(folder + name, "JPG", 90);
            QFile text(ExifToolText::textFileName(folder + name));
            if (text.open(QIODevice::WriteOnly))
                text.write(textFile(i));
            PictureEntry e;
            e.Wallpaper = name;
            e.Hersteller = QStringLiteral("Canon");
            e.Kamera = QStringLiteral("Canon EOS R6");
            e.checked = true;
            list.entries.append(e);
        }
        QFile file(folder + PictureListFile::FileName);
        if (file.open(QIODevice::WriteOnly))
            file.write(PictureListFile::encode(list));
        IniSettingsStore store(QStringLiteral("Raderuzado"), settings);
        store.setValue(QStringLiteral("FirstStart"), QStringLiteral("True"));
        store.setValue(QStringLiteral("PfadBildOrdner"), folder);
        // The window gets a store of its own on the same file, so the values have to be written
        // out before the constructor ends.
        store.sync();
    }
};

void BM_NextPictureInTheWindow(benchmark::State &state)
{
    // Static, so the five runs share the folder, while each run builds a new window over it.
    static Collection c;
    // The settings store is a real one, on the file the collection wrote; single instance and
    // shell are fakes.
    RaderuzadoState s = RaderuzadoState::over(
        std::make_unique<IniSettingsStore>(QStringLiteral("Raderuzado"), c.settings),
        std::make_unique<FakeSingleInstance>(), std::make_unique<FakeShell>(), c.dir.path() + u'/');
    frmWallpapers window(s);
    FakeProcessRunner runner;  // the text files are there: ExifTool never runs
    // Set before Form_Load, so that the check after the loop also covers calls made while the
    // window loads.
    window.exif().setProcessRunner(&runner);
    if (!window.Form_Load()) {
        state.SkipWithError("no start");
        return;
    }
    window.showWindow();
    QApplication::processEvents();
    // Both lists are looked up by object name, so these strings must match the names given in the
    // window.
    auto *pictures = window.findChild<PictureListView *>(QStringLiteral("lvwBilder"));
    const auto *exifTab = window.findChild<ListView *>(QStringLiteral("lvwExifTool"));
    int row = 0;
    for (auto _ : state) {
        // Rows count from 1: 0 gives 1, 5 gives 6, and 6 wraps round to 1.
        row = row % kPictures + 1;
        pictures->clearSelection();
        pictures->setSelectedItem(row);
        window.display().BildWahl();
        while (window.display().previewLoading())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // One more round for events still queued, so that their cost falls into this step and not
        // into the next.
        QApplication::processEvents();
    }
    // Guards the measured time: a started process, or a tab with far fewer rows than the 126
    // fields of a text file, means the steps did other work than intended. The calls cover the
    // whole run, the row count only the last picture.
    if (!runner.calls.isEmpty() || exifTab->items().count() < 100)
        state.SkipWithError("step incomplete");
    window.mnuBeenden_Click();
}
// Five runs of 30 steps; the target applies to the median.
BENCHMARK(BM_NextPictureInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is constructed, which picks its platform plugin then;
    // the bench needs no display this way.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // The three folders lie in a temporary home, so that settings and data looked up through XDG
    // stay apart from the user's own.
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/runtime")).toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
