#pragma once
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "skyferry/core/UploadEvent.h"
#include "ftp/FtpAccess.h"

class modFTP;

// The passes over the upload queue. A pass: when a file is ready, connect once, upload
// the ready files in name order (each deleted only after the server confirmed it),
// disconnect. A file that fails goes to the back of the queue: the pass goes on with the
// others (unless the connection failed), and later passes try it after them. Every step
// goes to the caller and to the log, except what would repeat itself: while the
// connection keeps failing, its failure is logged once (again only when its cause
// changes) and the first connection that works again is logged as "Verbindung
// wiederhergestellt"; a file's failure is logged once with its cause (again only when
// the cause changes), and a pass that only finds the same files failing for the same
// causes logs nothing at all.
class UploadPass
{
public:
    // LoginRefused: the server refused the login; trying again every pass could lock
    // the account, so the caller makes no further pass.
    enum class Outcome { NothingToDo, Finished, ConnectFailed, LoginRefused, Cancelled };

    // A file modified this recently may still be being written: it waits for a later pass.
    static constexpr qint64 SettleMs = 2000;

    UploadPass(const FtpAccess &access, const QString &queueFolder, const QString &logPath);

    Outcome run(modFTP &ftp, const std::function<void(const UploadEvent &)> &report = {});

    // The files the window lists: plain files, no hidden ones, sorted by name.
    static QStringList queueFiles(const QString &queueFolder);
    // The first listed file that may be uploaded now (names beginning with "." are
    // being written and never are); empty when there is none.
    static QString nextReady(const QString &queueFolder, const QDateTime &now = QDateTime::currentDateTime());

private:
    enum class Log { Now, Held, Never };
    // Held lines (connecting, connected) are written before the pass's next written line;
    // a pass that writes nothing else drops them.
    void emitEvent(const UploadEvent &event, const std::function<void(const UploadEvent &)> &report, Log log);
    void flushHeld();
    // Files that left the queue are no longer waiting.
    void forgetGone();

    FtpAccess m_access;
    QString m_queueFolder;  // ends with "/"
    QString m_logPath;
    QString m_loggedFailure;  // the failure last logged; empty once a connection worked
    // The files that failed, oldest failure first, with the cause last logged for each.
    QStringList m_waiting;
    QHash<QString, QString> m_waitingCause;
    QStringList m_held;
    bool m_wroteThisPass = false;
};
