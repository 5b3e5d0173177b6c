// Run: build/bin/raderuzado_bench. Targets: read under 0.3 s, write (with the flush to disk)
// under 0.1 s, and the read within 3x of BM_PlainReadAndSplit of the same run.
// The folder with the file and its 50,000 (empty) pictures is made once, under /tmp.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "collection/PictureListFile.h"
#include "platform/Cp1252.h"

namespace {

// Times reading and writing a picture list file of 50,000 rows, next to a bare read-and-split of
// the same bytes as a yardstick. The benchmarks share one lazily built collection: its constructor
// fills the rows, creates a picture file for each and writes the list with the writer that is
// itself timed later. The list file must stay unchanged for the whole run, so the write benchmark
// loads it once and then writes to a different file. Building and preloading happen before the
// timed loops and do not count towards the results.
constexpr int kEntries = 50000;

struct Collection
{
    // Owns the folder on disk and deletes it with its contents when destroyed, so the object has
    // to outlive every benchmark that opens a file in it.
    QTemporaryDir dir;
    QString folder;
    QString ini;
    qint64 bytes = 0;

    Collection()
    {
        // The path comes without a trailing slash, and file names are appended to folder by plain
        // concatenation.
        folder = dir.path() + u'/';
        ini = folder + PictureListFile::FileName;
        const QStringList places = {QStringLiteral("Köln"), QStringLiteral("Düren"), QStringLiteral("Groß Köris"),
                                    QStringLiteral("Münster"), QStringLiteral("Oschatz"), QStringLiteral("Weißenfels")};
        const QStringList lenses = {QStringLiteral("EF 24-105mm f/4L IS USM"), QStringLiteral("EF 70-200mm f/2.8L"),
                                    QStringLiteral("AF-S 50mm f/1.8G"), QStringLiteral("EF 16-35mm f/4L")};
        const QStringList cameras = {QStringLiteral("Canon EOS 5D Mark III"), QStringLiteral("Nikon D750"),
                                     QStringLiteral("Canon EOS R6")};
        const QStringList stations = {QStringLiteral("Oschatz Süd"), QStringLiteral("Köln Hbf"), QStringLiteral("Düren"),
                                      QStringLiteral("Weißenfels"), QString()};
        const QStringList evs = {QStringLiteral("0"), QStringLiteral("-0,3"), QStringLiteral("+0,7"), QStringLiteral("-1")};
        // The fixed seed gives the same rows on every run. The values also depend on the order of
        // the draws, so a bounded() call added or moved below changes the data after it, and the
        // file size with it.
        QRandomGenerator rng(7);
        PictureList list;
        list.loadedCompletely = true;
        list.AktuelleBildNr = 1;
        list.entries.reserve(kEntries);
        for (int i = 0; i < kEntries; ++i) {
            PictureEntry e;
            e.Wallpaper = QStringLiteral("IMG_%1 Übersicht.jpg").arg(i, 6, 10, QLatin1Char('0'));
            // Cycles through twelve values: i = 0 gives SM01, i = 11 gives SM12 and i = 12 is SM01
            // again.
            e.Parameter = QStringLiteral("SM%1").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
            e.Info = QStringLiteral("Blick über die Brücke – Eintritt %1 €").arg(rng.bounded(100));
            e.checked = i % 3 != 0;
            // The drawn number is not padded: 57 gives 10.57, not 10.0057, so the length of the
            // text varies.
            e.geoLang = QStringLiteral("10.%1").arg(rng.bounded(10000));
            e.geoBreite = QStringLiteral("51.%1").arg(rng.bounded(10000));
            // Recording data varies from picture to picture as in a real collection.
            const int day = 1 + rng.bounded(28), month = 1 + rng.bounded(12), year = 2005 + rng.bounded(19);
            // Drawn once and used for both Datum and Uhrzeit, so the two agree within an entry, as
            // do day, month and year with Tag, Monat and Jahr.
            const QString time = QStringLiteral("%1:%2:%3")
                                     .arg(rng.bounded(24), 2, 10, QLatin1Char('0'))
                                     .arg(rng.bounded(60), 2, 10, QLatin1Char('0'))
                                     .arg(rng.bounded(60), 2, 10, QLatin1Char('0'));
            e.Ort = places[rng.bounded(places.size())];
            e.Datum = QStringLiteral("%1.%2.%3 %4").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')).arg(year).arg(time);
            e.Objektiv = lenses[rng.bounded(lenses.size())];
            e.EV = evs[rng.bounded(evs.size())];
            // Doubles from 100 up to 3200, as the shift is 0 to 5.
            e.ISO = QString::number(100 << rng.bounded(6));
            e.Blende = QString::number(2.8 + rng.bounded(12) * 0.5, 'f', 1);
            e.Verschlusszeit = QStringLiteral("1/%1").arg(30 << rng.bounded(6));
            e.Brennweite = QString::number(24 + rng.bounded(180));
            e.Messmodus = rng.bounded(2) ? QStringLiteral("Mehrfeld") : QStringLiteral("Spot");
            e.BelichtProg = rng.bounded(2) ? QStringLiteral("Zeitautomatik") : QStringLiteral("Programm");
            e.Hersteller = rng.bounded(2) ? QStringLiteral("Canon") : QStringLiteral("Nikon");
            e.Kamera = cameras[rng.bounded(cameras.size())];
            e.Internet = QStringLiteral("https://example.org/bilder/%1").arg(i);
            e.Fotograf = rng.bounded(2) ? QStringLiteral("Jörg Weiß") : QStringLiteral("Anna Müller");
            // The row number as twelve hexadecimal digits keeps each value unique: i = 255 ends in
            // 0000000000ff.
            e.GUID = QStringLiteral("{4F1D2C8A-0B7E-4E55-9A3D-%1}").arg(i, 12, 16, QLatin1Char('0'));
            e.Bhf = stations[rng.bounded(stations.size())];
            e.KBS = QString::number(6000 + rng.bounded(400));
            e.Focusmodus = rng.bounded(2) ? QStringLiteral("AI Servo") : QStringLiteral("One Shot");
            e.Focusfeld = rng.bounded(2) ? QStringLiteral("Auto") : QStringLiteral("Mitte");
            e.BelichtMod = rng.bounded(2) ? QStringLiteral("Automatisch") : QStringLiteral("Manuell");
            e.Video = rng.bounded(2) ? QStringLiteral("Foto-Seite") : QStringLiteral("Bahnbilder");
            e.Jahr = QString::number(year);
            e.Monat = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
            e.Tag = QString::number(day);
            e.Uhrzeit = time;
            list.entries.append(e);
            // Opening for writing is enough to create the empty file. The QFile closes at the end
            // of each pass, so the 50,000 handles are never open together.
            QFile picture(folder + e.Wallpaper);
            picture.open(QIODevice::WriteOnly);
        }
        const auto written = PictureListFile::lvw_WriteData(list, ini);
        // Ends the program, since without the list file no benchmark here has anything to measure.
        if (!written.ok)
            qFatal("cannot write the collection: %s", qPrintable(written.error.message()));
        bytes = QFileInfo(ini).size();
    }
};

// The static is built on the first call and kept until exit. The library may call a benchmark
// function several times while it settles the iteration count, and those calls reuse the same
// files.
Collection &collection()
{
    static Collection c;
    return c;
}

// Gives the floor for the reads: opening, reading and splitting into lines and tab-separated
// fields, without decoding text or filling entries.
void BM_PlainReadAndSplit(benchmark::State &state)
{
    Collection &c = collection();
    for (auto _ : state) {
        QFile f(c.ini);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        qsizetype fields = 0;
        for (const QByteArray &line : bytes.split('\n'))
            fields += line.split('\t').size();
        // Makes the count observable, so that the compiler cannot drop the splitting as unused
        // work.
        benchmark::DoNotOptimize(fields);
    }
    state.counters["MB"] = double(c.bytes) / 1e6;
}

void BM_Read(benchmark::State &state)
{
    Collection &c = collection();
    for (auto _ : state) {
        // The result lives for one pass, so freeing the 50,000 entries is part of the measured
        // time.
        const auto r = PictureListFile::lvw_ReadData(c.ini, c.folder, QStringLiteral("1"));
        if (r.list.entries.size() != kEntries)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(r.list.entries.data());
    }
}

// Calls readListFile with a null folder, where BM_Read goes through lvw_ReadData with the real
// one; the difference between the two times shows what the fuller call adds.
void BM_ReadWithoutPictureTest(benchmark::State &state)
{
    Collection &c = collection();
    for (auto _ : state) {
        const auto r = PictureListFile::readListFile(c.ini, QString());
        benchmark::DoNotOptimize(r.list.entries.data());
    }
}

void BM_Write(benchmark::State &state)
{
    Collection &c = collection();
    const auto r = PictureListFile::readListFile(c.ini, c.folder);
    // A separate name in the same temporary folder keeps the list file that the other benchmarks
    // read intact, and the output is deleted along with the folder. From the second pass on, an
    // existing file is replaced.
    const QString out = c.folder + QStringLiteral("Wallpaper-out.ini");
    for (auto _ : state) {
        const auto w = PictureListFile::lvw_WriteData(r.list, out);  // QSaveFile: fsync, then rename
        if (!w.ok)
            state.SkipWithError("write failed");
    }
}

}  // namespace

BENCHMARK(BM_PlainReadAndSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWithoutPictureTest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Created before any benchmark runs and alive until main returns, which BENCHMARK_MAIN would
    // not provide.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
