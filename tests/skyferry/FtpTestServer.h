#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real FTP server on 127.0.0.1 for the tests: pyftpdlib under Debian's Python, with a
// temporary home folder. Users: "sky" may do everything, "ro" may only read, "up" may
// store but not rename, delete or read (an upload-only account), "store" may only store
// (not even list, so SIZE is refused), "incoming" is "store" that never replaces a file
// (553, as an anonymous "incoming" folder). A refused login is
// answered at once. Files whose names hold certain words misbehave for everyone:
// "refuse" is refused, "cut" loses its data connection after 4 kB, "badsize" is
// reported one byte short by SIZE.
class FtpTestServer
{
public:
    static inline const QString User = QStringLiteral("sky");
    static inline const QString ReadOnlyUser = QStringLiteral("ro");
    static inline const QString UploadOnlyUser = QStringLiteral("up");
    static inline const QString StoreOnlyUser = QStringLiteral("store");
    static inline const QString IncomingUser = QStringLiteral("incoming");
    static inline const QString Password = QStringLiteral("Kl4ppe#Sky 9");

    struct Options {
        bool tls = false;                 // offer AUTH TLS with certificate() (made on demand)
        bool refuseRenameOntoFile = false;  // RNTO onto another existing file fails, as on some servers
        int bytesPerSecond = 0;           // throttle uploads (0: no limit)
        bool tls13Only = false;           // refuse TLS before version 1.3
    };

    FtpTestServer();
    explicit FtpTestServer(const Options &options);
    ~FtpTestServer();

    // Listens on port (0: a free one); false when the server did not come up.
    bool start(int port = 0);
    void stop();

    int port() const { return m_port; }
    QString address() const { return QStringLiteral("127.0.0.1:") + QString::number(m_port); }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    // The server's own log: one line per command.
    QString log() const;
    int logins() const;
    // How often the log holds this text (such as "<- USER").
    int logCount(const QString &text) const { return int(log().count(text)); }
    // The certificate the TLS server shows (PEM), also good as a CA file.
    QString certificate() const { return m_dir.path() + QStringLiteral("/cert.pem"); }
    // The certificate's public key as a pin: "sha256//<base64>"; empty before start().
    QString pin() const;

private:
    Options m_options;
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
