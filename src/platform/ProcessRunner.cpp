/*
 * Finds outside programs, runs them through QProcess and turns the way they ended into a
 * ProcessResult. run waits either in a local event loop or with blocking calls, and both branches
 * meet in the same evaluation of start error, time-out and exit state. waitForPid watches a
 * process that need not be our child by polling /proc. A flag per thread, shared by the
 * event-running waits and WaitScope, makes a second such wait in that thread return Busy.
 */
#include "platform/ProcessRunner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/ProgramFolder.h"

namespace {

// One event-running wait per thread: a handler that runs inside it must not start a
// second one, whose loop would hold the first until it ends.
thread_local bool t_waiting = false;

// Clears the flag on leaving instead of restoring it, so it may only be created once t_waiting was
// found false, as run and waitForPid check first.
class WaitGuard
{
public:
    WaitGuard() { t_waiting = true; }
    ~WaitGuard() { t_waiting = false; }
    WaitGuard(const WaitGuard &) = delete;
    WaitGuard &operator=(const WaitGuard &) = delete;
};

ProcessResult failure(ProcessStatus status, const QString &text)
{
    ProcessResult r;
    r.status = status;
    r.errorText = text;
    return r;
}

bool isExecutableFile(const QString &path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
}

// A process that ended but was not reaped yet (our own child) still has /proc/<pid>.
bool processAlive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');  // the name may hold blanks and brackets
    // A line that cannot be parsed counts as alive, so that a wait does not end on it.
    if (close < 0 || close + 2 >= line.size())
        return true;
    // The state letter stands two places after the bracket, as in "42 (sh) Z". A zombie counts as
    // ended; otherwise the wait for an unreaped child would go on.
    return line.at(close + 2) != 'Z';
}

}  // namespace

bool ProcessRunner::isWaiting()
{
    return t_waiting;
}

// Keeps the outer value so that scopes can nest: when an inner one ends, the flag stays set for
// the outer.
ProcessRunner::WaitScope::WaitScope() : m_outer(t_waiting)
{
    t_waiting = true;
}

ProcessRunner::WaitScope::~WaitScope()
{
    t_waiting = m_outer;
}

std::unique_ptr<ProcessRunner> ProcessRunner::create()
{
    return std::make_unique<LinuxProcessRunner>();
}

QString ProcessRunner::findProgram(const QString &name)
{
    if (name.isEmpty())
        return {};
    // A path is never searched for; a relative one is resolved against the current directory.
    if (name.contains(u'/'))
        return isExecutableFile(name) ? QFileInfo(name).absoluteFilePath() : QString();
    for (const QString &place : searchedPlaces(name)) {
        if (isExecutableFile(place))
            return place;
    }
    return QStandardPaths::findExecutable(name);
}

QStringList ProcessRunner::searchedPlaces(const QString &name)
{
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    QStringList places;
    // SUITE_PROGRAM_DIR stands in for the own executable's folder (tests point it at their
    // fake programs; set but empty, no folder comes first).
    QString own;
    if (qEnvironmentVariableIsSet("SUITE_PROGRAM_DIR"))
        own = qEnvironmentVariable("SUITE_PROGRAM_DIR");
    else if (QCoreApplication::instance())
        own = QCoreApplication::applicationDirPath();
    if (!own.isEmpty())
        places << own + u'/' + name;
    places << ProgramFolder::path() + name;
    return places;
}

ProcessResult LinuxProcessRunner::run(const QString &program, const QStringList &arguments,
                                      const ProcessOptions &options)
{
    // Only an event-running wait is refused. A blocking run may happen inside another wait, as it
    // starts no event loop that would nest.
    if (options.eventsWhileWaiting && t_waiting)
        return failure(ProcessStatus::Busy, QStringLiteral("another wait is running"));
    const QString path = findProgram(program);
    if (path.isEmpty())
        return failure(ProcessStatus::FailedToStart, QStringLiteral("program not found: ") + program);

    QProcess process;
    process.setProgram(path);
    process.setArguments(arguments);
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
    if (!options.captureOutput) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    // A program that reads its input meets the end of file at once instead of waiting for text
    // nobody types.
    process.setStandardInputFile(QProcess::nullDevice());

    bool timedOut = false;
    if (options.eventsWhileWaiting) {
        WaitGuard guard;
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // A program that could not be started emits no finished signal, so the loop needs this
        // second way out.
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                loop.quit();
        });
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        process.start();
        // A quit requested before exec() has no effect, so after a start that failed at once the
        // loop must not be entered.
        if (process.state() != QProcess::NotRunning) {
            if (options.timeoutMs >= 0)
                timer.start(options.timeoutMs);
            loop.exec();
        }
        // The loop may also end because the application is quitting: the program is not
        // left running behind us then either.
        if (process.state() != QProcess::NotRunning)
            timedOut = true;
    } else {
        process.start();
        // waitForFinished also returns false when the process is already over, so the state
        // decides whether time really ran out.
        if (process.waitForStarted(-1) && !process.waitForFinished(options.timeoutMs))
            timedOut = process.state() != QProcess::NotRunning;
    }

    // Comes before the exit status, which says nothing about a program that never ran.
    if (process.error() == QProcess::FailedToStart && process.state() == QProcess::NotRunning && !timedOut)
        return failure(ProcessStatus::FailedToStart, process.errorString());

    ProcessResult result;
    if (timedOut) {
        process.kill();
        // Gives the killed process up to two seconds to be reaped before the output so far is read
        // and the QProcess is destroyed.
        process.waitForFinished(2000);
        result.status = ProcessStatus::TimedOut;
        result.errorText = QStringLiteral("no end after %1 ms; killed").arg(options.timeoutMs);
    } else if (process.exitStatus() == QProcess::CrashExit) {
        result.status = ProcessStatus::Crashed;
        result.errorText = process.errorString();
    } else {
        result.status = ProcessStatus::Finished;
        result.exitCode = process.exitCode();
    }
    if (options.captureOutput) {
        result.standardOutput = process.readAllStandardOutput();
        result.standardError = process.readAllStandardError();
    }
    return result;
}

bool LinuxProcessRunner::startDetached(const QString &program, const QStringList &arguments,
                                       const QString &workingDirectory, qint64 *pid)
{
    // Resolved first, so a program that is not found returns false and leaves pid untouched.
    const QString path = findProgram(program);
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, arguments, workingDirectory, pid);
}

ProcessResult LinuxProcessRunner::waitForPid(qint64 pid, int timeoutMs)
{
    // This wait always runs events, so unlike run it has no case that may go on inside another.
    if (t_waiting)
        return failure(ProcessStatus::Busy, QStringLiteral("another wait is running"));
    if (pid <= 0 || !processAlive(pid))
        return failure(ProcessStatus::FailedToStart, QStringLiteral("no process %1").arg(pid));

    WaitGuard guard;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!processAlive(pid))
            loop.quit();
    });
    // The end is noticed at the next tick, so about 100 ms late at worst.
    poll.start(100);
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    if (timeoutMs >= 0)
        limit.start(timeoutMs);
    loop.exec();

    // Asked again because the loop also ends when the application quits; a process still there is
    // then reported as TimedOut and left running.
    if (timedOut || processAlive(pid))
        return failure(ProcessStatus::TimedOut, QStringLiteral("process %1 still runs").arg(pid));
    ProcessResult result;
    result.status = ProcessStatus::Finished;
    result.exitCode = 0;
    return result;
}
