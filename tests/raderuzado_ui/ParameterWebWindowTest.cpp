// The editor's photo link: the derived site label, the "Online:" label, opening and copying.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/ui/frmParameter.h"
#include "CollectionCommandsFixture.h"
#include "ExifFakeRunner.h"
#include "fakes/FakeShell.h"

using TestSupport::writeBytes;

// Each test gets an editor already loaded on one entry and calls its handlers directly. Box 0
// holds the link and box 1 the site label derived from it.
class ParameterWeb : public CollectionCommandsFixture
{
protected:
    void SetUp() override
    {
        CollectionCommandsFixture::SetUp();
        sampleCollection();
        ASSERT_TRUE(start());
        // Written before the editor is created, so the site names are there whichever later step
        // reads them.
        writeBytes(program + QStringLiteral("WebsiteName.dat"), "500px\r\nFotocommunity|\r\nflickr\r\n");
        PictureEntry e;
        e.Wallpaper = QStringLiteral("Bergsee am Mittag.jpg");
        d = std::make_unique<frmParameter>(*state, memory, e, QPixmap(), window.get());
        d->setExifLoader(&loader);
        d->setCacheFolder(program + QStringLiteral("cache/"));
        ASSERT_TRUE(d->Form_Load());
        // Set after Form_Load(), so iconShown stays empty until a handler called by the test
        // reports something, and then holds the latest report.
        d->OnlineIconShown = [this](bool shown) { iconShown = shown; };
    }
    void TearDown() override
    {
        // If the window went first it would delete the editor as its child, and the unique_ptr
        // would delete it a second time.
        d.reset();  // before the main window that owns it
        CollectionCommandsFixture::TearDown();
    }
    // Gives null for an unknown index, unlike a helper that aborts, so the first test asserts on
    // it before use.
    CaptionTextBox *www(int i) const
    {
        return d->findChild<CaptionTextBox *>(QStringLiteral("txtWWW%1").arg(i));
    }
    QLabel *online() const { return d->findChild<QLabel *>(QStringLiteral("lblBez0")); }
    FakeShell *fakeShell() const { return dynamic_cast<FakeShell *>(state->shell.get()); }

    ParameterRecord::Memory memory;
    ExifFakeRunner runner;
    ExifToolLoader loader{runner, QString()};
    std::unique_ptr<frmParameter> d;
    std::optional<bool> iconShown;
};

TEST_F(ParameterWeb, TheButtonDerivesTheLabelAndTheOnlineLabelFollows)
{
    ASSERT_NE(www(0), nullptr);
    ASSERT_NE(online(), nullptr);
    const QString before = online()->text();
    // An empty link leaves the "Online:" label as it was.
    www(0)->setText(QString());
    d->txtWWW_LostFocus();
    EXPECT_EQ(online()->text(), before);

    // Two of the listed names occur here, one in the host and one in the query, and both end up in
    // the label: "FC, flickr".
    www(0)->setText(QStringLiteral("https://www.fotocommunity.de/photo/1?via=flickr"));
    auto *button = d->findChild<CommandButton *>(QStringLiteral("picWebsite"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    d->picWebsite_Click();
    EXPECT_EQ(www(1)->text(), QStringLiteral("FC, flickr"));
    EXPECT_EQ(iconShown, std::optional<bool>(true));
    d->txtWWW_LostFocus();
    EXPECT_EQ(online()->text(), QStringLiteral("Online: FC, flickr"));

    // No listed name matches, so the site label is emptied and the icon goes off. The link itself
    // is not empty, so the "Online:" label falls back to "Foto" instead of staying unchanged.
    www(0)->setText(QStringLiteral("https://example.org/bild"));
    d->picWebsite_Click();
    EXPECT_EQ(www(1)->text(), QString());
    EXPECT_EQ(iconShown, std::optional<bool>(false));
    d->txtWWW_LostFocus();
    EXPECT_EQ(online()->text(), QStringLiteral("Online: Foto"));
}

TEST_F(ParameterWeb, TheLinkOpensOnlyAfterYesAndOnlyAsAWebAddress)
{
    // The blanks at both ends must be gone from the question as well as from the opened address.
    www(0)->setText(QStringLiteral(" https://example.org/foto "));
    seam->answer(QStringLiteral("Nein"));
    d->txtWWW_ButtonClick(0);
    EXPECT_EQ(lastRequest().prompt, QStringLiteral("Diesen Internet Link aufrufen?\r\n\r\nhttps://example.org/foto"));
    EXPECT_TRUE(fakeShell()->calls.isEmpty());
    seam->answer(QStringLiteral("Ja"));
    d->txtWWW_ButtonClick(0);
    EXPECT_EQ(fakeShell()->calls, QStringList{QStringLiteral("openAddress https://example.org/foto")});

    // Yes is answered in advance, so a refusal here comes from the scheme and not from the user.
    // The count stays at the one call made above.
    www(0)->setText(QStringLiteral("file:///etc/passwd"));
    seam->answer(QStringLiteral("Ja"));
    d->txtWWW_ButtonClick(0);
    d->txtWWW_ButtonClick(1);
    EXPECT_EQ(fakeShell()->calls.size(), 1);
}

TEST_F(ParameterWeb, ACaptionClickCopiesTheLinkAndTheEmptyBoxDoesNothing)
{
    d->show();
    www(0)->setText(QStringLiteral(" https://example.org/foto"));
    www(1)->setText(QStringLiteral("Beispiel"));
    // A known text in the clipboard shows whether a click has written to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    const QPoint at = www(1)->pos();
    Q_EMIT www(1)->captionClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    // Runs the event loop for up to 10 seconds until the box is back in its old place, so a shift
    // caused by the click has time to end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return www(1)->pos() == at; }, 10000));
    Q_EMIT www(0)->captionClick();
    // The copy keeps the leading blank, whereas opening the link trims it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" https://example.org/foto"));
    www(0)->setText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    Q_EMIT www(0)->captionClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
}
