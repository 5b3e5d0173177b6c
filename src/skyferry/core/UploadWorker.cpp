/*
 * Runs one upload pass per call and passes its events on as signals.
 */
#include "skyferry/core/UploadWorker.h"

UploadWorker::UploadWorker(const FtpAccess &access, const QString &queueFolder, const QString &logPath)
    : m_pass(access, queueFolder, logPath)
{
    // Queued signals between threads need the type registered.
    qRegisterMetaType<UploadEvent>();
}

void UploadWorker::runPass()
{
    // Stays Cancelled when cancel() came before the pass.
    UploadPass::Outcome outcome = UploadPass::Outcome::Cancelled;
    if (!m_ftp.cancelled())
        outcome = m_pass.run(m_ftp, [this](const UploadEvent &e) { Q_EMIT event(e); });
    Q_EMIT passFinished(int(outcome));
}
