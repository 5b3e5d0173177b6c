/*
 * Runs real programs through LinuxProcessRunner and checks how arguments, output, exit states,
 * time limits and nested waits come back to the caller. The waiting state is shared by the whole
 * process, not kept per runner: while one wait keeps events running, another such wait is answered
 * with Busy, and the state must be free again afterwards. Files written by the started shells
 * prove what happened in them and when. The last tests cover where programs are looked up and the
 * fake runner that stands in for the real one.
 */
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/ProcessRunner.h"
#include "platform/ProgramFolder.h"
#include "ScopedEnv.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"

namespace {

// Keeps the program's output for the checks. The time limit turns a hanging program into a failed
// check instead of a stuck test run.
ProcessOptions captured(int timeoutMs = 30000)
{
    ProcessOptions o;
    o.captureOutput = true;
    o.timeoutMs = timeoutMs;
    return o;
}

}  // namespace

TEST(ProcessRunner, ArgumentsReachTheProgramUnchanged)
{
    LinuxProcessRunner runner;
    // printf repeats its format for each further argument, so every argument is followed by a bar
    // and the empty last one appears as the extra bar at the end. If a shell came in between,
    // $HOME and the backticks would be expanded.
    const QStringList args{"%s|", "a b", "  zwei  Blanks ", "ä\"$HOME;`x`'", ""};
    const ProcessResult r = runner.run(QStringLiteral("printf"), args, captured());
    ASSERT_TRUE(r.succeeded()) << qPrintable(r.errorText);
    EXPECT_EQ(QString::fromUtf8(r.standardOutput), QStringLiteral("a b|  zwei  Blanks |ä\"$HOME;`x`'||"));
}

TEST(ProcessRunner, HowItEnded)
{
    LinuxProcessRunner runner;
    struct Case {
        QString program;
        QStringList args;
        ProcessStatus status;
        int exitCode;
    };
    const QList<Case> cases{
        {"sh", {"-c", "exit 3"}, ProcessStatus::Finished, 3},
        {"sh", {"-c", "echo out; echo err >&2"}, ProcessStatus::Finished, 0},
        {"sh", {"-c", "kill -SEGV $$"}, ProcessStatus::Crashed, -1},
        {"no-such-program-anywhere", {}, ProcessStatus::FailedToStart, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.args.join(u' ')));
        const ProcessResult r = runner.run(c.program, c.args, captured());
        EXPECT_EQ(r.status, c.status);
        // An exit code means something only after a normal end; the -1 in the other rows is never
        // compared.
        if (c.status == ProcessStatus::Finished) {
            EXPECT_EQ(r.exitCode, c.exitCode);
        }
    }
    const ProcessResult r = runner.run(QStringLiteral("sh"), {"-c", "echo out; echo err >&2"}, captured());
    EXPECT_EQ(r.standardOutput, QByteArray("out\n"));
    EXPECT_EQ(r.standardError, QByteArray("err\n"));
}

TEST(ProcessRunner, TimeOutKillsTheProgram)
{
    // A program that would outlast the test: a wait for its own end would hang the test.
    LinuxProcessRunner runner;
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    // Waiting with and without an event loop must both keep the time limit.
    for (const bool events : {true, false}) {
        ProcessOptions o;
        o.timeoutMs = 200;
        o.eventsWhileWaiting = events;
        // Otherwise the second pass could read the first pass's pid if its shell was stopped
        // before writing one.
        QFile::remove(pidFile);
        // The argument after the script becomes $0, which passes the path without quoting it into
        // the script. exec keeps the shell's pid, so the pid in the file is that of the sleep
        // itself.
        const ProcessResult r =
            runner.run(QStringLiteral("sh"), {"-c", "echo $$ > \"$0\"; exec sleep 600", pidFile}, o);
        EXPECT_EQ(r.status, ProcessStatus::TimedOut);
        const pid_t pid = pid_t(TestSupport::readBytes(pidFile).trimmed().toLongLong());
        if (pid > 0) {  // under load the time may be up before the shell ran
            // Signal 0 sends nothing and only asks whether the pid exists. A zombie would still
            // count as existing, so the program must have been reaped as well as killed.
            EXPECT_NE(::kill(pid, 0), 0) << "still running: " << pid;
        }
    }
}

TEST(ProcessRunner, WaitKeepsEventsRunningAndRefusesANestedWait)
{
    LinuxProcessRunner runner;
    QTemporaryDir dir;
    const QString flag = dir.filePath(QStringLiteral("timer-ran"));
    ProcessResult nested;
    ProcessResult nestedPid;
    ProcessResult blocking;
    bool timerRan = false;
    // Fires inside the outer run's wait. If that wait did not process events, the flag file would
    // never appear and the outer program would run into its time limit.
    QTimer::singleShot(20, [&] {
        timerRan = true;
        EXPECT_TRUE(ProcessRunner::isWaiting());
        nested = runner.run(QStringLiteral("true"), {});
        // Another runner object gets Busy too. The pid is the test's own and cannot end meanwhile,
        // so an accepted wait would give TimedOut instead.
        nestedPid = LinuxProcessRunner().waitForPid(QCoreApplication::applicationPid(), 100);
        ProcessOptions plain;
        plain.eventsWhileWaiting = false;
        blocking = runner.run(QStringLiteral("true"), {}, plain);  // a plain wait may run inside
        // Written last, so the outer program is still running during all the nested calls.
        TestSupport::writeBytes(flag, "1");
    });
    // The program runs until the timer has run.
    ProcessOptions o;
    o.timeoutMs = 60000;
    const ProcessResult outer =
        runner.run(QStringLiteral("sh"), {"-c", "while [ ! -e \"$0\" ]; do sleep 0.02; done", flag}, o);
    EXPECT_TRUE(outer.succeeded());
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(nested.status, ProcessStatus::Busy);
    EXPECT_EQ(nestedPid.status, ProcessStatus::Busy);
    EXPECT_TRUE(blocking.succeeded());
    EXPECT_FALSE(ProcessRunner::isWaiting());
    EXPECT_TRUE(runner.run(QStringLiteral("true"), {}).succeeded());  // free again afterwards
}

TEST(ProcessRunner, AWaitOfTheCallersOwnRefusesNestedWaitsToo)
{
    LinuxProcessRunner runner;
    {
        // The scope alone marks the process as waiting; no program has to be running.
        const ProcessRunner::WaitScope outer;
        EXPECT_TRUE(ProcessRunner::isWaiting());
        EXPECT_EQ(runner.run(QStringLiteral("true"), {}).status, ProcessStatus::Busy);
        {
            const ProcessRunner::WaitScope inner;
        }
        EXPECT_TRUE(ProcessRunner::isWaiting());  // the inner scope leaves the outer one standing
    }
    EXPECT_FALSE(ProcessRunner::isWaiting());
    EXPECT_TRUE(runner.run(QStringLiteral("true"), {}).succeeded());
}

TEST(ProcessRunner, WaitForPid)
{
    LinuxProcessRunner runner;
    qint64 pid = 0;
    QTemporaryDir dir;
    const QString ended = dir.filePath(QStringLiteral("ended"));
    // The shell touches the file as its last step, so finding it after the wait shows that the
    // wait did not return early.
    ASSERT_TRUE(runner.startDetached(QStringLiteral("sh"), {"-c", "sleep 0.3; touch \"$0\"", ended}, QString(), &pid));
    EXPECT_EQ(runner.waitForPid(pid, 60000).status, ProcessStatus::Finished);
    EXPECT_TRUE(QFile::exists(ended));  // waited for its end

    // Outlasts the 200 ms wait by far; the test then kills it so that it does not linger.
    ASSERT_TRUE(runner.startDetached(QStringLiteral("sleep"), {"20"}, QString(), &pid));
    EXPECT_EQ(runner.waitForPid(pid, 200).status, ProcessStatus::TimedOut);
    ::kill(pid_t(pid), SIGKILL);

    // Zero and negative numbers name process groups in kill(), not single processes, so they are
    // turned down before any waiting.
    EXPECT_EQ(runner.waitForPid(0).status, ProcessStatus::FailedToStart);
    EXPECT_EQ(runner.waitForPid(-5).status, ProcessStatus::FailedToStart);
}

TEST(ProcessRunner, FindsProgramsInTheProgramFolderBeforePath)
{
    TestSupport::FakeCommands fakes;
    fakes.add(QStringLiteral("suite-helper"));
    fakes.add(QStringLiteral("only-on-path"));
    EXPECT_EQ(ProcessRunner::findProgram(QStringLiteral("suite-helper")), fakes.dir() + QStringLiteral("/suite-helper"));
    // From here on the fakes are only on PATH, not in the folder that comes first.
    ScopedEnv noOwnFolder("SUITE_PROGRAM_DIR", QByteArray(""));

    // The helper now exists in both places, so getting this path shows that the program folder is
    // searched before PATH.
    const QString own = ProgramFolder::path() + QStringLiteral("suite-helper");
    QDir().mkpath(ProgramFolder::path());
    TestSupport::writeBytes(own, "#!/bin/sh\n");
    QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ProcessRunner::findProgram(QStringLiteral("suite-helper")), own);
    EXPECT_EQ(ProcessRunner::findProgram(QStringLiteral("only-on-path")), fakes.dir() + QStringLiteral("/only-on-path"));
    EXPECT_TRUE(ProcessRunner::findProgram(QStringLiteral("no-such-program-anywhere")).isEmpty());
    // The program folder is not temporary to this test, so the helper must not stay behind.
    QFile::remove(own);
}

TEST(ProcessRunner, FakeRecordsAndAnswers)
{
    auto fakeRunner = std::make_unique<FakeProcessRunner>();
    // Moving the unique_ptr hands over ownership but not the object, so this pointer stays valid
    // as long as runner lives.
    FakeProcessRunner *fake = fakeRunner.get();
    std::unique_ptr<ProcessRunner> runner = std::move(fakeRunner);
    ProcessResult failing;
    failing.status = ProcessStatus::Finished;
    failing.exitCode = 2;
    fake->setResult(QStringLiteral("exiftool"), failing);
    // A program without a set result counts as succeeded.
    EXPECT_TRUE(runner->run(QStringLiteral("gsettings"), {"a b"}).succeeded());
    EXPECT_EQ(runner->run(QStringLiteral("exiftool"), {}).exitCode, 2);
    ASSERT_EQ(fake->calls.size(), 2);
    EXPECT_EQ(fake->calls.at(0).arguments, QStringList{"a b"});
}
