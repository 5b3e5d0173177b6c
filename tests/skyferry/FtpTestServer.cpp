/*
 * Runs a Python FTP server as a child process and gives tests its port, its log and its
 * certificate's pin. The constructor writes the script into a temporary folder; start() makes a
 * certificate there if TLS is wanted, launches the script with the options as arguments and takes
 * the port from the first line it prints. Home folder, log and certificate belong to the object
 * and not to one run, so they outlast stop() and a later start() finds them again. Log and pin are
 * read from files, so they can be asked for while the server is down.
 */
#include "FtpTestServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// The script takes its settings by position, so the sys.argv line and the argument list in start()
// must change together. The listening socket exists before the port is printed, so a client may
// connect as soon as start() has read it. The flush is needed because Python buffers output to a
// pipe, and start() would wait in vain. Python's logging appends to its file, so a restarted
// server continues the same log.
const char *kScript = R"PY(
import logging, os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

home, port, password, logfile, tls, strict, rate, tls13only = sys.argv[1:9]
logging.basicConfig(filename=logfile, level=logging.DEBUG)
auth = DummyAuthorizer()
auth.add_user("sky", password, home, perm="elradfmwMT")
auth.add_user("ro", password, home, perm="elr")
# Like a usual anonymous upload folder: store, but neither rename nor delete nor read.
auth.add_user("up", password, home, perm="elw")
# Store only: not even list, so SIZE is refused too.
auth.add_user("store", password, home, perm="ew")
# An "incoming" folder: store only, and a file that is there is never replaced.
auth.add_user("incoming", password, home, perm="ew")

base = TLS_FTPHandler if tls != "-" else FTPHandler
dtp_base = TLS_DTPHandler if tls != "-" else DTPHandler
if int(rate) > 0:  # only without TLS
    class Rated(ThrottledDTPHandler):
        read_limit = int(rate)
    dtp_base = Rated

class Dtp(dtp_base):
    def readable(self):
        # libcurl starts a protected data connection's handshake before the transfer
        # command; let the handshake run instead of taking it for a dropped connection.
        if getattr(self, "_ssl_requested", False) and getattr(self, "_ssl_accepting", False):
            return True
        return super().readable()
    def handle_read_event(self):
        super().handle_read_event()
        # A file named "...cut..." loses its data connection after a few kilobytes.
        if self.file_obj is not None and "cut" in os.path.basename(self.file_obj.name) \
                and self.tot_bytes_received > 4000:
            self._resp = ("426 Connection cut.", logging.debug)
            self.close()

class Handler(base):
    authorizer = auth
    dtp_handler = Dtp
    # A refused login is answered at once.
    auth_failed_timeout = 0
    def ftp_STOR(self, file, mode="w"):
        if "refuse" in os.path.basename(file):
            self.respond("550 Refused.")
            return
        if self.username == "incoming" and os.path.exists(file):
            self.respond("553 Could not create file.")
            return
        return super().ftp_STOR(file, mode)
    def ftp_SIZE(self, path):
        # A file named "...badsize..." is reported one byte short.
        if "badsize" in os.path.basename(path) and os.path.isfile(path):
            self.respond("213 %d" % (os.path.getsize(path) - 1))
            return
        return super().ftp_SIZE(path)
    def ftp_RNTO(self, path):
        if strict == "1" and os.path.exists(path) and self._rnfr != path:
            self.respond("550 File exists.")
            return
        return super().ftp_RNTO(path)

if tls != "-":
    Handler.certfile = tls
    if tls13only == "1":
        from OpenSSL import SSL
        Handler.ssl_options |= SSL.OP_NO_TLSv1 | SSL.OP_NO_TLSv1_1 | SSL.OP_NO_TLSv1_2

server = FTPServer(("127.0.0.1", int(port)), Handler)
print(server.address[1], flush=True)
server.serve_forever()
)PY";

}  // namespace

// Each option keeps its initial value here: no TLS, renames onto files allowed, no speed limit.
FtpTestServer::FtpTestServer() : FtpTestServer(Options{}) {}

FtpTestServer::FtpTestServer(const Options &options) : m_options(options)
{
    // pyftpdlib refuses to add a user whose home folder does not exist, so it is made before the
    // script can run.
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    QFile script(m_dir.path() + QStringLiteral("/ftpd.py"));
    if (script.open(QIODevice::WriteOnly))
        script.write(kScript);
    // Standard output must carry nothing but the port line; Python's errors stay on the other
    // channel, where start() picks them up for its warning.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
}

FtpTestServer::~FtpTestServer()
{
    // The child ends before the members are destroyed, so it is not using the temporary folder
    // when QTemporaryDir removes it.
    stop();
}

// May be called again after stop(). Passing the earlier port() brings the server back at the same
// address with the same files, which a client that keeps retrying depends on.
bool FtpTestServer::start(int port)
{
    stop();
    QString tls = QStringLiteral("-");
    if (m_options.tls) {
        // The certificate is made once per object, so a pin taken before a restart still fits
        // afterwards.
        if (!QFile::exists(certificate())) {
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                           QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                           QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                           QStringLiteral("-keyout"), certificate(), QStringLiteral("-out"), m_dir.path() + QStringLiteral("/crt.pem")});
            if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
                return false;
            // pyftpdlib wants key and certificate in one file; as a CA file curl skips the key.
            QFile key(certificate());
            QFile crt(m_dir.path() + QStringLiteral("/crt.pem"));
            if (!key.open(QIODevice::Append) || !crt.open(QIODevice::ReadOnly))
                return false;
            // Both files close at the end of this block, which flushes the appended certificate
            // before the child process reads it.
            key.write(crt.readAll());
        }
        tls = certificate();
    }
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {m_dir.path() + QStringLiteral("/ftpd.py"), home(), QString::number(port), Password,
                     m_dir.path() + QStringLiteral("/ftpd.log"), tls, m_options.refuseRenameOntoFile ? QStringLiteral("1") : QStringLiteral("0"),
                     QString::number(m_options.bytesPerSecond), m_options.tls13Only ? QStringLiteral("1") : QStringLiteral("0")});
    if (!m_process.waitForStarted(10000))
        return false;
    // A chunk of output may end in mid-line, so this waits for a complete one. The inner wait
    // fails after 15 seconds without output and also when the child exits early, for instance
    // because the port is taken.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(15000)) {
            qWarning("FTP test server did not start: %s", m_process.readAllStandardError().constData());
            stop();
            return false;
        }
    }
    // toInt() gives 0 for text that is not a number, which makes start() report failure.
    m_port = m_process.readLine().trimmed().toInt();
    return m_port > 0;
}

// Does nothing when no child runs, so start() and the destructor can call it freely. Waiting after
// the kill leaves m_process ready for another start. m_port is kept, so port() still names the
// last port.
void FtpTestServer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString FtpTestServer::log() const
{
    QFile f(m_dir.path() + QStringLiteral("/ftpd.log"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Counts successful logins over all runs of this object, as the log is appended to; a refused
// login leaves a different line and is not counted.
int FtpTestServer::logins() const
{
    return int(log().count(QRegularExpression(QStringLiteral("USER '[^']*' logged in"))));
}

// Takes the public key out of the certificate as PEM, turns it into DER and hashes that with
// SHA-256. The 32 byte hash becomes 44 base64 characters after the prefix. A missing certificate
// makes the first openssl call fail, and the result is empty.
QString FtpTestServer::pin() const
{
    QProcess x509;
    x509.start(QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-in"), certificate(),
                                          QStringLiteral("-pubkey"), QStringLiteral("-noout")});
    if (!x509.waitForFinished(10000) || x509.exitCode() != 0)
        return QString();
    QProcess der;
    der.start(QStringLiteral("openssl"), {QStringLiteral("pkey"), QStringLiteral("-pubin"), QStringLiteral("-outform"), QStringLiteral("der")});
    der.write(x509.readAllStandardOutput());
    // openssl reads its input up to the end, so without closing the channel it could wait for more
    // until the timeout.
    der.closeWriteChannel();
    if (!der.waitForFinished(10000) || der.exitCode() != 0)
        return QString();
    const QByteArray hash = QCryptographicHash::hash(der.readAllStandardOutput(), QCryptographicHash::Sha256);
    return QStringLiteral("sha256//") + QString::fromLatin1(hash.toBase64());
}
