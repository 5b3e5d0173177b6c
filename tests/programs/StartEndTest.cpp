// Every program of the suite, started as a user starts it, ends when SIGTERM arrives at
// any moment of its start: with a normal exit, and without starting anything more.
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <pthread.h>

#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "TestSupport.h"

namespace {

struct Program
{
    const char *name;
    const char *executable;
    const char *title;  // its single-instance channel; empty: it has none
};

// When the signal is sent: a delay after the start picks a moment; "at once" is the very
// first moment the program can take a signal (it is held until then); "channel open" is
// once its single-instance channel exists, "running" once it answers there.
struct Moment
{
    enum Kind { Delay, ChannelOpen, Running };
    const char *name;
    int delayMs;
    Kind kind = Delay;
};

const Program kPrograms[] = {
    {"Raderuzado", RADERUZADO_EXE, "Raderuzado"}, {"Dawnshift", DAWNSHIFT_EXE, "Dawnshift"},
    {"Glassfold", GLASSFOLD_EXE, "Glassfold"},    {"Tagscope", TAGSCOPE_EXE, ""},
    {"Lensdeck", LENSDECK_EXE, "Lensdeck"},       {"Skyferry", SKYFERRY_EXE, "Skyferry"},
};

const Moment kMoments[] = {
    {"AtOnce", 0},       {"After5ms", 5},     {"After20ms", 20},   {"After60ms", 60},
    {"After100ms", 100}, {"After130ms", 130}, {"After160ms", 160}, {"After250ms", 250},
    {"After500ms", 500}, {"ChannelOpen", 0, Moment::ChannelOpen}, {"Running", 0, Moment::Running},
};

void PrintTo(const Program &p, std::ostream *os) { *os << p.name; }
void PrintTo(const Moment &m, std::ostream *os) { *os << m.name; }

bool listens(const QString &title)
{
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::serverName(title));
    return socket.waitForConnected(1000);
}

// A started fake is seen whether it has written its mark yet or is still on its way to it.
bool fakeStarted(const QString &fake, const QString &mark)
{
    if (QFile::exists(mark))
        return true;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (TestSupport::readBytes(QStringLiteral("/proc/%1/cmdline").arg(pid)).contains(fake.toLocal8Bit()))
            return true;
    }
    return QFile::exists(mark);
}

class StartEnd : public ::testing::TestWithParam<std::tuple<Program, Moment>>
{
protected:
    void SetUp() override
    {
        // A user of its own for every run: nothing left by another row decides this one.
        for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            QDir(qEnvironmentVariable(folder)).removeRecursively();
            QDir().mkpath(qEnvironmentVariable(folder));
        }
        commands.add(QStringLiteral("setwall"));
        commands.add(QStringLiteral("skyferry"), 0, QStringLiteral("echo started >> '%1'").arg(skyferryMark()));
        QDir().mkpath(pictures());

        IniSettingsStore raderuzado(QStringLiteral("Raderuzado"));
        raderuzado.setValue(QStringLiteral("FirstStart"), QStringLiteral("True"));
        raderuzado.setValue(QStringLiteral("PfadBildOrdner"), pictures());
        raderuzado.setValue(QStringLiteral("WallpaperBefehl"), commands.dir() + QStringLiteral("/setwall"));
        raderuzado.setValue(QStringLiteral("Intervall"), QStringLiteral("60"));  // Dawnshift stays
        raderuzado.sync();
        IniSettingsStore lensdeck(QStringLiteral("Lensdeck"));
        lensdeck.setValue(QStringLiteral("FTP-On"), QStringLiteral("1"));
        lensdeck.sync();
    }

    QString pictures() const { return commands.dir() + QStringLiteral("/Bilder/"); }
    QString skyferryMark() const { return commands.dir() + QStringLiteral("/skyferry.started"); }

    TestSupport::FakeCommands commands;
};

TEST_P(StartEnd, EndsNormallyAndStartsNothingMore)
{
    const auto &[program, moment] = GetParam();
    const QString lensdeckSettings = SettingsStore::filePath(QStringLiteral("Lensdeck"));
    const QByteArray lensdeckBefore = TestSupport::readBytes(lensdeckSettings);

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();  // this test's own XDG folders
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), TestSupport::absentSessionBus());
    env.insert(QStringLiteral("LENSDECK_SOURCE"), QStringLiteral("pattern"));
    process.setProcessEnvironment(env);
    // The signal waits in the new process until the program takes it: no moment falls
    // before the program could know of it.
    process.setChildProcessModifier([] {
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &term, nullptr);
    });
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QString::fromUtf8(program.executable), {});
    ASSERT_TRUE(process.waitForStarted(30000));

    const QString title = QString::fromUtf8(program.title);
    // Without a channel to watch, a moment well into its start stands in for the two that
    // watch it. A delay only picks the moment: what is checked holds for every moment.
    const int delayMs = moment.kind != Moment::Delay && title.isEmpty() ? 1000 : moment.delayMs;
    if (delayMs > 0) {
        QTest::qWait(delayMs);
    } else if (moment.kind == Moment::ChannelOpen) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return listens(title); }, 60000));
    } else if (moment.kind == Moment::Running) {
        LocalSocketSingleInstance probe(title);
        ASSERT_TRUE(QTest::qWaitFor([&] { return probe.sendToPrimary(SingleInstance::Activate); }, 60000));
    }
    ASSERT_EQ(process.state(), QProcess::Running) << "it ended by itself before it was told to";
    ::kill(pid_t(process.processId()), SIGTERM);

    ASSERT_TRUE(process.waitForFinished(60000)) << program.name << " is still running after SIGTERM";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);

    if (QByteArrayView(program.name) == "Lensdeck") {
        if (std::string_view(moment.name) == "AtOnce") {
            // Told to quit before it had loaded anything: it starts nothing and writes nothing.
            EXPECT_FALSE(fakeStarted(commands.dir() + QStringLiteral("/skyferry"), skyferryMark()));
            EXPECT_EQ(TestSupport::readBytes(lensdeckSettings), lensdeckBefore);
        } else if (fakeStarted(commands.dir() + QStringLiteral("/skyferry"), skyferryMark())) {
            // A Skyferry only from a start that was complete: its Exit kept the window's place.
            EXPECT_TRUE(TestSupport::readBytes(lensdeckSettings).contains("LensdeckLeft"));
        }
    }
}

std::string rowName(const ::testing::TestParamInfo<StartEnd::ParamType> &info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, StartEnd,
                         ::testing::Combine(::testing::ValuesIn(kPrograms), ::testing::ValuesIn(kMoments)), rowName);

}  // namespace
