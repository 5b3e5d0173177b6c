// "webcam.html": the entry of a static number is rewritten up to the next "<".
#include <gtest/gtest.h>

#include "lensdeck/core/WebcamPage.h"
#include "TestSupport.h"

TEST(WebcamPage, EntriesAreRewrittenUpToTheNextTag)
{
    struct Case {
        const char *page;
        int number;
        const char *expected;  // nullptr: unchanged
    };
    const Case cases[] = {
        {"<p>Bild3 vom gestern</p>", 3, "<p>Bild3 vom 16.12.2026 17:13:30</p>"},
        // "Bild1" is not the start of "Bild12".
        {"<p>Bild12 alt</p><p>Bild1 alt</p>", 1, "<p>Bild12 alt</p><p>Bild1 vom 16.12.2026 17:13:30</p>"},
        {"<p>Bild12 alt</p>", 1, nullptr},
        {"<p>Bild2 alt</p>", 3, nullptr},
        {"<p>Bild3 ohne Ende", 3, nullptr},
        {"Bild3<br>Bild3 zweiter</p>", 3, "Bild3 vom 16.12.2026 17:13:30<br>Bild3 zweiter</p>"},
    };
    for (const Case &c : cases) {
        const auto got = WebcamPage::update(QString::fromUtf8(c.page), c.number, QStringLiteral("16.12.2026 17:13:30"));
        if (c.expected) {
            ASSERT_TRUE(got.has_value()) << c.page;
            EXPECT_EQ(*got, QString::fromUtf8(c.expected));
        } else {
            EXPECT_FALSE(got.has_value()) << c.page;
        }
    }
}

TEST(WebcamPage, BytesOutsideTheEntryStayAsTheyWere)
{
    // Windows-1252: "ä" is 0xE4, "€" 0x80; CR LF line ends.
    const QByteArray page("<html>\r\n<p>Gr\xE4\x66\x65 \x80 Bild2 alt</p>\r\n</html>\r\n");
    const auto got = WebcamPage::updateBytes(page, 2, QStringLiteral("16.12.2026"));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, QByteArray("<html>\r\n<p>Gr\xE4\x66\x65 \x80 Bild2 vom 16.12.2026</p>\r\n</html>\r\n"));
}
