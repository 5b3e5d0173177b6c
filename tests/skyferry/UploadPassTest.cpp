// The upload pass against a real FTP server on 127.0.0.1.
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FtpTestServer.h"
#include "SkyferryTestUtil.h"
#include "UploadPass.h"
#include "modFTP.h"

using namespace SkyferryTest;
using TestSupport::readBytes;

namespace {

const QString kConnecting = QStringLiteral("Online-Verbindung herstellen...");
const QString kConnected = QStringLiteral("Verbindung hergestellt");
const QString kDisconnected = QStringLiteral("Online-Verbindung getrennt");

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();  // closed again when probe goes
}

class UploadPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_queue = m_dir.path() + QStringLiteral("/PhotoTemp/");
        m_log = m_dir.path() + QStringLiteral("/FTP-Upload.log");
        QDir().mkpath(m_queue);
    }

    FtpAccess access(const FtpTestServer &server, const QString &folder = QStringLiteral("/"),
                     const QString &user = FtpTestServer::User) const
    {
        return FtpAccess{server.address(), user, FtpTestServer::Password, folder};
    }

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
    queue(m_queue, QStringLiteral("b.jpg"), b);
    queue(m_queue, QStringLiteral("a.jpg"), a);

    QStringList status;
    EXPECT_EQ(pass(access(server), &status), UploadPass::Outcome::Finished);

    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/a.jpg")), a);
    EXPECT_EQ(readBytes(server.home() + QStringLiteral("/b.jpg")), b);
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
        const QByteArray data = sample(500, ++seed);
        queue(m_queue, c.name, data);
        EXPECT_EQ(pass(access(server, c.folder)), UploadPass::Outcome::Finished);
        EXPECT_EQ(readBytes(server.home() + u'/' + c.onServer), data);
        EXPECT_FALSE(QFile::exists(m_queue + c.name));
    }
}

TEST_F(UploadPassTest, RefusedUploadKeepsTheFileAndEndsThePass)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    const QByteArray data = sample(3000, 3);
    queue(m_queue, QStringLiteral("a.jpg"), data);
    queue(m_queue, QStringLiteral("b.jpg"), data);

    EXPECT_EQ(pass(access(server, QStringLiteral("/"), FtpTestServer::ReadOnlyUser)), UploadPass::Outcome::Finished);

    EXPECT_EQ(readBytes(m_queue + QStringLiteral("a.jpg")), data);
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("b.jpg")));
    EXPECT_EQ(logTexts(m_log),
              (QStringList{kConnecting, kConnected, QStringLiteral("a.jpg - Fehler beim Upload der Datei"), kDisconnected}));
    EXPECT_TRUE(QDir(server.home()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // The next pass tries the same file again.
    EXPECT_EQ(pass(access(server, QStringLiteral("/"), FtpTestServer::ReadOnlyUser)), UploadPass::Outcome::Finished);
    EXPECT_EQ(logTexts(m_log).count(QStringLiteral("a.jpg - Fehler beim Upload der Datei")), 2);
}

TEST_F(UploadPassTest, FailedConnectionsAreLoggedAndKeepTheQueue)
{
    struct Case {
        const char *what;
        QString server;
        QString password;
    };
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    const Case cases[] = {
        {"nothing listens on the port", QStringLiteral("127.0.0.1:") + QString::number(freePort()), FtpTestServer::Password},
        {"login refused", server.address(), QStringLiteral("Falsch!Pw 77")},
        {"no server set", QString(), FtpTestServer::Password},
        {"not a host name", QStringLiteral("ftp://127.0.0.1/"), FtpTestServer::Password},
    };
    queue(m_queue, QStringLiteral("a.jpg"), sample(100, 4));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(m_log);
        QStringList status;
        EXPECT_EQ(pass(FtpAccess{c.server, FtpTestServer::User, c.password, QStringLiteral("/")}, &status),
                  UploadPass::Outcome::ConnectFailed);
        const QStringList texts = logTexts(m_log);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts[0], kConnecting);
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Online-Verbindung fehlgeschlagen"))) << qPrintable(texts[1]);
        EXPECT_EQ(status.last(), QStringLiteral("Online-Verbindung fehlgeschlagen!"));
        EXPECT_FALSE(texts.join(u'\n').contains(c.password));
        EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));
    }
}

TEST_F(UploadPassTest, EmptyQueueLogsNothingAndDoesNotConnect)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    queue(m_queue, QStringLiteral(".a.jpg"), sample(10, 5));  // still being written by Lensdeck
    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::NothingToDo);
    QDir(m_queue).removeRecursively();  // a missing queue folder is empty too
    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::NothingToDo);
    EXPECT_FALSE(QFile::exists(m_log));
    EXPECT_EQ(server.logins(), 0);
}

TEST_F(UploadPassTest, FilesBeingWrittenWaitForALaterPass)
{
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    queue(m_queue, QStringLiteral(".c.jpg"), sample(10, 6));
    queue(m_queue, QStringLiteral("a.jpg"), sample(10, 7), 0);  // just written
    queue(m_queue, QStringLiteral("b.jpg"), sample(10, 8));

    EXPECT_EQ(pass(access(server)), UploadPass::Outcome::Finished);
    EXPECT_EQ(QDir(server.home()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b.jpg")});
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral(".c.jpg")));
}

TEST_F(UploadPassTest, SameNameAgainReplacesTheRemoteFile)
{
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
    EXPECT_FALSE(server.log().contains(QStringLiteral("<- USER")));
    EXPECT_TRUE(QFile::exists(m_queue + QStringLiteral("a.jpg")));

    qputenv("SUITE_FTP_CA_FILE", server.certificate().toLocal8Bit());
    const auto outcome = pass(access(server));
    qunsetenv("SUITE_FTP_CA_FILE");
    EXPECT_EQ(outcome, UploadPass::Outcome::Finished);
    EXPECT_TRUE(QFile::exists(server.home() + QStringLiteral("/a.jpg")));
    // The login went over the secured control connection.
    const QString log = server.log();
    const qsizetype secured = log.indexOf(QStringLiteral("SSL connection established"));
    EXPECT_GE(secured, 0);
    EXPECT_LT(secured, log.indexOf(QStringLiteral("<- PASS")));
}
