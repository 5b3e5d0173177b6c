#pragma once
#include <QMetaType>
#include <QString>

// One step of an upload pass: the window shows statusText(), the log gets logText().
struct UploadEvent {
    // Reconnected: the first connection after failed ones, in place of Connected.
    enum Kind { Connecting, Connected, Reconnected, ConnectFailed, Uploaded, UploadFailed, Disconnected };

    Kind kind = Connecting;
    QString name;    // the file's name without folder (Uploaded, UploadFailed)
    QString reason;  // why the connection (ConnectFailed) or the upload (UploadFailed) failed

    QString statusText() const;
    QString logText() const;
};

Q_DECLARE_METATYPE(UploadEvent)
