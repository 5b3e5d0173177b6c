#pragma once
#include <QList>
#include <utility>

#include "platform/ProcessRunner.h"

// Records every call and answers with a set result (default: finished with code 0).
class FakeProcessRunner : public ProcessRunner
{
public:
    struct Call {
        QString program;
        QStringList arguments;
        bool detached = false;
    };

    ProcessResult run(const QString &program, const QStringList &arguments,
                      const ProcessOptions &options = {}) override;
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &workingDirectory = QString(), qint64 *pid = nullptr) override;
    ProcessResult waitForPid(qint64 pid, int timeoutMs = ProcessOptions::NoTimeout) override;

    // The answer for a program (by the name or path passed in); others get defaultResult.
    void setResult(const QString &program, const ProcessResult &result) { m_results.append({program, result}); }
    ProcessResult defaultResult{ProcessStatus::Finished, 0, {}, {}, {}};
    QList<Call> calls;
    QList<qint64> waitedPids;

private:
    QList<std::pair<QString, ProcessResult>> m_results;
};
