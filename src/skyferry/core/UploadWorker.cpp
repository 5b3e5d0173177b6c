#include "UploadWorker.h"

#include "UploadPass.h"

UploadWorker::UploadWorker(const FtpAccess &access, const QString &queueFolder, const QString &logPath)
    : m_access(access), m_queueFolder(queueFolder), m_logPath(logPath)
{
    qRegisterMetaType<UploadEvent>();
}

void UploadWorker::runPass()
{
    UploadPass::Outcome outcome = UploadPass::Outcome::Cancelled;
    if (!m_ftp.cancelled()) {
        UploadPass pass(m_access, m_queueFolder, m_logPath);
        outcome = pass.run(m_ftp, [this](const UploadEvent &e) { Q_EMIT event(e); });
    }
    Q_EMIT passFinished(int(outcome));
}
