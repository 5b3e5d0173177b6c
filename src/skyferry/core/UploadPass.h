#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "skyferry/core/UploadEvent.h"
#include "skyferry/shared/FtpAccess.h"

class modFTP;

// The passes over the upload queue. A pass: when a file is ready, connect once, upload
// the ready files in name order (each deleted only after the server confirmed it),
// disconnect. Every step goes to the caller and to the log, except while the connection
// keeps failing: a failure is logged once (again only when its cause changes), and the
// first connection that works again is logged as "Verbindung wiederhergestellt".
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
    void emitEvent(const UploadEvent &event, const std::function<void(const UploadEvent &)> &report,
                   bool log = true) const;

    FtpAccess m_access;
    QString m_queueFolder;  // ends with "/"
    QString m_logPath;
    QString m_loggedFailure;  // the failure last logged; empty once a connection worked
};
