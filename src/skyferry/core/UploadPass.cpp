#include "skyferry/core/UploadPass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sys/stat.h>
#include <vector>

#include "skyferry/core/modFTP.h"

namespace {

QFileInfoList listed(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool settled(const QFileInfo &info, const QDateTime &now)
{
    return !info.fileName().startsWith(u'.') && qAbs(info.lastModified().msecsTo(now)) >= UploadPass::SettleMs;
}

// The queue as a pass sees it, listed once instead of before every file: each step takes
// the first ready file in name order, as a fresh listing would give it. The folder's own
// time tells when files came or went behind the pass's back (then it is listed again); the
// file about to be taken is looked at again, so one that vanished or is being rewritten
// is passed over; and before the pass ends a last listing catches any file that came
// unnoticed.
class QueueListing
{
public:
    explicit QueueListing(const QString &folder) : m_folder(folder), m_encoded(QFile::encodeName(folder)) { relist(); }

    // The first file that may be uploaded now and is not in skip; empty when there is none.
    QString next(const QDateTime &now, const QSet<QString> &skip = {})
    {
        if (folderStamp() != m_stamp)
            relist();
        for (;;) {
            for (size_t i = m_first; i < m_files.size(); ++i) {
                Entry &e = m_files[i];
                if (e.gone || !settled(e.info, now) || skip.contains(e.info.fileName()))
                    continue;
                e.info.refresh();
                if (!e.info.isFile()) {
                    e.gone = true;
                    continue;
                }
                if (!settled(e.info, now))
                    continue;
                m_fresh = false;
                return e.info.fileName();
            }
            if (m_fresh)
                return {};
            relist();
        }
    }

    // Called before the pass removes a file: a change of the folder since the last look
    // (during the upload) must not be taken for the pass's own removal.
    void beforeRemove()
    {
        if (folderStamp() != m_stamp)
            m_stamp = {};
    }

    // The pass removed the file (or found it gone).
    void removed(const QString &name)
    {
        for (size_t i = m_first; i < m_files.size(); ++i) {
            if (!m_files[i].gone && m_files[i].info.fileName() == name) {
                m_files[i].gone = true;
                break;
            }
        }
        while (m_first < m_files.size() && m_files[m_first].gone)
            ++m_first;
        if (m_stamp != Stamp{})
            m_stamp = folderStamp();  // else listed again at the next step
    }

private:
    struct Entry
    {
        QFileInfo info;
        bool gone = false;
    };
    struct Stamp
    {
        qint64 modifiedNs = -1;
        qint64 size = 0;  // on some file systems a folder's size follows its entries
        quint64 inode = 0;
        bool operator==(const Stamp &) const = default;
    };

    Stamp folderStamp() const
    {
        struct stat st {};
        if (::stat(m_encoded.constData(), &st) != 0)
            return {};
        return {qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec, qint64(st.st_size), quint64(st.st_ino)};
    }

    void relist()
    {
        m_stamp = folderStamp();
        const QFileInfoList infos = listed(m_folder);
        m_files.clear();
        m_files.reserve(size_t(infos.size()));
        for (const QFileInfo &info : infos)
            m_files.push_back({info, false});
        m_first = 0;
        m_fresh = true;
    }

    QString m_folder;
    QByteArray m_encoded;
    std::vector<Entry> m_files;
    size_t m_first = 0;  // the files before it are gone
    Stamp m_stamp;
    bool m_fresh = false;  // listed since the last file was handed out
};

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
        if (settled(info, now))
            return info.fileName();
    }
    return QString();
}

void UploadPass::emitEvent(const UploadEvent &event, const std::function<void(const UploadEvent &)> &report, Log log)
{
    if (log == Log::Held) {
        m_held.append(event.logText());
    } else if (log == Log::Now) {
        flushHeld();
        modFTP::WriteLog(m_logPath, event.logText());
        m_wroteThisPass = true;
    }
    if (report)
        report(event);
}

void UploadPass::flushHeld()
{
    for (const QString &text : std::as_const(m_held))
        modFTP::WriteLog(m_logPath, text);
    m_wroteThisPass = m_wroteThisPass || !m_held.isEmpty();
    m_held.clear();
}

UploadPass::Outcome UploadPass::run(modFTP &ftp, const std::function<void(const UploadEvent &)> &report)
{
    QueueListing queue(m_queueFolder);
    // Files that failed before wait until the others are through, oldest failure first.
    const QSet<QString> waiting(m_waiting.cbegin(), m_waiting.cend());
    QStringList waitingTurn;
    for (const QString &name : std::as_const(m_waiting)) {
        const QFileInfo info(m_queueFolder + name);
        if (info.isFile() && settled(info, QDateTime::currentDateTime()))
            waitingTurn.append(name);
    }
    QSet<QString> passedOver = waiting;  // and the files that failed in this pass
    const auto nextFile = [&] {
        const QString name = queue.next(QDateTime::currentDateTime(), passedOver);
        if (!name.isEmpty())
            return name;
        while (!waitingTurn.isEmpty() && !QFileInfo(m_queueFolder + waitingTurn.first()).isFile())
            waitingTurn.removeFirst();
        return waitingTurn.isEmpty() ? QString() : waitingTurn.takeFirst();
    };
    QString name = nextFile();
    if (name.isEmpty()) {
        forgetGone();
        return Outcome::NothingToDo;
    }
    m_held.clear();
    m_wroteThisPass = false;

    const bool failing = !m_loggedFailure.isEmpty();
    emitEvent({UploadEvent::Connecting, {}, {}}, report, failing ? Log::Never : Log::Held);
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
        emitEvent({UploadEvent::ConnectFailed, {}, reason}, report, fresh ? Log::Now : Log::Never);
        return refused ? Outcome::LoginRefused : Outcome::ConnectFailed;
    }
    m_loggedFailure.clear();
    if (failing)
        emitEvent({UploadEvent::Reconnected, {}, {}}, report, Log::Now);
    else
        emitEvent({UploadEvent::Connected, {}, {}}, report, Log::Held);

    for (; !name.isEmpty(); name = nextFile()) {
        const QString local = m_queueFolder + name;
        const bool waited = waiting.contains(name);
        // A file that failed before is news only when its cause changes or it goes up.
        if (!waited)
            flushHeld();
        if (!ftp.PutFile(local, m_access.folder + name, modFTP::FTP_TRANSFER_TYPE_BINARY)) {
            if (ftp.cancelled())
                break;
            const QString cause = ftp.lastError();
            const bool fresh = !m_waitingCause.contains(name) || m_waitingCause.value(name) != cause;
            m_waiting.removeOne(name);
            m_waiting.append(name);
            m_waitingCause.insert(name, cause);
            passedOver.insert(name);
            emitEvent({UploadEvent::UploadFailed, name, cause}, report, fresh ? Log::Now : Log::Never);
            // The connection failed, not just this file: the others would fail the same way.
            if (ftp.lastFailure() != modFTP::Failure::FileFailed)
                break;
            continue;
        }
        m_waiting.removeOne(name);
        m_waitingCause.remove(name);
        emitEvent({UploadEvent::Uploaded, name, {}}, report, Log::Now);
        // A file that cannot be deleted would be sent again at once: leave it for the next pass.
        queue.beforeRemove();
        if (!QFile::remove(local) && QFileInfo::exists(local))
            break;
        queue.removed(name);
        if (ftp.cancelled())
            break;
    }

    ftp.Disconnect();
    forgetGone();
    if (ftp.cancelled())
        return Outcome::Cancelled;
    emitEvent({UploadEvent::Disconnected, {}, {}}, report, m_wroteThisPass ? Log::Now : Log::Never);
    m_held.clear();
    return Outcome::Finished;
}

void UploadPass::forgetGone()
{
    for (qsizetype i = m_waiting.size() - 1; i >= 0; --i) {
        if (!QFileInfo(m_queueFolder + m_waiting.at(i)).isFile()) {
            m_waitingCause.remove(m_waiting.at(i));
            m_waiting.removeAt(i);
        }
    }
}
