#include "skyferry/core/UploadPass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "skyferry/core/modFTP.h"

namespace {

QFileInfoList listed(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

UploadPass::UploadPass(const FtpAccess &access, const QString &queueFolder, const QString &logPath)
    : m_access(access), m_queueFolder(queueFolder), m_logPath(logPath)
{
    if (!m_queueFolder.endsWith(u'/'))
        m_queueFolder += u'/';
}

QStringList UploadPass::queueFiles(const QString &queueFolder)
{
    QStringList names;
    for (const QFileInfo &info : listed(queueFolder))
        names.append(info.fileName());
    return names;
}

QString UploadPass::nextReady(const QString &queueFolder, const QDateTime &now)
{
    for (const QFileInfo &info : listed(queueFolder)) {
        if (info.fileName().startsWith(u'.'))
            continue;
        if (qAbs(info.lastModified().msecsTo(now)) < SettleMs)
            continue;
        return info.fileName();
    }
    return QString();
}

void UploadPass::emitEvent(const UploadEvent &event, const std::function<void(const UploadEvent &)> &report,
                           bool log) const
{
    if (log)
        modFTP::WriteLog(m_logPath, event.logText());
    if (report)
        report(event);
}

UploadPass::Outcome UploadPass::run(modFTP &ftp, const std::function<void(const UploadEvent &)> &report)
{
    if (nextReady(m_queueFolder).isEmpty())
        return Outcome::NothingToDo;

    const bool failing = !m_loggedFailure.isEmpty();
    emitEvent({UploadEvent::Connecting, {}, {}}, report, !failing);
    ftp.setTransport(m_access.transport, m_access.pin);
    if (!ftp.Connect(m_access.server, m_access.user, m_access.password)) {
        ftp.Disconnect();
        if (ftp.cancelled())
            return Outcome::Cancelled;
        const bool refused = ftp.lastFailure() == modFTP::Failure::LoginRefused;
        QString reason = ftp.lastError();
        if (refused)
            reason += QStringLiteral("; kein neuer Versuch bis zum nächsten Start");
        const bool fresh = reason != m_loggedFailure;
        m_loggedFailure = reason;
        emitEvent({UploadEvent::ConnectFailed, {}, reason}, report, fresh);
        return refused ? Outcome::LoginRefused : Outcome::ConnectFailed;
    }
    m_loggedFailure.clear();
    emitEvent({failing ? UploadEvent::Reconnected : UploadEvent::Connected, {}, {}}, report);

    for (QString name = nextReady(m_queueFolder); !name.isEmpty(); name = nextReady(m_queueFolder)) {
        const QString local = m_queueFolder + name;
        if (!ftp.PutFile(local, m_access.folder + name, modFTP::FTP_TRANSFER_TYPE_BINARY)) {
            if (ftp.cancelled())
                break;
            emitEvent({UploadEvent::UploadFailed, name, {}}, report);
            break;
        }
        emitEvent({UploadEvent::Uploaded, name, {}}, report);
        // A file that cannot be deleted would be sent again at once: leave it for the next pass.
        if (!QFile::remove(local) && QFileInfo::exists(local))
            break;
        if (ftp.cancelled())
            break;
    }

    ftp.Disconnect();
    if (ftp.cancelled())
        return Outcome::Cancelled;
    emitEvent({UploadEvent::Disconnected, {}, {}}, report);
    return Outcome::Finished;
}
