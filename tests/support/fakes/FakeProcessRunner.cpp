/*
 * Starts no process: calls are recorded and answered from the results the test has set.
 */
#include "fakes/FakeProcessRunner.h"

ProcessResult FakeProcessRunner::run(const QString &program, const QStringList &arguments,
                                     const ProcessOptions &)
{
    calls.append({program, arguments, false});
    // The first result set for a program wins; a later one for the same name is not reached.
    for (const auto &[name, result] : m_results) {
        if (name == program)
            return result;
    }
    return defaultResult;
}

bool FakeProcessRunner::startDetached(const QString &program, const QStringList &arguments,
                                      const QString &, qint64 *pid)
{
    calls.append({program, arguments, true});
    // The pid is filled in even when the start is reported as failed.
    if (pid)
        *pid = 4242;
    return defaultResult.status != ProcessStatus::FailedToStart;
}

ProcessResult FakeProcessRunner::waitForPid(qint64 pid, int)
{
    waitedPids.append(pid);
    return defaultResult;
}
