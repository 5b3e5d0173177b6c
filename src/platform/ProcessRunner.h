#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// How a started program ended, as far as we could tell.
enum class ProcessStatus {
    Finished,       // ran and exited; see exitCode
    Crashed,        // ended by a signal
    TimedOut,       // still running when the time was up; it was killed (run) or left alone (waitForPid)
    FailedToStart,  // not found, not executable, or no process to wait for
    Busy            // another wait that lets events run was already running: refused, nothing started
};

struct ProcessResult {
    ProcessStatus status = ProcessStatus::FailedToStart;
    int exitCode = -1;          // meaningful when status == Finished
    QByteArray standardOutput;  // filled only when ProcessOptions::captureOutput
    QByteArray standardError;
    QString errorText;          // a short reason when it did not finish, for logs

    bool finished() const { return status == ProcessStatus::Finished; }
    // Finished with exit code 0.
    bool succeeded() const { return status == ProcessStatus::Finished && exitCode == 0; }
};

struct ProcessOptions {
    static constexpr int NoTimeout = -1;

    int timeoutMs = 30000;         // NoTimeout waits as long as the program runs
    bool captureOutput = false;    // otherwise output is discarded
    bool eventsWhileWaiting = true;  // false: a plain blocking wait (short helper commands)
    QString workingDirectory;      // empty: ours
};

// Starts outside programs with an argument list (never through a shell) and waits for them.
// A wait that lets events run keeps the window alive; only one such wait may run at a time
// in a thread: a second one, started from an event handler while the first waits, gets
// ProcessStatus::Busy at once instead of nesting inside it.
class ProcessRunner
{
public:
    virtual ~ProcessRunner() = default;

    // Starts the program and waits for it to end (or for the time-out, then kills it).
    virtual ProcessResult run(const QString &program, const QStringList &arguments,
                              const ProcessOptions &options = {}) = 0;
    // Starts the program on its own; it outlives us. pid receives its process id.
    virtual bool startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingDirectory = QString(), qint64 *pid = nullptr) = 0;
    // Waits until process pid has ended, letting events run (checks every 100 ms).
    // Finished with exitCode 0 when it ended (its code is not ours to know), FailedToStart
    // when there was no such process, TimedOut when it still runs after timeoutMs.
    virtual ProcessResult waitForPid(qint64 pid, int timeoutMs = ProcessOptions::NoTimeout) = 0;
    // True while a wait that lets events run is going on in this thread.
    static bool isWaiting();

    // Marks a wait of the caller's own that lets events run (a program kept open and fed
    // over its input), so that a wait started from an event handler meanwhile is refused
    // as Busy, as it is inside run().
    class WaitScope
    {
    public:
        WaitScope();
        ~WaitScope();
        WaitScope(const WaitScope &) = delete;
        WaitScope &operator=(const WaitScope &) = delete;

    private:
        bool m_outer;
    };

    // The Linux runner.
    static std::unique_ptr<ProcessRunner> create();
    // Full path of a program: beside our own executable, then in the program folder,
    // then on PATH. A name with a "/" is taken as a path. Empty when not found.
    static QString findProgram(const QString &name);
    // The full paths findProgram looks at before PATH, in its order.
    static QStringList searchedPlaces(const QString &name);
};

class LinuxProcessRunner : public ProcessRunner
{
public:
    ProcessResult run(const QString &program, const QStringList &arguments,
                      const ProcessOptions &options = {}) override;
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory = QString(), qint64 *pid = nullptr) override;
    ProcessResult waitForPid(qint64 pid, int timeoutMs = ProcessOptions::NoTimeout) override;
};
