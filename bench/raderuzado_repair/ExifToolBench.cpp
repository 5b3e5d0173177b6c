// Run: build/bin/raderuzado_exiftool_bench (needs exiftool on PATH)
// "Fotos Exif-TXT erstellen..." and the table repair over 50 and 200 small JPEGs with EXIF
// data and no text files yet: one ExifTool process a picture, the pictures through one
// kept-open ExifTool (the real runner), and the floor, one ExifTool run that writes every
// text file. Counter ratio_to_floor: time / the single run's time of the same size.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "MadeOnce.h"
#include "common/core/ExifToolText.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/core/TableRepair.h"

namespace {

// Searches PATH on the first call and keeps the result. An empty path means not found; main()
// stops on that before a benchmark can start the program.
QString exiftool()
{
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    return path;
}

// The JPEGs of one size, in a temporary folder that goes away with this object. The text files
// appear beside them during the benchmarks, so a pass has to clear them first.
struct Pictures
{
    QTemporaryDir dir;
    QStringList paths;

    explicit Pictures(int count)
    {
        for (int i = 0; i < count; ++i) {
            QImage image(160, 120, QImage::Format_RGB32);
            // The hue has to stay in 0 to 359, hence the modulo: picture 10 gets 370 % 360 = 10.
            image.fill(QColor::fromHsv((i * 37) % 360, 160, 200));
            // Numbers are padded to four digits, as in "Bild 0007 Łódź.jpg". The space and the
            // Polish letters make the names go through the argument passing as harder cases than
            // plain ASCII.
            const QString path = dir.filePath(QStringLiteral("Bild %1 Łódź.jpg").arg(i, 4, 10, QLatin1Char('0')));
            image.save(path, "JPEG", 85);
            paths.append(path);
        }
        // One run over the whole folder tags the pictures. Without -overwrite_original ExifTool
        // would leave a backup copy of each JPEG in the folder.
        QProcess::execute(exiftool(), {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                       QStringLiteral("-Make=Canon"), QStringLiteral("-Model=Canon EOS 5D"),
                                       QStringLiteral("-DateTimeOriginal=2019:05:12 10:11:12"),
                                       QStringLiteral("-ISO=200"), QStringLiteral("-FNumber=5.6"), dir.path()});
    }
    // Puts the folder back to "no text files yet". A file that is not there makes remove() return
    // false, which is ignored, so the first pass works too.
    void clearTextFiles() const
    {
        for (const QString &p : paths)
            QFile::remove(ExifToolText::textFileName(p));
    }
};

Pictures &pictures(int count)
{
    return madeOnce<Pictures>(count);
}

// Seconds of the floor by size, for the benchmark measured against it.
std::map<int, double> floorSeconds;

// A runner that starts real processes but is not the Linux runner itself: the loader then
// runs ExifTool once for every picture.
class OneByOneRunner : public ProcessRunner
{
public:
    ProcessResult run(const QString &program, const QStringList &arguments, const ProcessOptions &options) override
    {
        return m_real.run(program, arguments, options);
    }
    bool startDetached(const QString &program, const QStringList &arguments, const QString &folder,
                       qint64 *pid) override
    {
        return m_real.startDetached(program, arguments, folder, pid);
    }
    ProcessResult waitForPid(qint64 pid, int timeoutMs) override { return m_real.waitForPid(pid, timeoutMs); }

private:
    // Held as a member and not inherited from: a derived class would still count as a
    // LinuxProcessRunner.
    LinuxProcessRunner m_real;
};

// Measures the floor and leaves it in floorSeconds, where textFiles() and repair() look it up by
// picture count.
void BM_TextFilesOneRun(benchmark::State &state)
{
    Pictures &p = pictures(int(state.range(0)));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.clearTextFiles();
        state.ResumeTiming();
        // A timer of its own beside the benchmark's, because the seconds are needed as a number
        // for the counters and for floorSeconds.
        QElapsedTimer t;
        t.start();
        // -w! txt makes ExifTool write each report to a .txt file beside its picture, replacing
        // one that exists. Passing the paths together means one program start for the whole set.
        QProcess::execute(exiftool(), QStringList{QStringLiteral("-q"), QStringLiteral("-lang"), QStringLiteral("de"),
                                                  QStringLiteral("-a"), QStringLiteral("-u"), QStringLiteral("-g1"),
                                                  QStringLiteral("-w!"), QStringLiteral("txt")} + p.paths);
        seconds = t.nsecsElapsed() / 1e9;
    }
    // Repetitions overwrite the value, so the last one is the floor the later benchmarks see.
    floorSeconds[int(state.range(0))] = seconds;
    state.counters["per_picture_ms"] = seconds * 1000 / double(state.range(0));
}

template <class Runner>
void textFiles(benchmark::State &state)
{
    // The template parameter decides between one process a picture and the kept-open ExifTool; the
    // rest of the measurement is the same for both.
    Pictures &p = pictures(int(state.range(0)));
    Runner runner;
    ExifToolLoader loader(runner, QStringLiteral("/nonexistent/"));
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.clearTextFiles();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const ExifToolLoader::Batch b = loader.createTextFiles(p.paths);
        seconds = t.nsecsElapsed() / 1e9;
        // The text files were just removed, so a complete pass has to create as many as there are
        // pictures. A smaller number would make the time look too good.
        if (b.created != int(state.range(0)))
            state.SkipWithError("not every text file was written");
    }
    state.counters["per_picture_ms"] = seconds * 1000 / double(state.range(0));
    // Looking up a size whose floor was not run, for instance through a benchmark filter, inserts
    // 0; the ratio is then left out instead of dividing by zero.
    const double floor = floorSeconds[int(state.range(0))];
    if (floor > 0)
        state.counters["ratio_to_floor"] = seconds / floor;
}

void BM_TextFilesPerPicture(benchmark::State &state)
{
    textFiles<OneByOneRunner>(state);
}

void BM_TextFilesKeptOpen(benchmark::State &state)
{
    textFiles<LinuxProcessRunner>(state);
}

// The table repair over the same pictures without their text files: the date of every
// picture from the report ExifTool writes for it.
template <class Runner, bool ordered>
void repair(benchmark::State &state)
{
    Pictures &p = pictures(int(state.range(0)));
    Runner runner;
    // The closing slash counts in folder.size(), so mid() below leaves the bare file name:
    // "/tmp/x/Bild 0007 Łódź.jpg" without its first 7 characters is "Bild 0007 Łódź.jpg".
    const QString folder = p.dir.path() + u'/';
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.clearTextFiles();
        // Built anew in each pass, outside the timed part, because TabelleFixen gets the list to
        // work on and a second pass must not start from repaired entries.
        QList<PictureEntry> entries;
        for (const QString &path : p.paths) {
            PictureEntry e;
            e.Wallpaper = path.mid(folder.size());
            entries.append(e);
        }
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        // With ordered set, the reader is also given the paths in the order of the entries;
        // without it, it gets the runner alone.
        const TableRepair::Report r = TableRepair::TabelleFixen(
            entries, folder,
            ordered ? TableRepair::exifToolReader(runner, p.paths) : TableRepair::exifToolReader(runner), {}, false);
        seconds = t.nsecsElapsed() / 1e9;
        // A count other than 0 is taken as dates that could not be read, and the run is reported
        // as an error.
        if (r.dates != 0)
            state.SkipWithError("a date was not read");
    }
    state.counters["per_picture_ms"] = seconds * 1000 / double(state.range(0));
    const double floor = floorSeconds[int(state.range(0))];
    if (floor > 0)
        state.counters["ratio_to_floor"] = seconds / floor;
}

void BM_RepairPerPicture(benchmark::State &state)
{
    repair<OneByOneRunner, false>(state);
}

void BM_RepairKeptOpen(benchmark::State &state)
{
    repair<LinuxProcessRunner, true>(state);
}

// Registered first, since benchmarks run in this order and the ones below need its floorSeconds.
BENCHMARK(BM_TextFilesOneRun)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_TextFilesPerPicture)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TextFilesKeptOpen)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_RepairPerPicture)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RepairKeptOpen)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Checked before the benchmarks start, so a missing program ends with exit code 1 and no
    // misleading times.
    if (exiftool().isEmpty()) {
        fprintf(stderr, "exiftool is not installed\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
