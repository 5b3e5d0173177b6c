// The copy commands of "&Bearbeiten" on the sample collection, by the tab shown.
#include <QClipboard>
#include <QImage>

#include "CollectionCommandsFixture.h"
#include "raderuzado/core/ClipboardTexts.h"

// Calls the copy commands of PictureCommands directly and reads what they leave in the
// application's clipboard. Entry 2 of the picture list stays selected throughout while the tab
// changes, so a different result comes from the tab. With tab 1 shown the commands copy from that
// entry, with tab 4 most find nothing to copy, and the EXIF commands take their values from the
// camera panel. The helper mark() puts a known text into the clipboard first, which tells a
// cleared clipboard from an untouched one.
class ClipboardWindow : public CollectionCommandsFixture
{
protected:
    QClipboard *clipboard() const { return QGuiApplication::clipboard(); }
    void mark(const QString &text) { clipboard()->setText(text); }
};

TEST_F(ClipboardWindow, EachCopyReadsTheListItsTabNames)
{
    sampleCollection();
    ASSERT_TRUE(start());
    // The expected texts are read from this same row, not written out, so the test does not depend
    // on the contents of the sample entry.
    lvwBilder()->setSelectedItem(2);
    const ListViewModel &items = lvwBilder()->items();
    const QString name = items.text(2, 1);

    tabBilder()->setSelectedTab(1);
    window->pictures().mnuKopierenBildname_Click();
    EXPECT_EQ(clipboard()->text(), name);
    window->pictures().mnuKopierenBildInfo_Click();
    EXPECT_EQ(clipboard()->text(), items.text(2, ClipboardTexts::InfoColumn));
    window->pictures().mnuKopierenKoordinaten_Click();
    // Column 6 comes before column 5, with one blank between them.
    EXPECT_EQ(clipboard()->text(), items.text(2, 6) + u' ' + items.text(2, 5));
    window->pictures().mnuKopierenGUID_Click();
    EXPECT_EQ(clipboard()->text(), QStringLiteral("GUID: ") + items.text(2, 21));
    window->pictures().mnuKopieren_Click();
    EXPECT_FALSE(clipboard()->image().isNull());

    // The folder tab: name copies an empty text, the others leave the clipboard empty.
    tabBilder()->setSelectedTab(4);
    // The clipboard still holds the picture copied last, whose text is empty as well. Without this
    // marker the check would pass even if the command did nothing.
    mark(QStringLiteral("vorher"));
    window->pictures().mnuKopierenBildname_Click();
    EXPECT_EQ(clipboard()->text(), QString());
    for (auto command : {&PictureCommands::mnuKopierenBildInfo_Click, &PictureCommands::mnuKopierenKoordinaten_Click,
                         &PictureCommands::mnuKopieren_Click}) {
        // Set again for each command, since the one before has emptied the clipboard.
        mark(QStringLiteral("vorher"));
        (window->pictures().*command)();
        EXPECT_TRUE(clipboard()->text().isEmpty());
        EXPECT_TRUE(clipboard()->image().isNull());
    }

    // The EXIF summary reads the camera panel on every tab.
    CameraFrame *camera = fraKamera();
    // The labels are filled by hand, so the summary has to come from what the panel shows.
    camera->lblExif[5]->setText(QStringLiteral("SONY ILCE-7M3"));
    camera->lblExif[4]->setText(QStringLiteral("Sigma 30mm F2.8 DN Art"));
    window->pictures().mnuKopierenExif_Click();
    // The two summaries shorten differently: here the body becomes "Sony a7M3" and the lens "Sigma
    // 30", while the Instagram form has "Sony A7M3" and keeps the full lens name.
    EXPECT_TRUE(clipboard()->text().startsWith(QStringLiteral("Sony a7M3, Sigma 30, ISO "))) << clipboard()->text().toStdString();
    window->pictures().mnuKopierenExifInstagram_Click();
    EXPECT_TRUE(clipboard()->text().startsWith(QStringLiteral("Sony A7M3, Sigma 30mm F2.8 DN Art, ISO ")));
    // The GUID is that of the selected picture entry, although the folder tab is still shown.
    EXPECT_TRUE(clipboard()->text().endsWith(QStringLiteral("GUID: ") + items.text(2, 21) + QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(seam->requests().isEmpty());
}
