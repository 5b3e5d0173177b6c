#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <atomic>
#include <memory>

#include "ftp/FtpAccess.h"

class QFile;

// The FTP procedures of Skyferry over libcurl: one logged-in connection at a time, kept
// open between Connect and Disconnect so that a pass uploads all its files over it.
// By default TLS is used when the server offers it, with the certificate checked
// (setTransport chooses otherwise). Not thread-safe except cancel(): one object belongs
// to one thread.
class modFTP
{
public:
    static constexpr int FTP_TRANSFER_TYPE_ASCII = 1;
    static constexpr int FTP_TRANSFER_TYPE_BINARY = 2;

    struct Timeouts {
        int connectSeconds = 20;
        // A transfer slower than one byte a second for this long is given up.
        int lowSpeedSeconds = 60;
        int responseSeconds = 60;
    };

    // Why a Connect failed.
    enum class Failure {
        None,
        InvalidSetting,        // server name or pin cannot be used
        Unreachable,           // no answer: name unknown, nothing listening, network down
        LoginRefused,          // the server refused user name or password (530)
        CertificateUntrusted,  // no authority vouches for the certificate, or wrong name
        PinMismatch,           // the server's key is not the pinned one
        TlsNotOffered,         // TLS required, but the server does not offer it
        TlsFailed,             // the TLS handshake failed
        FileFailed,            // PutFile: this file did not go up, but the connection works
        Other,
    };

    // How long removing a half-sent file may hold up a cancelled upload.
    static constexpr int CancelledCleanupMs = 2000;

    modFTP();
    ~modFTP();  // Disconnect
    modFTP(const modFTP &) = delete;
    modFTP &operator=(const modFTP &) = delete;

    void setTimeouts(const Timeouts &timeouts) { m_timeouts = timeouts; }
    // How the next Connect protects the connection; pin as FtpAccess keeps it.
    void setTransport(FtpAccess::Transport transport, const QString &pin = QString());

    // Logs in to server ("host" or "host:port"); true when the server accepted the login.
    // TLS goes up to version 1.2, unless the server refuses that.
    bool Connect(const QString &server, const QString &user, const QString &password);
    // Uploads localFile to remoteFile (a path as the server takes it: absolute from "/",
    // otherwise below the login's folder). Where the account may rename, the file travels
    // under temporaryName() and is renamed once confirmed, so that a broken-off upload
    // never stands under the real name; elsewhere (many upload accounts may not rename) it
    // goes to the real name with a plain STOR. Which of the two works is found out once per
    // folder and remembered. True when the server confirmed the whole file: by SIZE where
    // the account may ask for it (a different size is a failure), else by its 226 after
    // the transfer. After a transfer that failed or was not confirmed, the remote file is
    // removed when the account may do so.
    bool PutFile(const QString &localFile, const QString &remoteFile, int flags);
    void Disconnect();
    bool isConnected() const;

    // Why the last Connect or PutFile failed, in German (never holds the password).
    QString lastError() const { return m_lastError; }
    Failure lastFailure() const { return m_lastFailure; }
    // Ends a running Connect or PutFile soon, from any thread; they then fail.
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    // Appends "<date and time> - <text>" to the log (Windows-1252, CR LF). Errors are lost.
    // A control character in the text (a file name may hold a line break) is written as
    // "?": one event stays one line.
    static void WriteLog(const QString &logPath, const QString &text);

    // The name a file travels under before it is renamed to name.
    static QString temporaryName(const QString &name);
    // The empty file that finds out whether a folder's files may be renamed.
    static inline const QString RenameCheckName = QStringLiteral(".skyferry-rename-check");

    // True for a pin in curl's "sha256//<base64>" form, several joined by ";". Anything
    // else curl would take for a file name.
    static bool validPin(const QString &pin);
    // The URL path of a remote file: percent-encoded, a leading "/" kept as "%2F" so that
    // the server reads it from its root.
    static QByteArray urlPath(const QString &remoteFile);
    // "host" or "host:port" to "ftp://host:port/"; empty when it is no plain host name.
    static QByteArray baseUrl(const QString &server);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    void fail(Failure failure, const QString &text);
    // Sends DELE name in that folder; failures are ignored.
    void removeRemote(const QByteArray &folderUrl, const QString &name);
    // Whether files in that folder may be renamed: asked of the server once per folder.
    bool renameWorks(const QByteArray &folderUrl);
    QByteArray renameKey(const QByteArray &folderUrl) const;
    // Refused: the server answered but did not take the file (or gave another size);
    // BrokenOff: the transfer began and broke off; NoAnswer: the connection failed.
    enum class Stored { Done, Refused, BrokenOff, NoAnswer };
    // One STOR of file to storedName in folder, checked as PutFile describes; a failed
    // one is removed from the server where the account may.
    Stored store(QFile &file, const QByteArray &folderUrl, const QString &storedName, bool binary);
    bool connectOnce();

    Timeouts m_timeouts;
    QString m_server, m_user, m_password;  // as Connect was given them
    QHash<QByteArray, bool> m_renames;     // renameKey() to whether renames work there
    QByteArray m_tls13For;                 // a server that refused TLS 1.2
    FtpAccess::Transport m_transport = FtpAccess::Transport::TlsWhenOffered;
    QString m_pin;
    QString m_lastError;
    Failure m_lastFailure = Failure::None;
    std::atomic<bool> m_cancelled{false};
};
