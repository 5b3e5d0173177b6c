// The site label derived from a link and the addresses that may be opened.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestSupport.h"
#include "raderuzado/core/WebLink.h"

// Runs WebLink on fixed links and on a small name file in a temporary folder. Each SiteCase row
// hands a link text and a list of names to siteLabel and states the label wanted. The file test
// writes the names itself, reads them with readSiteNames and passes the result on to siteLabel, so
// both steps are checked together. The last test sorts addresses into those mayOpen accepts and
// those it refuses.
struct SiteCase {
    const char *link;
    // The order counts: in the first row "flickr" comes first in the link, yet the label starts
    // with "500px" because the list does.
    QStringList names;
    const char *label;
};

class SiteLabel : public ::testing::TestWithParam<SiteCase>
{};

TEST_P(SiteLabel, FollowsTheFileOrderWithoutRepeatsOrTrailingSeparator)
{
    const SiteCase &c = GetParam();
    EXPECT_EQ(WebLink::siteLabel(QString::fromUtf8(c.link), c.names), QString::fromUtf8(c.label));
}

// Case is ignored when matching, so three spellings of "flickr" give one label. A name contained
// in one already taken adds nothing: after "flickr.com", "flickr" is dropped. The short form "FC"
// belongs to the spelling "Fotocommunity" alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiteLabel,
    ::testing::Values(
        SiteCase{"https://www.flickr.com/photos/x/1 https://500px.com/p/2", {"500px", "flickr"}, "500px, flickr"},
        SiteCase{"https://www.Flickr.com/x", {"flickr", "Flickr", "flickr"}, "flickr"},
        SiteCase{"https://www.flickr.com/x", {"flickr.com", "flickr"}, "flickr.com"},
        SiteCase{"https://flic.kr/p/abc", {"flic.kr"}, "Flickr"},
        SiteCase{"https://www.fotocommunity.de/photo/1", {"Fotocommunity"}, "FC"},
        SiteCase{"https://www.fotocommunity.de/photo/1", {"fotocommunity"}, "fotocommunity"},
        SiteCase{"https://example.org/bild", {"flickr", "", "500px"}, ""}));

TEST(WebLinkFile, BarsAreNoPartOfANameAndAMissingFileGivesNone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("WebsiteName.dat"));
    // The first line ends in a bar and both end in CR LF; none of these characters may reach the
    // names, or the "FC" label below would not come out.
    TestSupport::writeBytes(path, "Fotocommunity|\r\nflickr\r\n");
    const QStringList names = WebLink::readSiteNames(path);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Fotocommunity"), QStringLiteral("flickr")}));
    EXPECT_EQ(WebLink::siteLabel(QStringLiteral("https://www.fotocommunity.de/p"), names), QStringLiteral("FC"));
    EXPECT_TRUE(WebLink::readSiteNames(dir.filePath(QStringLiteral("fehlt.dat"))).isEmpty());
}

TEST(WebLinkOpen, OnlyWebAndMailAddressesAreOpened)
{
    EXPECT_TRUE(WebLink::mayOpen(QStringLiteral("  https://example.org/a  ")));
    EXPECT_TRUE(WebLink::mayOpen(QStringLiteral("http://example.org")));
    EXPECT_TRUE(WebLink::mayOpen(QStringLiteral("mailto:ich@example.org")));
    EXPECT_FALSE(WebLink::mayOpen(QString()));
    EXPECT_FALSE(WebLink::mayOpen(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(WebLink::mayOpen(QStringLiteral("/usr/bin/xterm")));
    EXPECT_FALSE(WebLink::mayOpen(QStringLiteral("javascript:alert(1)")));
    EXPECT_EQ(WebLink::question(QString()), QStringLiteral("Diesen Internet Link aufrufen?\r\n\r\n"));
}
