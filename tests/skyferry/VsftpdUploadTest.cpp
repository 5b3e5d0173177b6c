// Explicit TLS against Debian's vsftpd, the common home server, started by the test with a
// configuration of its own: an anonymous upload folder, TLS required, a self-signed
// certificate. Skipped where vsftpd is not installed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "skyferry/core/modFTP.h"
#include "skyferry/core/UploadPass.h"
#include "SkyferryTestUtil.h"

using namespace SkyferryTest;
using TestSupport::readBytes;

namespace {

const QString kVsftpd = QStringLiteral("/usr/sbin/vsftpd");

// One server per object: start() writes the certificate, key and configuration into m_dir and
// launches vsftpd on them, and the accessors then tell the test where to connect and what to look
// at. All of it goes with the object, so each case begins with an empty upload folder.
class Vsftpd
{
public:
    // otherWrite: the anonymous user may also rename, delete and replace files; without
    // it the folder is an "incoming" one that takes new files only.
    explicit Vsftpd(bool otherWrite) : m_otherWrite(otherWrite) {}
    // The process is ended here, before the members go, so vsftpd no longer runs when m_dir
    // removes the folder it works in.
    ~Vsftpd()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The path on disk. A client sees the same folder as "incoming", because anon_root is the
    // "root" folder above it.
    QString incoming() const { return m_dir.path() + QStringLiteral("/root/incoming"); }
    QString address() const { return QStringLiteral("127.0.0.1:") + QString::number(m_port); }
    QString certificate() const { return m_dir.path() + QStringLiteral("/cert.pem"); }
    // With log_ftp_protocol=YES this holds the FTP commands and replies as well as the transfers.
    // It is empty as long as vsftpd has written no log.
    QString log() const { return QString::fromUtf8(readBytes(m_dir.path() + QStringLiteral("/vsftpd.log"))); }

    // Returns true only once the server has answered a connection. False means that openssl
    // failed, or that vsftpd did not start, ended early or sent no greeting within 20 seconds;
    // output() then holds whatever it printed.
    bool start()
    {
        const QString dir = m_dir.path();
        QDir().mkpath(incoming());
        // Sets mode 0707 outright, whatever the umask left after mkpath.
        QFile::setPermissions(incoming(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        QProcess openssl;
        // The certificate is self-signed, so the client can be given the same file as its CA. The
        // subjectAltName carries the IP address because the test connects by address, not by host
        // name, and -nodes leaves the key without a passphrase that vsftpd would have to ask for.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                       QStringLiteral("-keyout"), dir + QStringLiteral("/key.pem"), QStringLiteral("-out"), certificate()});
        // A missing openssl ends here too, since waitForFinished() returns false for a process
        // that never started.
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return false;
        // The port stays held, so no test running beside this one is handed it.
        m_port = m_hold.port();
        // Without root rights to drop, vsftpd runs as whoever starts it (then it offers
        // anonymous logins only, which is all the test needs).
        const QString config = QStringLiteral(
                                   "listen=YES\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
                                   "run_as_launching_user=YES\nseccomp_sandbox=NO\n"
                                   "anonymous_enable=YES\nlocal_enable=NO\nno_anon_password=YES\nanon_root=%2/root\n"
                                   "write_enable=YES\nanon_upload_enable=YES\nanon_other_write_enable=%3\n"
                                   "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=YES\nforce_anon_data_ssl=YES\n"
                                   "rsa_cert_file=%2/cert.pem\nrsa_private_key_file=%2/key.pem\n"
                                   "xferlog_enable=YES\nvsftpd_log_file=%2/vsftpd.log\nlog_ftp_protocol=YES\n")
                                   .arg(m_port)
                                   .arg(dir, m_otherWrite ? QStringLiteral("YES") : QStringLiteral("NO"));
        // In the text above, the first arg() fills in the port, and the two-string arg() replaces
        // %2 and %3 in one pass, so a percent sign in the folder's path is not taken for a marker.
        TestSupport::writeBytes(dir + QStringLiteral("/vsftpd.conf"), config.toUtf8());
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // background=NO keeps vsftpd a direct child, so the state of m_process is the server's own
        // and kill() reaches it.
        m_process.start(kVsftpd, {dir + QStringLiteral("/vsftpd.conf")});
        if (!m_process.waitForStarted(10000))
            return false;
        // Up when it greets.
        return QTest::qWaitFor(
            [&] {
                // A server that has ended stops the wait at once instead of using up the 20
                // seconds; the check for Running after the wait turns this true into a failure.
                if (m_process.state() == QProcess::NotRunning)
                    return true;
                // Each try takes a new socket. 220 is FTP's "service ready" reply, so an open port
                // alone does not count as up.
                QTcpSocket s;
                s.connectToHost(QHostAddress::LocalHost, quint16(m_port));
                return s.waitForConnected(1000) && s.waitForReadyRead(2000) && s.readAll().startsWith("220");
            },
            20000)
            && m_process.state() == QProcess::Running;
    }

    // Reading empties the buffer: a second call returns only what came in since the first.
    QString output() { return QString::fromLocal8Bit(m_process.readAll()); }

private:
    bool m_otherWrite;
    QTemporaryDir m_dir;
    QProcess m_process;
    SkyferryTest::PortHold m_hold;
    // 0 until start() has taken the held port, so address() is of use only after that.
    int m_port = 0;
};

}  // namespace

TEST(VsftpdUpload, ExplicitTlsDeliversEveryFileByteIdentical)
{
    if (!QFileInfo(kVsftpd).isExecutable())
        GTEST_SKIP() << "vsftpd is not installed";
    struct Case {
        const char *what;
        bool otherWrite;
    };
    const Case cases[] = {
        {"anonymous folder that may rename", true},
        {"incoming folder: new files only", false},
    };
    // In name order, which is the order expected in the log and the one entryList() returns.
    const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("d.jpg"),
                            QStringLiteral("e.jpg"), QStringLiteral("f.jpg")};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Vsftpd server(c.otherWrite);
        // On failure this leaves the whole test, so the second case does not run either.
        ASSERT_TRUE(server.start()) << qPrintable(server.output());
        QTemporaryDir dir;
        const QString queueFolder = dir.path() + QStringLiteral("/PhotoTemp/");
        const QString log = dir.path() + QStringLiteral("/FTP-Upload.log");
        QStringList expectedLog{QStringLiteral("Online-Verbindung herstellen..."), QStringLiteral("Verbindung hergestellt")};
        for (int i = 0; i < names.size(); ++i) {
            // The sizes grow from 20000 for a.jpg to 320000 for f.jpg, and the second argument
            // differs for each file, so swapped or cut contents show. The comparison at the end
            // calls sample() again with the same arguments.
            queue(queueFolder, names[i], sample(20000 + 60000 * i, i + 70));
            expectedLog.append(names[i] + QStringLiteral(" - Upload erfolgreich"));
        }
        expectedLog.append(QStringLiteral("Online-Verbindung getrennt"));

        // The variable holds for the whole process, so it is cleared right after the run and
        // before the checks; nothing in between leaves the test early.
        qputenv("SUITE_FTP_CA_FILE", server.certificate().toLocal8Bit());
        // "incoming/" is relative to the login folder, which is anon_root, so the files land in
        // server.incoming(). The server asks for no password because of no_anon_password=YES.
        FtpAccess access{server.address(), QStringLiteral("anonymous"), QStringLiteral("guest"), QStringLiteral("incoming/")};
        access.transport = FtpAccess::Transport::TlsRequired;
        modFTP ftp;
        ftp.setTimeouts({10, 20, 20});
        UploadPass pass(access, queueFolder, log);
        const UploadPass::Outcome outcome = pass.run(ftp);
        qunsetenv("SUITE_FTP_CA_FILE");

        EXPECT_EQ(outcome, UploadPass::Outcome::Finished);
        EXPECT_EQ(logTexts(log), expectedLog);
        // Hidden files count too, so a leftover dot file in the queue fails the test.
        EXPECT_TRUE(QDir(queueFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        const QDir incoming(server.incoming());
        // Compares the full list, so a file left under some other name fails as well as a missing
        // one.
        EXPECT_EQ(incoming.entryList(QDir::Files), names);
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(readBytes(incoming.filePath(names[i])), sample(20000 + 60000 * i, i + 70)) << qPrintable(names[i]);
        // The login and every file went over TLS.
        const QString serverLog = server.log();
        EXPECT_LT(serverLog.indexOf(QStringLiteral("AUTH TLS")), serverLog.indexOf(QStringLiteral("OK LOGIN")));
        // PROT P holds for the rest of a control session, so a single one for six files shows that
        // the pass did not set up a new session for each file.
        EXPECT_EQ(serverLog.count(QStringLiteral("\"PROT P\"")), 1);
    }
}
