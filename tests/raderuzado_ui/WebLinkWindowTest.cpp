// The picture's web link in the main window: asked first, opened only when allowed.
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "CollectionCommandsFixture.h"
#include "fakes/FakeShell.h"

class WebLinkWindow : public CollectionCommandsFixture
{
protected:
    // The state owns the shell; the cast reaches the list of calls which only the fake has.
    FakeShell *fakeShell() const { return dynamic_cast<FakeShell *>(state->shell.get()); }
    // Puts the link straight into column 19 of the row, so a test needs no list file with links in
    // it.
    void setLink(int row, const QString &link) { lvwBilder()->items().setText(row, 19, link); }
    QLabel *icon() const { return window->findChild<QLabel *>(QStringLiteral("imgOnline")); }
};

// One stored link, the answer to the question, and the address that must reach the shell.
struct LinkCase {
    const char *stored;
    const char *answer;
    const char *opened;  // empty: nothing handed to the shell
};

class WebLinkOpening : public WebLinkWindow, public ::testing::WithParamInterface<LinkCase>
{};

TEST_P(WebLinkOpening, AsksFirstAndOpensOnlyWebAddressesAfterYes)
{
    const LinkCase &c = GetParam();
    sampleCollection();
    ASSERT_TRUE(start());
    lvwBilder()->setSelectedItem(1);
    setLink(1, QString::fromUtf8(c.stored));
    seam->answer(QString::fromUtf8(c.answer));
    // Calls the handler directly, so the answer has to be set before; the question is asked inside
    // this call.
    window->display().lblWeb_MouseUp(Qt::LeftButton);
    EXPECT_EQ(lastRequest().title, QStringLiteral("Internet Link"));
    EXPECT_EQ(lastRequest().prompt,
              QStringLiteral("Diesen Internet Link aufrufen?\r\n\r\n") + QString::fromUtf8(c.stored).trimmed());
    const QString opened = QString::fromUtf8(c.opened);
    // Compares the whole list of calls, so an extra call fails as well as a missing one.
    EXPECT_EQ(fakeShell()->calls, opened.isEmpty() ? QStringList{} : QStringList{QStringLiteral("openAddress ") + opened});
}

// The first link loses its outer blanks in the prompt and in the call. The file address, the plain
// path and the empty link are asked about too, but even "Ja" opens nothing.
INSTANTIATE_TEST_SUITE_P(Cases, WebLinkOpening,
                         ::testing::Values(LinkCase{" https://example.org/foto ", "Ja", "https://example.org/foto"},
                                           LinkCase{"https://example.org/foto", "Nein", ""},
                                           LinkCase{"file:///etc/passwd", "Ja", ""},
                                           LinkCase{"/usr/bin/xterm", "Ja", ""},
                                           LinkCase{"", "Ja", ""}));

TEST_F(WebLinkWindow, TheIconTakesThePictureListsLinkAndOnlyTheLeftButtonAsks)
{
    sampleCollection();
    ASSERT_TRUE(start());
    lvwBilder()->setSelectedItem(2);
    setLink(2, QStringLiteral("https://example.org/zwei"));
    // With another tab in front the link must still come from row 2 of the picture list.
    tabBilder()->setSelectedTab(2);
    ASSERT_NE(icon(), nullptr);
    icon()->show();
    const QPoint before = icon()->pos();
    QTest::mouseMove(icon(), QPoint(2, 2));
    window->display().imgOnline_MouseMove();
    EXPECT_EQ(icon()->toolTip(), QStringLiteral("https://example.org/zwei"));

    // Counted before the right click, so that the check below sees only questions asked by it.
    const qsizetype asked = seam->requests().size();
    QTest::mousePress(icon(), Qt::RightButton, {}, QPoint(2, 2));
    // The press shifts the icon and the release puts it back, with the right button too, though
    // that one asks nothing.
    EXPECT_NE(icon()->pos(), before);
    QTest::mouseRelease(icon(), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_EQ(icon()->pos(), before);
    EXPECT_EQ(seam->requests().size(), asked);

    seam->answer(QStringLiteral("Ja"));
    QTest::mouseClick(icon(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(icon()->pos(), before);
    EXPECT_EQ(fakeShell()->calls, QStringList{QStringLiteral("openAddress https://example.org/zwei")});
}
