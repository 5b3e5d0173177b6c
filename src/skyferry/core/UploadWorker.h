#pragma once
#include <QObject>

#include "skyferry/core/modFTP.h"
#include "skyferry/core/UploadEvent.h"
#include "skyferry/core/UploadPass.h"
#include "ftp/FtpAccess.h"

// Runs upload passes on the thread it lives on, so that the window stays responsive
// while files travel.
class UploadWorker : public QObject
{
    Q_OBJECT
public:
    UploadWorker(const FtpAccess &access, const QString &queueFolder, const QString &logPath);

    // Thread-safe: a running pass ends soon and no later pass starts.
    void cancel() { m_ftp.cancel(); }

public Q_SLOTS:
    void runPass();

Q_SIGNALS:
    void event(const UploadEvent &event);
    // The pass is over (UploadPass::Outcome as int).
    void passFinished(int outcome);

private:
    UploadPass m_pass;  // kept from pass to pass: it remembers what it logged
    modFTP m_ftp;
};
