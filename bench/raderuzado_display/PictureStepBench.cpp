// Run: build/bin/raderuzado_display_bench. Target: the median step under 60 ms.
// One step is what selecting the next picture costs apart from painting: the existence
// test, the preview decoded for an 800 x 600 box, the file size, the EXIF tab read from
// the picture's text file, the status panels, the camera panel and the ExifTool values.
// The folder of 12-megapixel JPEGs (4000 x 3000) and their text files is made once.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPictures.h"

#include "raderuzado/core/CameraPanel.h"
#include "raderuzado/core/ExifTab.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/core/PictureDisplay.h"
#include "fakes/FakeProcessRunner.h"

namespace {

constexpr int kPictures = 6;

QByteArray textFile(int i)
{
    QByteArray t = "---- ExifTool ----\r\nExifTool-Version                : 12.57\r\n---- IFD0 ----\r\n"
                   "Ger\xC3\xA4tehersteller                : Canon\r\nKameramodell                    : Canon EOS R6\r\n"
                   "Software                        : Bench 1\r\n---- ExifIFD ----\r\n";
    for (int k = 0; k < 120; ++k)
        t += "Feld " + QByteArray::number(k) + QByteArray(26 - QByteArray::number(k).size(), ' ') + ": Wert "
             + QByteArray::number(i * 1000 + k) + " \xC3\xA4\xC3\xB6\xC3\xBC\r\n";
    t += "Belichtungsdauer                : 1/250\r\nF-Wert                          : 8.0\r\n"
         "ISO-Empfindlichkeit             : 200\r\nBrennweite                      : 35.0 mm\r\n"
         "Objektiv-ID                     : RF24-105mm F4 L IS USM\r\n";
    return t;
}

struct Folder
{
    QTemporaryDir dir;
    QStringList pictures;
    Folder()
    {
        for (int i = 0; i < kPictures; ++i) {
            const QString path = dir.filePath(QStringLiteral("Foto%1.jpg").arg(i));
            BenchPictures::photo(i).save(path, "JPG", 90);
            QFile f(ExifToolText::textFileName(path));
            if (f.open(QIODevice::WriteOnly))
                f.write(textFile(i));
            pictures << path;
        }
    }
};

Folder &folder()
{
    static Folder f;
    return f;
}

void BM_NextPictureStep(benchmark::State &state)
{
    Folder &f = folder();
    FakeProcessRunner runner;  // the text files are there: ExifTool never runs
    ExifToolLoader loader(runner, f.dir.path() + u'/');
    PictureEntry entry;
    entry.Hersteller = QStringLiteral("Canon");
    entry.Kamera = QStringLiteral("Canon EOS R6");
    int i = 0;
    for (auto _ : state) {
        const QString path = f.pictures[i++ % kPictures];
        entry.Wallpaper = QFileInfo(path).fileName();
        if (!PictureDisplay::pictureFileExists(path))
            state.SkipWithError("picture missing");
        const PictureDisplay::Preview preview = PictureDisplay::loadPreview(path, QSize(800, 600));
        const PictureDisplay::StatusPanels panels = PictureDisplay::showPanels(
            PictureDisplay::ShowProcedure::BildWahl, entry, path, QFileInfo(path).size(), preview.pixels);
        const ExifToolLoader::Result exif = loader.ExifToolLaden(path);
        CameraPanel::ExifTargets targets;
        CameraPanel::ExiftoolDatenabgleich(ExifTab::textRows(exif.rows), targets);
        const CameraPanel::Texts camera = CameraPanel::ExifKamera(entry, f.dir.path() + u'/');
        benchmark::DoNotOptimize(preview.image.constBits());
        benchmark::DoNotOptimize(panels.staBar[1]);
        benchmark::DoNotOptimize(camera.cameraPicture);
        if (exif.rows.size() < 100 || preview.image.isNull())
            state.SkipWithError("step incomplete");
    }
}
// Five runs of 30 steps; the target applies to the median.
BENCHMARK(BM_NextPictureStep)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(5)->ReportAggregatesOnly(true);

// The same step when the decoder has to read the whole picture, for comparison.
void BM_FullSizeDecode(benchmark::State &state)
{
    Folder &f = folder();
    int i = 0;
    for (auto _ : state) {
        const QImage image(f.pictures[i++ % kPictures]);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullSizeDecode)->Unit(benchmark::kMillisecond)->Iterations(12);

// The parts of a step: the preview alone for a box of 500 x 375 and 800 x 600 pixels,
// and the EXIF tab alone.
void BM_PreviewOnly(benchmark::State &state)
{
    Folder &f = folder();
    const QSize box(int(state.range(0)), int(state.range(0)) * 3 / 4);
    int i = 0;
    for (auto _ : state) {
        const PictureDisplay::Preview p = PictureDisplay::loadPreview(f.pictures[i++ % kPictures], box);
        benchmark::DoNotOptimize(p.image.constBits());
    }
}
BENCHMARK(BM_PreviewOnly)->Unit(benchmark::kMillisecond)->Iterations(30)->Arg(500)->Arg(800);

void BM_ExifTabOnly(benchmark::State &state)
{
    Folder &f = folder();
    FakeProcessRunner runner;
    ExifToolLoader loader(runner, f.dir.path() + u'/');
    int i = 0;
    for (auto _ : state) {
        const ExifToolLoader::Result exif = loader.ExifToolLaden(f.pictures[i++ % kPictures]);
        benchmark::DoNotOptimize(exif.rows.size());
    }
}
BENCHMARK(BM_ExifTabOnly)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
