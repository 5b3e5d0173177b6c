#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "glassfold/core/HtmlPicturePage.h"
#include "OrientedPicture.h"
#include "TestSupport.h"

namespace HP = HtmlPicturePage;

namespace {

void picture(const QString &path, int w, int h, const char *format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(path, format)) << qPrintable(path);
}

QByteArray pageOf(const QString &folder)
{
    QFile f(folder + HP::FileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder as it stands in the page's addresses.
QByteArray folderUrl(const QString &folder)
{
    return QUrl::fromLocalFile(folder).toEncoded();
}

}  // namespace

TEST(HtmlPicturePageTest, PageIsByteExactForBlanksAndAmpersands)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Urlaub & Meer/");
    ASSERT_TRUE(QDir().mkpath(folder));
    picture(folder + QStringLiteral("a b.jpg"), 400, 300, "JPEG");     // landscape
    picture(folder + QStringLiteral("B&C.PNG"), 300, 400, "PNG");      // portrait: 133.33 cut
    TestSupport::writeBytes(folder + QStringLiteral("kaputt.jpg"), "no picture");
    picture(folder + QStringLiteral("c.jpeg"), 10, 10, "JPEG");        // not listed
    picture(folder + QStringLiteral("d.gif"), 10, 10, "PNG");          // not listed
    TestSupport::writeBytes(folder + QStringLiteral(".jpg"), "x");      // the ending alone
    ASSERT_TRUE(HP::WebsiteErstellen(folder, 100).ok);

    const QByteArray f = folderUrl(folder).replace('&', "&amp;");
    const QByteArray expected = "<HTML><BODY>\r\n"
                                "<a href=\"" + f + "a%20b.jpg\" target=\"_blank\"><img src=\"" + f
                                + "a%20b.jpg\" Class=\"pure-img\" Height=\"75\" Width=\"100\">\r\n"
                                  "<a href=\"" + f + "B&amp;C.PNG\" target=\"_blank\"><img src=\"" + f
                                + "B&amp;C.PNG\" Class=\"pure-img\" Height=\"133\" Width=\"100\">\r\n"
                                  "<a href=\"" + f + "kaputt.jpg\" target=\"_blank\"><img src=\"" + f
                                + "kaputt.jpg\" Class=\"pure-img\" Height=\"100\" Width=\"100\">\r\n"
                                  "</BODY></HTML>\r\n";
    EXPECT_EQ(pageOf(folder), expected);
    EXPECT_TRUE(f.contains("Urlaub%20&amp;%20Meer/"));
}

TEST(HtmlPicturePageTest, NamesCannotBreakThePage)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    picture(folder + QStringLiteral("q\"<i>#1%2'ü.jpg"), 20, 10, "JPEG");
    ASSERT_TRUE(HP::WebsiteErstellen(folder, 1600).ok);
    const QByteArray page = pageOf(folder);
    const QByteArray name = "q%22%3Ci%3E%231%252'%C3%BC.jpg";
    EXPECT_TRUE(page.contains(QByteArray("<a href=\"" + folderUrl(folder) + name + "\" target"))) << page.constData();
    EXPECT_TRUE(page.contains("Height=\"800\" Width=\"1600\">"));
    // The address leads back to the file.
    EXPECT_TRUE(QFile::exists(QUrl::fromEncoded(QByteArray(folderUrl(folder) + name)).toLocalFile()));
}

TEST(HtmlPicturePageTest, EmptyFolderHoldsFirstAndLastLine)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    ASSERT_TRUE(HP::WebsiteErstellen(folder, 300).ok);
    EXPECT_EQ(pageOf(folder), QByteArray("<HTML><BODY>\r\n</BODY></HTML>\r\n"));
    EXPECT_EQ(HP::pageAddress(folder), QUrl::fromLocalFile(folder + HP::FileName).toString());
}

TEST(HtmlPicturePageTest, WidthsAndHeights)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    picture(folder + QStringLiteral("x.jpg"), 1024, 768, "JPEG");
    int w = 0, h = 0;
    ASSERT_TRUE(HP::PictureDimensions(folder + QStringLiteral("x.jpg"), w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_TRUE(HP::pageBytes(folder, 1600).contains("Height=\"1200\" Width=\"1600\""));
    const QList<std::pair<int, int>> items{{1, 100}, {9, 900}, {10, 1024}, {11, 1280}, {12, 1600}, {13, 0}};
    for (const auto &[item, width] : items)
        EXPECT_EQ(HP::widthOfItem(item), width) << item;
}

// A phone picture stored sideways takes the place of the picture as it is seen.
TEST(HtmlPicturePageTest, HeightsFollowTheOrientation)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    for (const int orientation : {1, 3, 6, 8}) {
        const QString name = QStringLiteral("o%1.jpg").arg(orientation);
        OrientedPicture::write(folder + name, {300, 200}, orientation);
        int w = 0, h = 0;
        ASSERT_TRUE(HP::PictureDimensions(folder + name, w, h));
        EXPECT_EQ(QSize(w, h), QSize(300, 200)) << orientation;
    }
    const QByteArray page = HP::pageBytes(folder, 100);
    EXPECT_EQ(page.count("Height=\"66\" Width=\"100\""), 4) << page.constData();
}

TEST(HtmlPicturePageTest, UnwritableFolderIsReported)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/missing/");
    const HP::Result r = HP::WebsiteErstellen(folder, 100);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}
