#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "FtpAccess.h"
#include "UploadEvent.h"

class modFTP;

// One pass over the upload queue: when a file is ready, connect once, upload the ready
// files in name order (each deleted only after the server confirmed it), disconnect. Every
// step goes to the log and to the caller.
class UploadPass
{
public:
    enum class Outcome { NothingToDo, Finished, ConnectFailed, Cancelled };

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
    void emitEvent(const UploadEvent &event, const std::function<void(const UploadEvent &)> &report) const;

    FtpAccess m_access;
    QString m_queueFolder;  // ends with "/"
    QString m_logPath;
};
