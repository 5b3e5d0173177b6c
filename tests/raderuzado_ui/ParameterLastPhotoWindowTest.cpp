// The editor's "Daten vom letzten Foto", its rename button and its place hint.
#include <QFile>

#include "controls/CaptionTextBox.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/ui/frmParameter.h"
#include "CollectionCommandsFixture.h"
#include "ExifFakeRunner.h"

using TestSupport::readBytes;

// A test reaches the editor in one of two ways: open() builds it directly on a given entry, while
// editFromWindow() goes through the main window's menu, so that the list and the list file take
// part.
class ParameterLastPhoto : public CollectionCommandsFixture
{
protected:
    // A failed start is a fatal failure inside SetUp, so gtest skips the test body instead of
    // running it without a started window.
    void SetUp() override
    {
        CollectionCommandsFixture::SetUp();
        sampleCollection();
        ASSERT_TRUE(start());
    }
    // The loader and the cache folder are set before Form_Load(). A failed load is recorded with
    // ADD_FAILURE, because the ASSERT macros need a function returning void; the editor is still
    // returned and the test goes on. The returned pointer must go out of scope before the main
    // window, which is passed in as the last argument.
    std::unique_ptr<frmParameter> open(const PictureEntry &entry)
    {
        auto d = std::make_unique<frmParameter>(*state, memory, entry, QPixmap(), window.get());
        d->setExifLoader(&loader);
        d->setCacheFolder(program + QStringLiteral("cache/"));
        if (!d->Form_Load())
            ADD_FAILURE() << "not loaded";
        return d;
    }
    // A missing box ends the whole run through qFatal, so the result is never null and callers use
    // it unchecked. button() follows the same rule.
    static CaptionTextBox *box(QWidget *d, const char *name)
    {
        auto *found = d->findChild<CaptionTextBox *>(QString::fromLatin1(name));
        if (!found)
            qFatal("The editor has no %s", name);
        return found;
    }
    static CommandButton *button(QWidget *d, const char *name)
    {
        auto *found = d->findChild<CommandButton *>(QString::fromLatin1(name));
        if (!found)
            qFatal("The editor has no %s", name);
        return found;
    }
    // Rows count from 1. indexOf() gives -1 for an unknown name, so 0 means "not in the list" and
    // the first entry gives 1.
    int rowOf(const QString &name) const { return int(entryTexts().indexOf(name)) + 1; }
    // Opens the editor from the main window on `name`, lets `act` work in it, then OK or Exit.
    void editFromWindow(const QString &name, const std::function<void(frmParameter *)> &act, bool ok)
    {
        lvwBilder()->clearSelection();
        lvwBilder()->setSelectedItem(rowOf(name));
        // Has to be set up before the menu click below, which opens the editor modally. The
        // callback runs while the editor is open and must end by closing it, here through OK or
        // Exit.
        whenModal<frmParameter>([act, ok](frmParameter *d) {
            act(d);
            button(d, ok ? "cmdOK" : "cmdExit")->click();
        });
        window->editor().mnuParameter_Click();
    }

    // Shared by all editors a test opens: OK in one fills LetztesFoto, and cmdClipboard in the
    // next reads it.
    ParameterRecord::Memory memory;
    // Must stay above loader, which is built with it; members are initialised in the order of
    // their declaration.
    ExifFakeRunner runner;
    ExifToolLoader loader{runner, QString()};
};

TEST_F(ParameterLastPhoto, KeptValuesFillTheBoxesAndTidyTheExposureWording)
{
    PictureEntry first;
    first.Wallpaper = QStringLiteral("Bergsee am Mittag.jpg");
    first.Ort = QStringLiteral("Kassel");
    first.geoBreite = QStringLiteral("51,3");
    first.geoLang = QStringLiteral("9,4");
    first.Fotograf = QStringLiteral("Ida");
    {
        // The inner scope ends the first editor before the second opens, so values can pass
        // between them only through memory.
        auto d = open(first);
        // Before any OK: the kept values are empty, coordinates stay, "Andere" goes.
        box(d.get(), "txtMessmodus")->setText(QStringLiteral("Andere"));
        box(d.get(), "txtProgramm")->setText(QStringLiteral("Zeitautomatik (Blende)"));
        box(d.get(), "txtBeliMod")->setText(QStringLiteral("Automatisch manuell"));
        button(d.get(), "cmdClipboard")->click();
        EXPECT_EQ(box(d.get(), "txtOrt")->text(), QString());
        EXPECT_EQ(box(d.get(), "txtFotograf")->text(), QString());
        EXPECT_EQ(box(d.get(), "txtGeoBreit")->text(), QStringLiteral("51,3"));
        EXPECT_EQ(box(d.get(), "txtMessmodus")->text(), QString());
        // The wording is tidied in whatever the boxes hold, even with nothing kept yet:
        // "Zeitautomatik (Blende)" shrinks to "Blende" and "Automatisch manuell" to "Auto".
        EXPECT_EQ(box(d.get(), "txtProgramm")->text(), QStringLiteral("Blende"));
        EXPECT_EQ(box(d.get(), "txtBeliMod")->text(), QStringLiteral("Auto"));
        // OK keeps this picture's values for the next one.
        box(d.get(), "txtOrt")->setText(QStringLiteral("Kassel"));
        box(d.get(), "txtFotograf")->setText(QStringLiteral("Ida"));
        // The place and photographer boxes had to be refilled because the click above emptied
        // them. The latitude box still holds 51,3 from the entry, so OK keeps that as well, and
        // the second editor relies on it.
        button(d.get(), "cmdOK")->click();
        ASSERT_TRUE(memory.LetztesFoto.has_value());
    }
    PictureEntry second;
    second.Wallpaper = QStringLiteral("Sommerwiese.jpg");
    // One coordinate is set and the other empty, to show both sides of the rule: the empty
    // latitude takes the kept 51,3, while 7,0 stays although 9,4 was kept.
    second.geoLang = QStringLiteral("7,0");
    auto d = open(second);
    button(d.get(), "cmdClipboard")->click();
    EXPECT_EQ(box(d.get(), "txtOrt")->text(), QStringLiteral("Kassel"));
    EXPECT_EQ(box(d.get(), "txtFotograf")->text(), QStringLiteral("Ida"));
    EXPECT_EQ(box(d.get(), "txtGeoBreit")->text(), QStringLiteral("51,3"));  // was empty
    EXPECT_EQ(box(d.get(), "txtGeoLang")->text(), QStringLiteral("7,0"));   // never overwritten
    EXPECT_TRUE(seam->requests().isEmpty());
}

// Renames twice through the main window. The first round leaves with Exit, which shows that the
// new name does not depend on OK; the second leaves with OK, which also has to store the other
// boxes.
TEST_F(ParameterLastPhoto, RenameMovesTheFileAndTheEntryAndWritesTheListAtOnce)
{
    const QString oldName = QStringLiteral("Bergsee am Mittag.jpg");
    const QString newName = QStringLiteral("Zugspitze im Schnee.jpg");
    // Column 3 holds the info text. It is read before the rename to show later that it stayed with
    // the entry.
    const QString info = lvwBilder()->items().text(rowOf(oldName), 3);
    QByteArray listWhileOpen;
    editFromWindow(oldName, [&](frmParameter *d) {
        box(d, "txtBildname")->setText(newName);
        button(d, "cmdUmbenennen")->click();
        // Read inside the callback, while the editor is still open; after the editor has closed,
        // this could not be told apart from a write on closing.
        listWhileOpen = readBytes(listFile());
    }, false);
    EXPECT_FALSE(QFile::exists(pictures + oldName));
    EXPECT_TRUE(QFile::exists(pictures + newName));
    // Written before the editor closed, so a crash cannot lose the new name.
    EXPECT_TRUE(listWhileOpen.contains(newName.toLatin1()));
    EXPECT_FALSE(listWhileOpen.contains(oldName.toLatin1()));
    const int row = rowOf(newName);
    // Row 0 would mean that the entry is missing, and the row checks below would then say nothing.
    ASSERT_GT(row, 0);
    EXPECT_EQ(rowOf(oldName), 0);
    EXPECT_EQ(lvwBilder()->selectedItem(), row);
    EXPECT_EQ(lvwBilder()->items().text(row, 3), info);
    EXPECT_EQ(lastRequest().title, QStringLiteral("Datei umbenennen"));
    EXPECT_EQ(lastRequest().prompt, QStringLiteral("Datei erfolgreich umbenannt von:\r\n") + oldName +
                                        QStringLiteral("\r\n\r\nin Datei neu:\r\n") + newName);

    // OK after a rename stores the boxes into the renamed entry, not into a stale row.
    editFromWindow(newName, [&](frmParameter *d) {
        box(d, "txtBildname")->setText(QStringLiteral("Alpen.jpg"));
        button(d, "cmdUmbenennen")->click();
        // Typed after the rename, so it can only reach the list through OK, which has to find the
        // entry under its new name Alpen.jpg.
        box(d, "txtInfo")->setText(QStringLiteral("Neue Info"));
    }, true);
    ASSERT_GT(rowOf(QStringLiteral("Alpen.jpg")), 0);
    EXPECT_EQ(lvwBilder()->items().text(rowOf(QStringLiteral("Alpen.jpg")), 3), QStringLiteral("Neue Info"));
    EXPECT_EQ(rowOf(newName), 0);
    EXPECT_TRUE(readBytes(listFile()).contains("Alpen.jpg"));
}

// One name that must not lead to a rename, with the title of the message it causes. An empty title
// stands for no message.
struct RefusedName {
    const char *typed;
    const char *title;
};

// Adds GetParam() to the existing fixture, so each refused name runs as its own test with a fresh
// window and collection.
class ParameterRenameRefused : public ParameterLastPhoto, public ::testing::WithParamInterface<RefusedName>
{};

TEST_P(ParameterRenameRefused, LeavesFileListAndBoxAlone)
{
    const QString oldName = QStringLiteral("Bergsee am Mittag.jpg");
    const QByteArray list = readBytes(listFile());
    // Sommerwiese.jpg is the target in one of the cases, so its bytes are compared to show that a
    // rename onto a taken name does not overwrite it.
    const QByteArray other = readBytes(pictures + QStringLiteral("Sommerwiese.jpg"));
    PictureEntry e;
    e.Wallpaper = oldName;
    auto d = open(e);
    box(d.get(), "txtBildname")->setText(QString::fromUtf8(GetParam().typed));
    button(d.get(), "cmdUmbenennen")->click();
    EXPECT_TRUE(QFile::exists(pictures + oldName));
    EXPECT_EQ(readBytes(pictures + QStringLiteral("Sommerwiese.jpg")), other);
    EXPECT_EQ(readBytes(listFile()), list);
    EXPECT_EQ(rowOf(QStringLiteral("Bergsee am Mittag.jpg")) > 0, true);
    EXPECT_EQ(lastRequest().title, QString::fromUtf8(GetParam().title));
}

// The unchanged name is answered under the normal title. A name already taken, a name with either
// kind of slash and ".." are reported under the handler's name instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterRenameRefused,
    ::testing::Values(RefusedName{"", ""},  // an empty box does nothing at all
                      RefusedName{"Bergsee am Mittag.jpg", "Datei umbenennen"},
                      RefusedName{"Sommerwiese.jpg", "frmParameter_cmdUmbenennen_Click"},
                      RefusedName{"../Bergsee.jpg", "frmParameter_cmdUmbenennen_Click"},
                      RefusedName{"a\\b.jpg", "frmParameter_cmdUmbenennen_Click"},
                      RefusedName{"..", "frmParameter_cmdUmbenennen_Click"}));

TEST_F(ParameterLastPhoto, SameNameIsANiceTryAndThePlaceHintExplainsThePlaceBox)
{
    PictureEntry e;
    e.Wallpaper = QStringLiteral("Bergsee am Mittag.jpg");
    auto d = open(e);
    box(d.get(), "txtBildname")->setText(e.Wallpaper);
    button(d.get(), "cmdUmbenennen")->click();
    EXPECT_EQ(lastRequest().prompt, QStringLiteral("Netter Versuch!"));
    button(d.get(), "cmdInf")->click();
    EXPECT_EQ(lastRequest().title, QStringLiteral("Programmhinweis"));
    EXPECT_TRUE(lastRequest().prompt.startsWith(QStringLiteral("Tragen Sie nur dann Text in das Textfeld 'Ort:' ein")));
}
