// Which names a picture folder holds, asked one by one and looked up in its listing: both
// give the answer the file system gives for the folder's path followed by the name.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "collection/PictureFolderNames.h"

namespace {

void touch(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0) << path.constData();
    ::close(fd);
}

}  // namespace

TEST(PictureFolderNames, AskedOneByOneAndListedAgree)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const QByteArray at = QFile::encodeName(folder);
    touch(at + "a.jpg");
    touch(at + ".versteckt.jpg");
    touch(at + "K\xC3\xB6ln.jpg");  // UTF-8
    touch(at + "Caf\xE9.jpg");      // no valid UTF-8
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("Ordner.jpg")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("a.jpg"), folder + QStringLiteral("Verweis.jpg")));
    ASSERT_TRUE(QFile::link(folder + QStringLiteral("nirgends.jpg"), folder + QStringLiteral("Tot.jpg")));

    const struct
    {
        QString name;
        bool there;
    } cases[] = {
        {QStringLiteral("a.jpg"), true},
        {QStringLiteral("A.jpg"), false},
        {QStringLiteral(".versteckt.jpg"), true},
        {QStringLiteral("Köln.jpg"), true},
        {QStringLiteral("Ordner.jpg"), false},
        {QStringLiteral("Verweis.jpg"), true},
        {QStringLiteral("Tot.jpg"), false},
        {QStringLiteral("fehlt.jpg"), false},
        {QString(), false},
        // The name "Caf\xE9.jpg" reads as; it is not the file's name.
        {QFile::decodeName(QByteArray("Caf\xE9.jpg")), false},
    };
    const auto check = [&](const char *how, const auto &ask) {
        for (const auto &c : cases) {
            SCOPED_TRACE(how + (": " + c.name.toStdString()));
            QByteArray buffer;
            EXPECT_EQ(ask(PictureFolderNames::encoded(c.name, buffer)), c.there);
        }
        SCOPED_TRACE(how);
        EXPECT_TRUE(ask(QByteArrayView("Caf\xE9.jpg")));
    };

    PictureFolderNames oneByOne(folder);
    check("asked one by one", [&](QByteArrayView name) { return oneByOne.contains(name); });

    PictureFolderNames listedAhead(folder, true);
    listedAhead.wait();
    check("listed ahead", [&](QByteArrayView name) { return listedAhead.has(name); });

    PictureFolderNames listedLater(folder);
    for (int i = 0; i < PictureFolderNames::SingleLookups; ++i)
        listedLater.contains("fehlt.jpg");
    check("listed after many names", [&](QByteArrayView name) { return listedLater.contains(name); });
}
