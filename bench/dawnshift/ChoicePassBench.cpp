// One pass of the change loop without its window: read the picture list, choose a picture
// at random, hand it to a wallpaper command. The floor is awk reading the same file and
// picking a ticked entry, then the same command.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#include "BenchCollection.h"
#include "collection/PictureListFile.h"
#include "dawnshift/core/PassMoment.h"
#include "dawnshift/core/PictureChoice.h"
#include "dawnshift/core/PictureListReader.h"
#include "dawnshift/core/RandomSource.h"

namespace {

// Ends at once with exit code 0, so a pass pays for starting a process and not for the work of a
// real wallpaper command.
const QString kCommand = QStringLiteral("/bin/true");

using Collection = BenchCollection;

// Makes a collection the first time its size is asked for and keeps it, so the three benchmarks of
// one size read the same files. The map holds shared pointers, so a reference given out earlier
// stays good when another size is added.
Collection &collection(int entries)
{
    static QMap<int, std::shared_ptr<Collection>> made;
    auto &c = made[entries];
    if (!c) {
        std::fprintf(stderr, "Making %d pictures and their list...\n", entries);
        c = std::make_shared<Collection>(entries);
    }
    return *c;
}

// Milliseconds of the awk pass by number of entries. BM_AwkFloor fills it, and the other
// benchmarks show a ratio only if their size is already in it.
QMap<int, double> g_floorMs;

// Waits without a time limit. A command that can't be started and one that ends with a code other
// than 0 both give false.
bool runCommand(const QString &picture)
{
    QProcess p;
    p.start(kCommand, {picture});
    return p.waitForFinished(-1) && p.exitCode() == 0;
}

// Runs one choice on the rows that the given reader returns, so two readers can be compared with
// everything else equal. The folder must end with a slash, as the picture's name is appended
// directly. An empty result means that nothing was chosen.
template<typename Read>
QString choosePicture(const QString &folder, const Read &read)
{
    const auto r = read(folder);
    PictureChoice choice;
    SystemRandom random;
    int number = 1;
    PassMoment::Moment now{QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("07"), {}};
    const int count = int(r.rows.size());
    if (!choice.choose(r.rows, count, number, true, now, random, {}))
        return {};
    // The number counts from 1, so number 1 is rows[0].
    return folder + QString(r.rows[number - 1].Wallpaper);
}

void report(benchmark::State &state, const QElapsedTimer &timer, const Collection &c, bool floor)
{
    // Wall-clock time from before the loop, divided by the passes: 12 ms over 3 passes gives 4 ms
    // a pass.
    const double ms = double(timer.nsecsElapsed()) / 1e6 / double(state.iterations());
    state.counters["ms_per_pass"] = ms;
    state.counters["file_MB"] = double(c.bytes) / 1e6;
    if (floor)
        g_floorMs[int(state.range(0))] = ms;
    else if (g_floorMs.contains(int(state.range(0))))
        state.counters["ratio_to_floor"] = ms / g_floorMs[int(state.range(0))];
}

// awk picks the 1000th ticked entry (or the last) of the file, read to its end.
void BM_AwkFloor(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    // Skips the first three lines and counts the entries whose fifth field is "1". The first of
    // them fills f and the 1000th overwrites it. There is no early exit, so awk reads the whole
    // file whatever it has found.
    const QString script = QStringLiteral("NR > 3 && $5 == \"1\" { n++; if (n == 1000 || f == \"\") f = $2 } END { print f }");
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        QProcess awk;
        awk.start(QStringLiteral("awk"), {QStringLiteral("-F\t"), script, c.ini});
        awk.waitForFinished(-1);
        const QString name = QString::fromLatin1(awk.readAllStandardOutput()).trimmed();
        if (name.isEmpty() || !runCommand(c.folder + name)) {
            // Returning here leaves out report(), so a failed run stores no floor.
            state.SkipWithError("awk found nothing");
            return;
        }
    }
    report(state, timer, c, true);
}

void BM_ChoicePass(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        // This reader and the one in the next benchmark are the only difference between the two
        // passes.
        const QString picture = choosePicture(c.folder, PictureListReader::readForChoice);
        if (picture.isEmpty() || !runCommand(picture)) {
            state.SkipWithError("nothing chosen");
            return;
        }
    }
    report(state, timer, c, false);
}

// The pass as it read the list before: every field of every entry.
void BM_ChoicePassReadingEveryField(benchmark::State &state)
{
    Collection &c = collection(int(state.range(0)));
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const QString picture = choosePicture(c.folder, PictureListReader::read);
        if (picture.isEmpty() || !runCommand(picture)) {
            state.SkipWithError("nothing chosen");
            return;
        }
    }
    report(state, timer, c, false);
}

void sizes(benchmark::internal::Benchmark *b)
{
    // The passes spend much of their time waiting for child processes, which this process's CPU
    // time leaves out, so real time decides how many iterations are run.
    b->Arg(1000)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}

// Registered first, so that the floor of each size is known when the other two report.
BENCHMARK(BM_AwkFloor)->Apply(sizes);
BENCHMARK(BM_ChoicePass)->Apply(sizes);
BENCHMARK(BM_ChoicePassReadingEveryField)->Apply(sizes);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // --make=DIR: a 200,000-entry folder kept in DIR. --peak=lean|full DIR: one pass over it,
    // for /usr/bin/time -v.
    const QStringList args = app.arguments();
    // Both special modes are handled before the benchmark library sees the arguments, and each
    // ends the program.
    if (args.size() == 2 && args[1].startsWith(QStringLiteral("--make="))) {
        Collection c(200000, args[1].mid(7));
        return 0;
    }
    if (args.size() == 3 && args[1].startsWith(QStringLiteral("--peak="))) {
        // Any value that doesn't end in "lean" selects the full read.
        const bool lean = args[1].endsWith(QStringLiteral("lean"));
        const QString folder = args[2] + u'/';
        QElapsedTimer t;
        t.start();
        const QString picture = lean ? choosePicture(folder, PictureListReader::readForChoice)
                                     : choosePicture(folder, PictureListReader::read);
        // With no picture chosen the command is left out, but the line is still printed and the
        // exit code is 1.
        if (!picture.isEmpty() && !runCommand(picture))
            return 1;
        std::printf("%s: %s in %.0f ms\n", lean ? "lean" : "full", qPrintable(picture), double(t.elapsed()));
        return picture.isEmpty() ? 1 : 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
