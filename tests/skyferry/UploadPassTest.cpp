// The upload pass against a real FTP server on 127.0.0.1.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FtpTestServer.h"
#include "skyferry/core/modFTP.h"
#include "skyferry/core/UploadPass.h"
#include "SkyferryTestUtil.h"

using namespace SkyferryTest;
using TestSupport::readBytes;

namespace {

// Runs upload passes against a local FTP server and compares four things afterwards: the outcome,
// the log, the files on the server and what is left in the queue. A test fills the queue with
// sample data, builds the access data and starts a pass, either through the fixture's pass() or on
// an UploadPass of its own. The second way is for behaviour that spans passes, since an UploadPass
// remembers what it has already logged and which files failed. The server's command log then shows
// how a result came about, for example whether a file was renamed or a login was sent.
const QString kConnecting = QStringLiteral("Online-Verbindung herstellen...");
// These three are the texts of the log. The status text of the same event ends in an exclamation
// mark, so the two can't be compared with each other.
const QString kConnected = QStringLiteral("Verbindung hergestellt");
const QString kDisconnected = QStringLiteral("Online-Verbindung getrennt");

// Gives each test an empty queue folder and a log path in a temporary directory. Both last for the
// whole test, so a test that loops over cases has to clear away the log and any file that stayed
// queued.
class UploadPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // below a folder that could not be made.
        ASSERT_TRUE(m_dir.isValid());
        m_queue = m_dir.path() + QStringLiteral("/PhotoTemp/");
        m_log = m_dir.path() + QStringLiteral("/FTP-Upload.log");
        QDir().mkpath(m_queue);
    }

    // Fills in the correct password and leaves transport and pin at their defaults; tests about
    // those set them on the returned value.
    FtpAccess access(const FtpTestServer &server, const QString &folder = QStringLiteral("/"),
                     const QString &user = FtpTestServer::User) const
    {
        return FtpAccess{server.address(), user, FtpTestServer::Password, folder};
    }

    // Builds a new modFTP and a new UploadPass for each call, so nothing is remembered from one
    // call to the next. Status texts are appended to the caller's list without clearing it; with a
    // null pointer they are dropped.
    UploadPass::Outcome pass(const FtpAccess &a, QStringList *status = nullptr)
    {
        modFTP ftp;
        ftp.setTimeouts({5, 10, 10});
        UploadPass p(a, m_queue, m_log);
        return p.run(ftp, [status](const UploadEvent &e) {
            if (status)
                status->append(e.statusText());
        });
    }

    QTemporaryDir m_dir;
    QString m_queue;
    QString m_log;
};

}  // namespace

TEST_F(UploadPassTest, TwoFilesTravelOverOneConnectionAndLeaveTheQueue)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    const QByteArray a = sample(70000, 1), b = sample(1234, 2);
    // Written in reverse, so the a-before-b order in the log can't simply come from the order of
    // writing.
    queue(m_queue, QStringLiteral("b.jpg"), b);
    queue(m_queue, QStringLiteral("a.jpg"), a);

    QStringList status;
    EXPECT_EQ(pass(access(server), &status), UploadPass::Outcome::Finished);

    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/a.jpg")), a);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/b.jpg")), b);
    // QDir::Hidden is needed for the check to mean anything: temporary names begin with a dot and
    // would otherwise not be listed.
    EXPECT_TRUE(QDir(m_queue).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // Nothing half-done is left on the server.
    EXPECT_EQ(QDir(server.home()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));

    bool wellFormed = false;
    EXPECT_EQ(logTexts(m_log, &wellFormed),
              (QStringList{kConnecting, kConnected, QStringLiteral("a.jpg - Upload erfolgreich"),
                           QStringLiteral("b.jpg - Upload erfolgreich"), kDisconnected}));
    EXPECT_TRUE(wellFormed);
    EXPECT_EQ(status,
              (QStringList{QStringLiteral("Online-Verbindung herstellen..."), QStringLiteral("Verbindung hergestellt!"),
                           QStringLiteral("a.jpg - Upload erfolgreich!"), QStringLiteral("b.jpg - Upload erfolgreich!"),
                           QStringLiteral("Online-Verbindung getrennt!")}));
    // Two files but one login, so the second upload used the connection of the first.
    EXPECT_EQ(server.logins(), 1);
    EXPECT_FALSE(QString::fromLatin1(readBytes(m_log)).contains(FtpTestServer::Password));
}

TEST_F(UploadPassTest, RemoteFolderIsPutInFrontOfTheNameAsItStands)
{
    struct Case {
        QString folder;
        QString name;
        QString onServer;  // below the server's home
    };
    // Folder and name are joined without adding a separator: "cam" and "x.jpg" give "camx.jpg" in
    // the home folder, while "cam/" leads into the folder. Blanks, '#', '%' and umlauts must reach
    // the server as they are, not as parts of a URL or as escapes.
    const Case cases[] = {
        {QStringLiteral("/cam/"), QStringLiteral("x.jpg"), QStringLiteral("cam/x.jpg")},
        {QString(), QStringLiteral("x.jpg"), QStringLiteral("x.jpg")},
        {QStringLiteral("cam"), QStringLiteral("x.jpg"), QStringLiteral("camx.jpg")},
        {QStringLiteral("cam/"), QStringLiteral("my photo #1.jpg"), QStringLiteral("cam/my photo #1.jpg")},
        {QStringLiteral("/"), QStringLiteral("Grüße 100%.jpg"), QStringLiteral("Grüße 100%.jpg")},
    };
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    QDir(server.home()).mkpath(QStringLiteral("cam"));
    int seed = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.folder + u'|' + c.name));
        // A new seed for each case gives new bytes, so a file left by an earlier case can't
        // satisfy the comparison.
        const QByteArray data = sample(500, ++seed);
        queue(m_queue, c.name, data);
        EXPECT_EQ(pass(access(server, c.folder)), UploadPass::Outcome::Finished);
        EXPECT_EQ(readBytes(server.home() + u'/' + c.onServer), data);
        EXPECT_FALSE(QFile::exists(m_queue + c.name));
    }
}

TEST_F(UploadPassTest, RefusedUploadKeepsTheFilesAndIsLoggedOncePerFile)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    const QByteArray data = sample(3000, 3);
    queue(m_queue, QStringLiteral("a.jpg"), data);
    queue(m_queue, QStringLiteral("b.jpg"), data);
    // One object serves all three passes of this test, because it holds the memory of causes
    // already logged. With the fixture's pass() each round would log the refusals again.
    UploadPass passes(access(server, QStringLiteral("/"), FtpTestServer::ReadOnlyUser), m_queue, m_log);
    modFTP ftp;
    ftp.setTimeouts({5, 10, 10});

    // Each file is tried and its cause logged; neither blocks the other.
    EXPECT_EQ(passes.run(ftp), UploadPass::Outcome::Finished);
    EXPECT_EQ(readBytes(m_queue + QStringLiteral("a.jpg")), data);
    EXPECT_EQ(readBytes(m_queue + QStringLiteral("b.jpg")), data);
    // The server's own reply is part of the cause, so the expected line depends on the exact
    // wording of its 550 answer.
    const QString refused = QStringLiteral(" - Fehler beim Upload der Datei (Server nimmt die Datei nicht an: 550 Not enough "
                                           "privileges.; neuer Versuch nach den anderen Dateien)");
    const QStringList firstPass{kConnecting, kConnected, QStringLiteral("a.jpg") + refused, QStringLiteral("b.jpg") + refused,
                                kDisconnected};
    EXPECT_EQ(logTexts(m_log), firstPass);
    EXPECT_TRUE(QDir(server.home()).entryList(QDir::Files).isEmpty());

    // Later passes try both again, and have nothing new to log.
    const int stores = server.logCount(QStringLiteral("<- STOR "));
    // Collected only from here on, so the first pass does not count in the status check below.
    QStringList status;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(passes.run(ftp, [&status](const UploadEvent &e) { status.append(e.statusText()); }),
                  UploadPass::Outcome::Finished);
    }
    // Two passes with two files each make four more STOR commands: the files really were tried
    // again, although the log did not grow.
    EXPECT_EQ(server.logCount(QStringLiteral("<- STOR ")), stores + 4);
    EXPECT_EQ(logTexts(m_log), firstPass);
    EXPECT_EQ(status.count(QStringLiteral("a.jpg - Fehler beim Upload der Datei!")), 2);  // the window still shows each
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));
}

TEST_F(UploadPassTest, FailedConnectionsAreLoggedWithTheirCauseAndKeepTheQueue)
{
    struct Case {
        const char *what;
        QString server;
        QString password;
        UploadPass::Outcome outcome;
        QString cause;
    };
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    // The port is bound but nobody listens, so a connection is refused at once and no other
    // program can be given the port in the meantime.
    const PortHold nobody;
    ASSERT_NE(nobody.port(), 0);
    const Case cases[] = {
        {"nothing listens on the port", QStringLiteral("127.0.0.1:") + QString::number(nobody.port()), FtpTestServer::Password,
         UploadPass::Outcome::ConnectFailed, QStringLiteral("Server nicht erreichbar")},
        {"login refused", server.address(), QStringLiteral("Falsch!Pw 77"), UploadPass::Outcome::LoginRefused,
         QStringLiteral("Anmeldung abgelehnt; kein neuer Versuch bis zum nächsten Start")},
        {"no server set", QString(), FtpTestServer::Password, UploadPass::Outcome::ConnectFailed,
         QStringLiteral("Ungültiger Servername")},
        {"not a host name", QStringLiteral("ftp://127.0.0.1/"), FtpTestServer::Password, UploadPass::Outcome::ConnectFailed,
         QStringLiteral("Ungültiger Servername")},
    };
    // One file is enough for all cases, as none of them uploads it. With an empty queue the pass
    // would return NothingToDo without trying to connect.
    queue(m_queue, QStringLiteral("a.jpg"), sample(100, 4));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case compares the whole log, so the lines of the case before have to go first.
        QFile::remove(m_log);
        QStringList status;
        // A refused login has an outcome of its own, apart from ConnectFailed. The window relies
        // on the difference: it stops its timer after a refused login but keeps trying after an
        // outage.
        EXPECT_EQ(pass(FtpAccess{c.server, FtpTestServer::User, c.password, QStringLiteral("/")}, &status), c.outcome);
        EXPECT_EQ(logTexts(m_log), (QStringList{kConnecting, QStringLiteral("Online-Verbindung fehlgeschlagen (") + c.cause + u')'}));
        EXPECT_EQ(status.last(), QStringLiteral("Online-Verbindung fehlgeschlagen!"));
        EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));
    }
    EXPECT_FALSE(QString::fromLatin1(readBytes(m_log)).contains(QStringLiteral("Falsch")));
}

TEST_F(UploadPassTest, AnOutageIsLoggedOnceAndTheReturnOnce)
{
    const PortHold hold;
    const int port = hold.port();
    ASSERT_NE(port, 0);
    // Put together by hand, because access() needs a server and none runs yet; only the port is
    // known.
    FtpAccess a{QStringLiteral("127.0.0.1:") + QString::number(port), FtpTestServer::User, FtpTestServer::Password,
                QStringLiteral("/")};
    queue(m_queue, QStringLiteral("a.jpg"), sample(800, 11));
    modFTP ftp;
    ftp.setTimeouts({5, 10, 10});
    UploadPass passes(a, m_queue, m_log);
    QStringList status;
    const auto seen = [&status](const UploadEvent &e) { status.append(e.statusText()); };

    const QString down = QStringLiteral("Online-Verbindung fehlgeschlagen (Server nicht erreichbar)");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(passes.run(ftp, seen), UploadPass::Outcome::ConnectFailed);
    // Three failed passes leave two lines, those of the first. The status list still gets an entry
    // for each.
    EXPECT_EQ(logTexts(m_log), (QStringList{kConnecting, down}));
    EXPECT_EQ(status.count(QStringLiteral("Online-Verbindung fehlgeschlagen!")), 3);  // the window still shows each

    FtpTestServer server;
    // The server can listen here while the hold is alive, since both set the option to reuse the
    // address.
    ASSERT_TRUE(server.start(port));
    EXPECT_EQ(passes.run(ftp, seen), UploadPass::Outcome::Finished);
    // The first file has left the queue by now, so the next pass needs a new one to have anything
    // to do.
    queue(m_queue, QStringLiteral("b.jpg"), sample(800, 12));
    EXPECT_EQ(passes.run(ftp, seen), UploadPass::Outcome::Finished);
    // Nine lines in all: two for the outage, three for the pass that got through again and four
    // for an ordinary pass. Only the first success after the outage speaks of a return; the one
    // after it is back to the usual pair of connection lines.
    EXPECT_EQ(logTexts(m_log),
              (QStringList{kConnecting, down, QStringLiteral("Verbindung wiederhergestellt"), QStringLiteral("a.jpg - Upload erfolgreich"),
                           kDisconnected, kConnecting, kConnected, QStringLiteral("b.jpg - Upload erfolgreich"), kDisconnected}));
}

TEST_F(UploadPassTest, UploadOnlyAccountGetsTheFilesUnderTheirNames)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    // The remote folder has to exist beforehand; with a folder that is not there the files stay in
    // the queue.
    QDir(server.home()).mkpath(QStringLiteral("upload"));
    const QByteArray a = sample(90000, 13), b = sample(77, 14);
    queue(m_queue, QStringLiteral("a.jpg"), a);
    queue(m_queue, QStringLiteral("b.jpg"), b);

    EXPECT_EQ(pass(access(server, QStringLiteral("upload/"), FtpTestServer::UploadOnlyUser)), UploadPass::Outcome::Finished);

    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/upload/a.jpg")), a);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/upload/b.jpg")), b);
    // Besides them only the empty file that found out that renaming is not allowed here.
    EXPECT_EQ(QDir(server.home() + QStringLiteral("/upload")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{modFTP::RenameCheckName, QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // The check file is empty, so finding out whether renaming is allowed never puts picture data
    // under a wrong name. It stays behind because this account may not delete it.
    EXPECT_EQ(QFileInfo(server.home() + QStringLiteral("/upload/") + modFTP::RenameCheckName).size(), 0);
    EXPECT_TRUE(QDir(m_queue).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(logTexts(m_log), (QStringList{kConnecting, kConnected, QStringLiteral("a.jpg - Upload erfolgreich"),
                                            QStringLiteral("b.jpg - Upload erfolgreich"), kDisconnected}));
    // Each upload was confirmed by the size on the server, and went to its name at once.
    EXPECT_EQ(server.logCount(QStringLiteral("<- SIZE ")), 2);
    // The rename is tried once, on the check file, and the answer holds for both pictures.
    EXPECT_EQ(server.logCount(QStringLiteral("<- RNFR")), 1);
    // Three stores: the check file and one for each picture. A fourth would mean that a picture
    // had travelled twice.
    EXPECT_EQ(server.logCount(QStringLiteral("<- STOR ")), 3);
}

TEST_F(UploadPassTest, FailedTransferKeepsTheLocalFileAndRemovesThePartialOne)
{
    // The two accounts differ in the name a file travels under. One that may rename uses a
    // temporary name, so a cut-off upload never appears under the real one; the upload-only
    // account writes straight to the final name.
    struct Case {
        const char *what;
        QString name;
        QString user;
        QString stored;   // the name the file travelled under
        bool remoteLeft;  // the account may not delete it
        QString cause;  // how it begins: whether libcurl hears the server's 426 depends on timing
    };
    // Only the beginning of the cause is fixed; what follows the colon is left open.
    const QString cut = QStringLiteral("Übertragung abgebrochen: ");
    const QString badSize = QStringLiteral("Größe auf dem Server weicht ab");
    const Case cases[] = {
        {"connection lost", QStringLiteral("cut.jpg"), FtpTestServer::User, QStringLiteral(".cut.jpg.part"), false, cut},
        {"size on the server differs", QStringLiteral("badsize.jpg"), FtpTestServer::User, QStringLiteral(".badsize.jpg.part"),
         false, badSize},
        {"connection lost, upload-only account", QStringLiteral("cut.jpg"), FtpTestServer::UploadOnlyUser, QStringLiteral("cut.jpg"),
         true, cut},
        {"size differs, upload-only account", QStringLiteral("badsize.jpg"), FtpTestServer::UploadOnlyUser,
         QStringLiteral("badsize.jpg"), true, badSize},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case starts with an empty home and an empty command log, so the
        // DELE count below belongs to this case alone.
        FtpTestServer server;
        ASSERT_TRUE(server.start());
        QFile::remove(m_log);
        const QByteArray data = sample(300000, 15);
        queue(m_queue, c.name, data);
        // Sorts after both "badsize.jpg" and "cut.jpg", so it is reached only if the pass goes on
        // after the failure.
        queue(m_queue, QStringLiteral("later.jpg"), sample(10, 16));

        EXPECT_EQ(pass(access(server, QStringLiteral("/"), c.user)), UploadPass::Outcome::Finished);

        EXPECT_EQ(readBytes(m_queue + c.name), data);
        // The file behind it still went up.
        EXPECT_FALSE(QFile::exists(m_queue + QStringLiteral("later.jpg")));
        EXPECT_EQ(readBytes(server.home() + QStringLiteral("/later.jpg")), sample(10, 16));
        const QStringList log = logTexts(m_log);
        // Has to be fatal, because log[2] is read right after it.
        ASSERT_EQ(log.size(), 5) << qPrintable(log.join(u'|'));
        EXPECT_TRUE(log[2].startsWith(c.name + QStringLiteral(" - Fehler beim Upload der Datei (") + c.cause)) << qPrintable(log[2]);
        EXPECT_TRUE(log[2].endsWith(QStringLiteral("; neuer Versuch nach den anderen Dateien)"))) << qPrintable(log[2]);
        // log[2] is compared with itself here, as its text was checked just above. This check
        // fixes the other four lines and the position of the failure among them.
        EXPECT_EQ(log, (QStringList{kConnecting, kConnected, log[2], QStringLiteral("later.jpg - Upload erfolgreich"), kDisconnected}));
        // The clean-up is tried once for either account, whether or not the server grants it. The
        // next line tells the two apart: where deleting is not allowed, the partial file stays.
        EXPECT_EQ(server.logCount(QStringLiteral("<- DELE ") + c.stored), 1);
        EXPECT_EQ(QFile::exists(server.home() + u'/' + c.name), c.remoteLeft);
        EXPECT_FALSE(QFile::exists(server.home() + u'/' + modFTP::temporaryName(c.name)));
        // The failed file is still queued. Left there, it would be uploaded along with the next
        // case's files and add a line to that log.
        QFile::remove(m_queue + c.name);
    }
}

TEST_F(UploadPassTest, RefusedStoreDoesNotDeleteTheServersCopy)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    // An older picture of the same name that must survive. A refused STOR has written nothing, so
    // a clean-up after it would delete this copy rather than a partial one.
    TestSupport::writeBytes(server.home() + QStringLiteral("/refuse.jpg"), "yesterday's picture");
    queue(m_queue, QStringLiteral("refuse.jpg"), sample(100, 17));
    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::Finished);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/refuse.jpg")), "yesterday's picture");
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("refuse.jpg")));
    // The count need not be zero, since the empty rename check may be deleted. Equal counts mean
    // that every DELE was aimed at that check file and none at the picture.
    EXPECT_EQ(server.logCount(QStringLiteral("<- DELE")), server.logCount(QStringLiteral("<- DELE ") + modFTP::RenameCheckName));
}

TEST_F(UploadPassTest, EmptyQueueLogsNothingAndDoesNotConnect)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    // Old enough to go up, so its leading dot must be what keeps it back.
    queue(m_queue, QStringLiteral(".a.jpg"), sample(10, 5));  // still being written by Lensdeck
    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::NothingToDo);
    QDir(m_queue).removeRecursively();  // a missing queue folder is empty too
    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::NothingToDo);
    // The log does not even exist: a pass with nothing to do writes no connection lines either.
    EXPECT_FALSE(QFile::exists(m_log));
    EXPECT_EQ(server.logins(), 0);
}

TEST_F(UploadPassTest, FilesBeingWrittenWaitForALaterPass)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    queue(m_queue, QStringLiteral(".c.jpg"), sample(10, 6));
    // Age 0 must count as too fresh, while the default of ten seconds used for b.jpg is old
    // enough. The hidden file is just as old as b.jpg and still has to wait.
    queue(m_queue, QStringLiteral("a.jpg"), sample(10, 7), 0);  // just written
    queue(m_queue, QStringLiteral("b.jpg"), sample(10, 8));

    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::Finished);
    EXPECT_EQ(QDir(server.home()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b.jpg")});
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral(".c.jpg")));
}

TEST_F(UploadPassTest, SameNameAgainReplacesTheRemoteFile)
{
    // Some servers let a rename replace an existing file and others refuse it. The result has to
    // be the same on both: new content under the old name.
    for (bool strictServer : {false, true}) {
        SCOPED_TRACE(strictServer ? "server refuses to rename onto a file" : "plain server");
        FtpTestServer server({false, strictServer, 0});
        ASSERT_TRUE(server.start());
        TestSupport::writeBytes(server.home() + QStringLiteral("/lensdeck1.jpg"), "old picture");
        const QByteArray fresh = sample(2000, 9);
        queue(m_queue, QStringLiteral("lensdeck1.jpg"), fresh);
        EXPECT_EQ(pass(access(server)), UploadPass::Outcome::Finished);
        EXPECT_EQ(readBytes(server.home() + QStringLiteral("/lensdeck1.jpg")), fresh);
        EXPECT_FALSE(QFile::exists(m_queue + QStringLiteral("lensdeck1.jpg")));
        // The single entry also shows that neither the temporary file nor the rename check was
        // left behind.
        EXPECT_EQ(QDir(server.home()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lensdeck1.jpg")});
    }
}

TEST_F(UploadPassTest, TlsIsUsedWhenOfferedAndTheCertificateIsChecked)
{
    FtpTestServer server({true, false, 0});
    ASSERT_TRUE(server.start());
    queue(m_queue, QStringLiteral("a.jpg"), sample(5000, 10));

    // A certificate nobody vouches for ends the connection before the login is sent.
    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::ConnectFailed);
    EXPECT_EQ(server.logins(), 0);
    // The USER command comes before the password, so its absence shows that neither went out.
    EXPECT_FALSE(server.log().contains(QStringLiteral("<- USER")));
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));

    // The variable names a file of trusted certificates and holds for the whole process. The
    // outcome is kept and the variable removed before anything is checked, so later tests don't
    // inherit the trust.
    qputenv("SUITE_FTP_CA_FILE", server.certificate().toLocal8Bit());
    const auto outcome = pass(access(server));
    qunsetenv("SUITE_FTP_CA_FILE");
    EXPECT_EQ(outcome, UploadPass::Outcome::Finished);
    EXPECT_TRUE(QFile::exists(server.home() + QStringLiteral("/a.jpg")));
    // The login went over the secured control connection.
    const QString log = server.log();
    const qsizetype secured = log.indexOf(QStringLiteral("SSL connection established"));
    // indexOf gives -1 when the text is not found, and -1 would pass the comparison below, so the
    // text has to be shown to exist first.
    EXPECT_GE(secured, 0);
    EXPECT_LT(secured, log.indexOf(QStringLiteral("<- PASS")));
}

TEST_F(UploadPassTest, TransportSettingAndPinnedKeyDecideWhetherTheLoginIsSent)
{
    using T = FtpAccess::Transport;
    FtpTestServer tls({true, false, 0});
    ASSERT_TRUE(tls.start());
    FtpTestServer plain;
    ASSERT_TRUE(plain.start());
    const QString right = tls.pin();
    // Guards the cases below: with a malformed pin they would fail for its form and say nothing
    // about the comparison of keys.
    ASSERT_TRUE(modFTP::validPin(right)) << qPrintable(right);
    // Well formed but wrong: 32 bytes, the length of a SHA-256 value, in Base64. It is turned down
    // because it doesn't match, not because it can't be read.
    const QString wrong = QStringLiteral("sha256//") + QString::fromLatin1(QByteArray(32, 'x').toBase64());
    const QString untrusted = QStringLiteral("Zertifikat nicht vertrauenswürdig");
    const QString mismatch = QStringLiteral("Schlüssel des Servers passt nicht zu FTP-Pin");
    const QString noTls = QStringLiteral("Server bietet kein TLS an");

    struct Case {
        const char *what;
        FtpTestServer *server;
        T transport;
        QString pin;
        QString cause;  // empty: the upload works
        bool secured;   // the login went over TLS
    };
    // The table fixes three rules. An untrusted certificate ends the connection even when TLS is
    // merely preferred, with no retry in plain text. A matching pin takes the place of a trusted
    // certificate. And a pin demands TLS by itself: with TlsWhenOffered, the server without TLS is
    // accepted when no pin is set and turned down when one is.
    const Case cases[] = {
        {"self-signed, TLS when offered", &tls, T::TlsWhenOffered, QString(), untrusted, false},
        {"self-signed, TLS required", &tls, T::TlsRequired, QString(), untrusted, false},
        {"right pin, TLS when offered", &tls, T::TlsWhenOffered, right, QString(), true},
        {"right pin, TLS required", &tls, T::TlsRequired, right, QString(), true},
        {"wrong pin, TLS required", &tls, T::TlsRequired, wrong, mismatch, false},
        {"wrong pin, TLS when offered", &tls, T::TlsWhenOffered, wrong, mismatch, false},
        {"pin that curl would take for a file", &tls, T::TlsRequired, tls.certificate(),
         QStringLiteral("Ungültiger Schlüssel in FTP-Pin"), false},
        {"plain FTP on a TLS server", &tls, T::Plain, QString(), QString(), false},
        {"TLS required, server without TLS", &plain, T::TlsRequired, QString(), noTls, false},
        {"pin, server without TLS", &plain, T::TlsWhenOffered, right, noTls, false},
        {"TLS when offered, server without TLS", &plain, T::TlsWhenOffered, QString(), QString(), false},
    };
    int seed = 20;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(m_log);
        // Both servers serve several cases, so a picture from an earlier success has to go before
        // this case can prove its own.
        QFile::remove(c.server->home() + QStringLiteral("/a.jpg"));
        const QByteArray data = sample(20000, ++seed);
        queue(m_queue, QStringLiteral("a.jpg"), data);
        FtpAccess a = access(*c.server);
        a.transport = c.transport;
        a.pin = c.pin;
        // The server's log keeps growing from case to case, so the counts are taken before the
        // pass and only the difference is judged.
        const int users = c.server->logCount(QStringLiteral("<- USER"));
        const int secured = c.server->logCount(QStringLiteral("<- PBSZ"));

        const UploadPass::Outcome outcome = pass(a);
        if (c.cause.isEmpty()) {
            EXPECT_EQ(outcome, UploadPass::Outcome::Finished);
            EXPECT_EQ(readBytes(c.server->home() + QStringLiteral("/a.jpg")), data);
            // PBSZ belongs to setting up a protected FTP session, so a count that grew marks a
            // pass that used TLS. One that stayed the same marks a plain one.
            EXPECT_EQ(c.server->logCount(QStringLiteral("<- PBSZ")) > secured, c.secured);
        } else {
            EXPECT_EQ(outcome, UploadPass::Outcome::ConnectFailed);
            EXPECT_EQ(logTexts(m_log), (QStringList{kConnecting, QStringLiteral("Online-Verbindung fehlgeschlagen (") + c.cause + u')'}));
            EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));
            // The password never went out.
            EXPECT_EQ(c.server->logCount(QStringLiteral("<- USER")), users);
            QFile::remove(m_queue + QStringLiteral("a.jpg"));
        }
    }
}

TEST_F(UploadPassTest, EveryKindOfAccountGetsEachFileOnceAndByteIdentical)
{
    struct Case {
        QString user;
        bool renames;  // the account may rename: files travel under a temporary name
    };
    const Case cases[] = {
        {FtpTestServer::User, true},
        {FtpTestServer::UploadOnlyUser, false},
        {FtpTestServer::StoreOnlyUser, false},  // SIZE is refused: the 226 confirms
        {FtpTestServer::IncomingUser, false},
    };
    const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c d.jpg"), QStringLiteral("e.jpg")};
    // Runs in step with names, and the seed is i + 30: "c d.jpg" gets sizes[2] = 70001 bytes with
    // seed 32. Files that were mixed up would differ in length and content.
    const int sizes[] = {1, 4096, 70001, 250000};
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.user));
        FtpTestServer server;
        ASSERT_TRUE(server.start());
        QDir(server.home()).mkpath(QStringLiteral("drop"));
        QFile::remove(m_log);
        // Built up alongside the queue, which works because names is already in the order the pass
        // takes the files.
        QStringList expectedLog{kConnecting, kConnected};
        for (int i = 0; i < names.size(); ++i) {
            queue(m_queue, names[i], sample(sizes[i], i + 30));
            expectedLog.append(names[i] + QStringLiteral(" - Upload erfolgreich"));
        }
        expectedLog.append(kDisconnected);

        EXPECT_EQ(pass(access(server, QStringLiteral("drop/"), c.user)), UploadPass::Outcome::Finished);

        EXPECT_TRUE(QDir(m_queue).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_EQ(logTexts(m_log), expectedLog);
        const QDir drop(server.home() + QStringLiteral("/drop"));
        // Without QDir::Hidden, so a rename check that stayed behind does not disturb the
        // comparison; hidden files are looked at separately below.
        EXPECT_EQ(drop.entryList(QDir::Files), names);
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(readBytes(drop.filePath(names[i])), sample(sizes[i], i + 30)) << qPrintable(names[i]);
        // Nothing else but, where the account may not delete it, the empty rename check.
        for (const QFileInfo &hidden : drop.entryInfoList(QDir::Files | QDir::Hidden)) {
            if (!names.contains(hidden.fileName())) {
                EXPECT_EQ(hidden.fileName(), modFTP::RenameCheckName);
                EXPECT_EQ(hidden.size(), 0);
            }
        }
        // Each file travelled once: one STOR each besides the rename check.
        EXPECT_EQ(server.logCount(QStringLiteral("<- STOR ")), names.size() + 1);
        // Four files and the check make five renames for the account that may rename. The others
        // show one, the attempt on the check file, after which the pictures go straight to their
        // names.
        EXPECT_EQ(server.logCount(QStringLiteral("<- RNTO ")), c.renames ? names.size() + 1 : 1);
    }
}

TEST_F(UploadPassTest, AFileTheServerWillNotReplaceWaitsBehindTheOthersAndIsLoggedOnce)
{
    // An "incoming" folder after a broken-off upload: the cut-off file stays, and the server
    // refuses every later upload of that name.
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    const QByteArray whole = sample(90000, 40);
    // The first 4000 of 90000 bytes are already there under the final name, as an interrupted
    // upload would leave them.
    TestSupport::writeBytes(server.home() + QStringLiteral("/a.jpg"), whole.left(4000));
    queue(m_queue, QStringLiteral("a.jpg"), whole);
    queue(m_queue, QStringLiteral("b.jpg"), sample(5000, 41));
    queue(m_queue, QStringLiteral("c.jpg"), sample(6000, 42));
    // Kept for all six passes of this test, as it has to remember that a.jpg failed and what was
    // logged about it.
    UploadPass passes(access(server, QStringLiteral("/"), FtpTestServer::IncomingUser), m_queue, m_log);
    modFTP ftp;
    ftp.setTimeouts({5, 10, 10});

    const QString waiting = QStringLiteral("a.jpg - Fehler beim Upload der Datei (Server nimmt die Datei nicht an: 553 Could not "
                                           "create file.; neuer Versuch nach den anderen Dateien)");
    EXPECT_EQ(passes.run(ftp), UploadPass::Outcome::Finished);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/b.jpg")), sample(5000, 41));
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/c.jpg")), sample(6000, 42));
    QStringList expected{kConnecting, kConnected, waiting, QStringLiteral("b.jpg - Upload erfolgreich"),
                         QStringLiteral("c.jpg - Upload erfolgreich"), kDisconnected};
    EXPECT_EQ(logTexts(m_log), expected);

    // A photo taken later goes up first; the waiting file is tried after it, quietly.
    queue(m_queue, QStringLiteral("d.jpg"), sample(7000, 43));
    EXPECT_EQ(passes.run(ftp), UploadPass::Outcome::Finished);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/d.jpg")), sample(7000, 43));
    // Only the news of this pass is added. The failure of a.jpg is the same as before and gets no
    // second line.
    expected << kConnecting << kConnected << QStringLiteral("d.jpg - Upload erfolgreich") << kDisconnected;
    EXPECT_EQ(logTexts(m_log), expected);
    const QString log = server.log();
    // The log also holds the attempt of the first pass, so the last STOR of a.jpg is compared with
    // the one of d.jpg: the new picture went ahead of the waiting one, although its name sorts
    // later.
    EXPECT_GT(log.lastIndexOf(QStringLiteral("<- STOR a.jpg")), log.indexOf(QStringLiteral("<- STOR d.jpg")));

    // With only the waiting file left, passes keep trying it and log nothing.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(passes.run(ftp), UploadPass::Outcome::Finished);
    EXPECT_EQ(logTexts(m_log), expected);
    // One attempt in each of the five passes so far. The unchanged log therefore means silence,
    // not that the file was given up.
    EXPECT_EQ(server.logCount(QStringLiteral("<- STOR a.jpg")), 5);
    EXPECT_EQ(readBytes(m_queue + QStringLiteral("a.jpg")), whole);
    // The cut-off copy is untouched: a refused upload must neither change nor delete what the
    // server holds.
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/a.jpg")), whole.left(4000));
    EXPECT_EQ(QDir(m_queue).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.jpg")});

    // Once the server lets it in, it goes up and says so.
    QFile::remove(server.home() + QStringLiteral("/a.jpg"));
    EXPECT_EQ(passes.run(ftp), UploadPass::Outcome::Finished);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/a.jpg")), whole);
    // The connection lines are back. Passes that only repeat a known failure leave them out, so
    // whether they appear depends on how the uploads end.
    expected << kConnecting << kConnected << QStringLiteral("a.jpg - Upload erfolgreich") << kDisconnected;
    EXPECT_EQ(logTexts(m_log), expected);
}

TEST_F(UploadPassTest, ANameWithALineBreakStaysOneLogLineAndBlocksNothing)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    // FTP commands end at a line break, so sent as it stands this name would become two commands,
    // the second deleting b.jpg.
    queue(m_queue, QStringLiteral("a\nDELE b.jpg"), sample(100, 50));
    queue(m_queue, QStringLiteral("a\r.jpg"), sample(100, 51));
    queue(m_queue, QStringLiteral("b.jpg"), sample(100, 52));

    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::Finished);

    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/b.jpg")), sample(100, 52));
    bool wellFormed = false;
    const QString cause = QStringLiteral(" - Fehler beim Upload der Datei (Ungültiger Dateiname; neuer Versuch nach den anderen Dateien)");
    // Each break appears as a '?' in the log: "a\nDELE b.jpg" becomes "a?DELE b.jpg". The files
    // are refused for their names but stay in the usual retry scheme, and b.jpg behind them still
    // goes up.
    EXPECT_EQ(logTexts(m_log, &wellFormed), (QStringList{kConnecting, kConnected, QStringLiteral("a?DELE b.jpg") + cause,
                                                         QStringLiteral("a?.jpg") + cause, QStringLiteral("b.jpg - Upload erfolgreich"),
                                                         kDisconnected}));
    // A raw break in the log would start a line without a time stamp, which logTexts reports here.
    EXPECT_TRUE(wellFormed);
    EXPECT_EQ(server.logCount(QStringLiteral("<- DELE b.jpg")), 0);
}

TEST_F(UploadPassTest, AServerThatOnlySpeaksTls13IsStillReached)
{
    FtpTestServer server({true, false, 0, true});
    ASSERT_TRUE(server.start());
    const QByteArray data = sample(30000, 60);
    queue(m_queue, QStringLiteral("a.jpg"), data);
    FtpAccess a = access(server);
    a.transport = FtpAccess::Transport::TlsRequired;
    // The server's certificate is not one the machine trusts, so with TLS required the pin is what
    // lets the connection through.
    a.pin = server.pin();
    EXPECT_EQ(pass(a), UploadPass::Outcome::Finished);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/a.jpg")), data);
    EXPECT_EQ(logTexts(m_log), (QStringList{kConnecting, kConnected, QStringLiteral("a.jpg - Upload erfolgreich"), kDisconnected}));
}

TEST_F(UploadPassTest, AFolderThatAppearsLaterStillGetsItsFilesUnderATemporaryName)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    queue(m_queue, QStringLiteral("a.jpg"), sample(3000, 61));
    UploadPass passes(access(server, QStringLiteral("cam/")), m_queue, m_log);
    modFTP ftp;
    ftp.setTimeouts({5, 10, 10});
    // The outcome is Finished although nothing was uploaded: it says that the pass got through its
    // files, not that each one arrived.
    EXPECT_EQ(passes.run(ftp), UploadPass::Outcome::Finished);
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));

    QDir(server.home()).mkpath(QStringLiteral("cam"));
    EXPECT_EQ(passes.run(ftp), UploadPass::Outcome::Finished);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/cam/a.jpg")), sample(3000, 61));
    // A rename onto the final name proves that the picture travelled under a temporary one. The
    // failure in the first pass, when the folder was not there, must not be remembered as an
    // account that can't rename.
    EXPECT_EQ(server.logCount(QStringLiteral("<- RNTO a.jpg")), 1);
}
