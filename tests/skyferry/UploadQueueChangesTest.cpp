// Files that come or go while a pass runs: the pass takes them as a fresh look at the
// queue before each file would.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FtpTestServer.h"
#include "skyferry/core/modFTP.h"
#include "skyferry/core/UploadPass.h"
#include "SkyferryTestUtil.h"

using namespace SkyferryTest;

namespace {

// The folder's time an hour back, so that any change made during the pass shows in it.
void ageFolder(const QString &folder)
{
    const timespec past{QDateTime::currentSecsSinceEpoch() - 3600, 0};
    const timespec times[2] = {past, past};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

}  // namespace

TEST(UploadQueueChanges, FilesThatComeOrGoDuringThePassAreTakenInNameOrder)
{
    QTemporaryDir dir;
    const QString queueFolder = dir.path() + QStringLiteral("/PhotoTemp/");
    const QString log = dir.path() + QStringLiteral("/FTP-Upload.log");
    FtpTestServer server;
    ASSERT_TRUE(server.start());
    for (const char *name : {"a.jpg", "c.jpg", "d.jpg", "f.jpg"})
        queue(queueFolder, QString::fromLatin1(name), sample(100, 1));
    ageFolder(queueFolder);

    modFTP ftp;
    ftp.setTimeouts({5, 10, 10});
    UploadPass pass(FtpAccess{server.address(), FtpTestServer::User, FtpTestServer::Password, QStringLiteral("/")},
                    queueFolder, log);
    QStringList events;
    const UploadPass::Outcome outcome = pass.run(ftp, [&](const UploadEvent &e) {
        events.append(e.statusText());
        if (e.statusText() == u"a.jpg - Upload erfolgreich!") {
            queue(queueFolder, QStringLiteral("b.jpg"), sample(100, 2));  // before the rest
            QFile::remove(queueFolder + QStringLiteral("d.jpg"));         // gone before its turn
            queue(queueFolder, QStringLiteral("e.jpg"), sample(100, 3), 0);  // still being written
        } else if (e.statusText() == u"c.jpg - Upload erfolgreich!") {
            queue(queueFolder, QStringLiteral("g.jpg"), sample(100, 4));  // behind the rest
        }
    });

    EXPECT_EQ(outcome, UploadPass::Outcome::Finished);
    EXPECT_EQ(events, (QStringList{QStringLiteral("Online-Verbindung herstellen..."), QStringLiteral("Verbindung hergestellt!"),
                                   QStringLiteral("a.jpg - Upload erfolgreich!"), QStringLiteral("b.jpg - Upload erfolgreich!"),
                                   QStringLiteral("c.jpg - Upload erfolgreich!"), QStringLiteral("f.jpg - Upload erfolgreich!"),
                                   QStringLiteral("g.jpg - Upload erfolgreich!"), QStringLiteral("Online-Verbindung getrennt!")}));
    EXPECT_EQ(QDir(queueFolder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("e.jpg")});
    // One login for the whole pass, said goodbye to at its end.
    EXPECT_EQ(server.logins(), 1);
    EXPECT_EQ(server.logCount(QStringLiteral("<- QUIT")), 1);
}
