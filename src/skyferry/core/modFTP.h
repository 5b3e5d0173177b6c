#pragma once
#include <QString>
#include <atomic>
#include <memory>

// The FTP procedures of Skyferry over libcurl: one logged-in connection at a time, kept
// open between Connect and Disconnect so that a pass uploads all its files over it.
// TLS is used when the server offers it, with the certificate checked. Not thread-safe
// except cancel(): one object belongs to one thread.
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

    modFTP();
    ~modFTP();  // Disconnect
    modFTP(const modFTP &) = delete;
    modFTP &operator=(const modFTP &) = delete;

    void setTimeouts(const Timeouts &timeouts) { m_timeouts = timeouts; }

    // Logs in to server ("host" or "host:port"); true when the server accepted the login.
    bool Connect(const QString &server, const QString &user, const QString &password);
    // Uploads localFile to remoteFile (a path as the server takes it: absolute from "/",
    // otherwise below the login's folder). The data goes to a temporary name beside the
    // target and is renamed when complete; true only when the server confirmed a complete
    // copy under the real name.
    bool PutFile(const QString &localFile, const QString &remoteFile, int flags);
    void Disconnect();
    bool isConnected() const;

    // Why the last Connect or PutFile failed (never holds the password).
    QString lastError() const { return m_lastError; }
    // Ends a running Connect or PutFile soon, from any thread; they then fail.
    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

    // Appends "<date and time> - <text>" to the log (Windows-1252, CR LF). Errors are lost.
    static void WriteLog(const QString &logPath, const QString &text);

    // The temporary name a file travels under: "." + name + ".part" in the same folder.
    static QString temporaryName(const QString &remoteFile);
    // The URL path of a remote file: percent-encoded, a leading "/" kept as "%2F" so that
    // the server reads it from its root.
    static QByteArray urlPath(const QString &remoteFile);
    // "host" or "host:port" to "ftp://host:port/"; empty when it is no plain host name.
    static QByteArray baseUrl(const QString &server);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    Timeouts m_timeouts;
    QString m_lastError;
    std::atomic<bool> m_cancelled{false};
};
