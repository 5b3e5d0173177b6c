// One upload pass over a queue of small photos, against curl uploading the same files over
// one connection. The pass sends each file under its temporary name, asks its SIZE and
// renames it (EPSV, STOR, SIZE, RNFR, RNTO): the floor is curl sending the same commands
// (ratio_to_floor); curl's bare STOR (EPSV, STOR) is shown beside it (ratio_to_bare_stor),
// the price of the safe upload. Each round fills the queue again (not timed) and empties
// the server.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

#include "FtpTestServer.h"
#include "skyferry/core/modFTP.h"
#include "skyferry/core/UploadPass.h"

namespace {

constexpr int kFileBytes = 8 * 1024;

FtpTestServer *g_server = nullptr;
QTemporaryDir *g_dir = nullptr;
QMap<int, double> g_floorMs;     // curl with the pass's steps
QMap<int, double> g_bareStorMs;  // curl with a bare STOR

QString queueFolder()
{
    return g_dir->path() + QStringLiteral("/PhotoTemp/");
}

QString fileName(int i)
{
    return QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
}

// The queue holds `files` photos old enough to go at once; the server holds nothing.
void fill(int files)
{
    QDir(g_server->home()).removeRecursively();
    QDir().mkpath(g_server->home());
    QDir(queueFolder()).removeRecursively();
    QDir().mkpath(queueFolder());
    const QByteArray data(kFileBytes, 'x');
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    for (int i = 0; i < files; ++i) {
        QFile f(queueFolder() + fileName(i));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        f.flush();  // the time set below must not be overwritten by the write
        f.setFileTime(old, QFileDevice::FileModificationTime);
    }
}

// Every file opens a data connection, and each closed one waits a minute in TIME_WAIT; with
// thousands of them the system's port search slows every connection down. Before a round
// the bench waits (up to 20 s) until most have gone, so both sides meet the same system.
void settleConnections()
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        int waiting = 0;
        for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            QFile f(QString::fromLatin1(table));
            if (f.open(QIODevice::ReadOnly))
                waiting += int(f.readAll().count(" 06 "));
        }
        if (waiting < 500)
            return;
        QThread::msleep(500);
    }
}

// Processor time in ms of this process, or of its ended children (curl): the client's own
// work, without the server's.
double cpuMs(int who)
{
    rusage u {};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// libcurl's easy interface (7.88, in curl) now and then sleeps a whole second after the
// server's EPSV reply before it opens the data connection. Such stalls come at random and
// swamp the mean, so the ratio is taken on the files without one: the whole run's time
// less the stalled files' own, over the other files. Both sides are timed from start to
// end that way, with what lies between two files (curl's time_total leaves it out); the
// mean with the stalls and their count are shown too.
constexpr double kStallMs = 900;

enum class Peer { BareStor, SameSteps, None };

void report(benchmark::State &state, double ms, double cpu, const QList<double> &fileMs, Peer peer)
{
    const int files = int(state.range(0));
    state.counters["ms_per_file"] = ms / double(state.iterations()) / files;
    state.counters["cpu_ms_per_file"] = cpu / double(state.iterations()) / files;
    double stalledMs = 0;
    int counted = 0;
    for (double f : fileMs) {
        if (f < kStallMs)
            ++counted;
        else
            stalledMs += f;
    }
    const double perFile = counted ? (ms - stalledMs) / counted : 0;
    state.counters["ms_per_file_unstalled"] = perFile;
    state.counters["stalls"] = double(fileMs.size() - counted);
    if (peer == Peer::BareStor)
        g_bareStorMs[files] = perFile;
    else if (peer == Peer::SameSteps)
        g_floorMs[files] = perFile;
    if (peer == Peer::None && g_floorMs.contains(files))
        state.counters["ratio_to_floor"] = perFile / g_floorMs[files];
    if (peer != Peer::BareStor && g_bareStorMs.contains(files))
        state.counters["ratio_to_bare_stor"] = perFile / g_bareStorMs[files];
}

// curl sends every file of the queue in one run over one connection, with the commands
// given for each file (SIZE, RNFR and RNTO after its STOR for the same steps as the pass).
void runCurl(benchmark::State &state, Peer peer)
{
    const int files = int(state.range(0));
    double ms = 0;
    double cpu = 0;
    QList<double> fileMs;
    for (auto _ : state) {
        state.PauseTiming();
        fill(files);
        settleConnections();
        const QString config = g_dir->path() + QStringLiteral("/curl.conf");
        {
            QFile f(config);
            f.open(QIODevice::WriteOnly);
            QTextStream out(&f);
            for (int i = 0; i < files; ++i) {
                const QString name = fileName(i);
                const QString stored = peer == Peer::SameSteps ? modFTP::temporaryName(name) : name;
                // "next" starts the options of the next file afresh; the connection stays.
                if (i > 0)
                    out << "next\n";
                out << "user = \"" << FtpTestServer::User << ':' << FtpTestServer::Password << "\"\n"
                    << "write-out = \"%{time_total}\\n\"\n"
                    << "upload-file = \"" << queueFolder() << name << "\"\n"
                    << "url = \"ftp://" << g_server->address() << '/' << stored << "\"\n";
                if (peer == Peer::SameSteps)
                    out << "quote = \"-SIZE " << stored << "\"\nquote = \"-RNFR " << stored << "\"\nquote = \"-RNTO " << name
                        << "\"\n";
            }
        }
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const double cpuBefore = cpuMs(RUSAGE_CHILDREN);
        QProcess curl;
        curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("-K"), config});
        if (!curl.waitForFinished(-1) || curl.exitCode() != 0) {
            std::fprintf(stderr, "%s\n", curl.readAllStandardError().constData());
            state.SkipWithError("curl failed");
            return;
        }
        ms += double(t.nsecsElapsed()) / 1e6;
        cpu += cpuMs(RUSAGE_CHILDREN) - cpuBefore;
        state.PauseTiming();
        // Every file under its own name, none left under a temporary (hidden) one.
        if (QDir(g_server->home()).entryList(QDir::Files | QDir::Hidden).size() != files ||
            QDir(g_server->home()).entryList(QDir::Files).size() != files) {
            state.SkipWithError("curl did not leave every file under its name");
            return;
        }
        state.ResumeTiming();
        for (const QByteArray &line : curl.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                fileMs.append(line.toDouble() * 1000);
        }
    }
    report(state, ms, cpu, fileMs, peer);
}

// The bare upload: one STOR a file under its own name.
void BM_CurlBareStor(benchmark::State &state)
{
    runCurl(state, Peer::BareStor);
}

// The floor: the pass's own steps for each file.
void BM_CurlSameSteps(benchmark::State &state)
{
    runCurl(state, Peer::SameSteps);
}

void BM_UploadPass(benchmark::State &state)
{
    const int files = int(state.range(0));
    double ms = 0;
    double cpu = 0;
    QList<double> fileMs;
    for (auto _ : state) {
        state.PauseTiming();
        fill(files);
        settleConnections();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const double cpuBefore = cpuMs(RUSAGE_SELF);
        modFTP ftp;
        UploadPass pass(FtpAccess{g_server->address(), FtpTestServer::User, FtpTestServer::Password, QStringLiteral("/")},
                        queueFolder(), g_dir->path() + QStringLiteral("/FTP-Upload.log"));
        QStringList failures;
        QElapsedTimer file;
        const UploadPass::Outcome outcome = pass.run(ftp, [&](const UploadEvent &e) {
            if (e.kind == UploadEvent::ConnectFailed || e.kind == UploadEvent::UploadFailed)
                failures.append(e.statusText());
            // From the connection, then from file to file.
            if (e.kind == UploadEvent::Uploaded)
                fileMs.append(double(file.nsecsElapsed()) / 1e6);
            if (e.kind == UploadEvent::Connected || e.kind == UploadEvent::Uploaded)
                file.start();
        });
        if (outcome != UploadPass::Outcome::Finished || !QDir(queueFolder()).isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failures.join(u'\n')));
            state.SkipWithError("the pass did not empty the queue");
            return;
        }
        ms += double(t.nsecsElapsed()) / 1e6;
        cpu += cpuMs(RUSAGE_SELF) - cpuBefore;
    }
    report(state, ms, cpu, fileMs, Peer::None);
}

// Each size beside its floor and the bare upload, one round each.
BENCHMARK(BM_CurlBareStor)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlSameSteps)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UploadPass)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlBareStor)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CurlSameSteps)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UploadPass)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    FtpTestServer server;
    if (!server.start()) {
        std::fprintf(stderr, "the FTP server (pyftpdlib under /usr/bin/python3) did not start\n");
        return 1;
    }
    g_dir = &dir;
    g_server = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
