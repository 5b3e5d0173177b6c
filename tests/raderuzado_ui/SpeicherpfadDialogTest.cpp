// The storage-location dialog: the copy comes first, the settings follow only a whole copy.
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/ui/modDesktop3Ui.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "raderuzado/ui/frmSpeicherpfad.h"
#include "WindowFixture.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

// Sets up a small program folder to copy from and an empty target folder to copy to. The tests
// call the button handlers directly and then compare the boxes shown, the files and the stored
// settings.
class SpeicherpfadDialog : public WindowFixture
{
protected:
    void SetUp() override
    {
        // An overriding SetUp replaces that of the base, so the base has to be called here, and
        // first, as the lines below use its members.
        WindowFixture::SetUp();
        writeBytes(program + QStringLiteral("Blues.wav"), "wave");
        QDir(program).mkpath(QStringLiteral("help"));
        // A file in a subfolder shows whether a copy goes down into the folders as well.
        writeBytes(program + QStringLiteral("help/index.html"), "<html>");
        // The window serves as the parent of the dialog; it is not started, so no list is loaded.
        makeWindow();
    }

    // A test prepares the files and answers it needs before it calls this, because the dialog
    // takes in its surroundings while it is built.
    std::unique_ptr<frmSpeicherpfad> open()
    {
        return std::make_unique<frmSpeicherpfad>(*state, window.get());
    }

    // Chooses the free folder through the dialog's own box.
    static void chooseFreeFolder(frmSpeicherpfad &d, const QString &folder)
    {
        d.optSpeicherpfad[3]->setChecked(true);
        // Qt sends no click signal when a button is checked from code, so the handler is called by
        // hand.
        d.optSpeicherpfad_Click(3);
        // Setting the text also brings it into its final form: "/tmp/a" is afterwards
        // "/tmp/a/Raderuzado/".
        d.txtUserOrdner->setText(folder);
    }

    // A fresh folder for each test, removed together with the fixture.
    QTemporaryDir target;
};

// Setting the text is enough to have it rewritten, as the box is read back straight after.
TEST_F(SpeicherpfadDialog, FreeFolderTextIsNormalised)
{
    auto d = open();
    // Every path part that is exactly "Raderuzado" is dropped, wherever it stands, and one is put
    // at the end with a slash. "MeinRaderuzado" merely contains the word and stays a folder of its
    // own.
    const std::pair<const char *, const char *> cases[] = {
        {"/daten", "/daten/Raderuzado/"},
        {"/daten/Raderuzado/Raderuzado/", "/daten/Raderuzado/"},
        {"/Raderuzado/Bilder/", "/Bilder/Raderuzado/"},
        {"/daten/MeinRaderuzado/", "/daten/MeinRaderuzado/Raderuzado/"},
    };
    for (const auto &[typed, shown] : cases) {
        d->txtUserOrdner->setText(QString::fromLatin1(typed));
        EXPECT_EQ(d->txtUserOrdner->text(), QString::fromLatin1(shown)) << typed;
    }
}

TEST_F(SpeicherpfadDialog, YesCopiesFirstAndThenSwitches)
{
    // The answers are used up in the order of the boxes: the question about the copy first, the
    // restart notice second.
    seam->answer(QStringLiteral("Ja"));
    seam->answer(QStringLiteral("Ok"));
    auto d = open();
    // With nothing stored yet, the program folder is the place in use and so the source of the
    // copy.
    EXPECT_EQ(d->currentFolder(), program);
    EXPECT_FALSE(d->cmdUpdate->isEnabled());
    chooseFreeFolder(*d, target.path());
    d->cmdOK_Click();
    const QString newFolder = target.path() + QStringLiteral("/Raderuzado/");
    ASSERT_EQ(titles(), (QStringList{QStringLiteral("Programmordner kopieren"), QStringLiteral("Hinweis")}));
    EXPECT_EQ(seam->requests()[0].style, 22);
    EXPECT_EQ(seam->requests()[0].defaultButton, 2);
    EXPECT_TRUE(seam->requests()[0].prompt.contains(QStringLiteral("Quellpfad:\r\n") + program + QStringLiteral("\r\n")));
    EXPECT_TRUE(seam->requests()[0].prompt.contains(QStringLiteral("Zielpfad:\r\n") + newFolder + QStringLiteral("\r\n")));
    EXPECT_EQ(seam->requests()[1].prompt,
              QStringLiteral("Bitte starten Sie das Programm neu, damit die Einstellungen wirksam werden!"));
    EXPECT_EQ(readBytes(newFolder + QStringLiteral("Blues.wav")), QByteArray("wave"));
    EXPECT_EQ(readBytes(newFolder + QStringLiteral("help/index.html")), QByteArray("<html>"));
    // The chosen path is stored twice, as the place in use and as the text of the free folder; the
    // "3" is the index of the chosen option button.
    EXPECT_EQ(storedSetting(QStringLiteral("EinstellungSpeicherPfad")), newFolder);
    EXPECT_EQ(storedSetting(QStringLiteral("EinstellungSpeicherOrt")), QStringLiteral("3"));
    EXPECT_EQ(storedSetting(QStringLiteral("EinstellungSpeicherPfadUser")), newFolder);
    // The running program gets the new path as well, besides the settings file.
    EXPECT_EQ(state->EinstellungSpeicherPfad, newFolder);
    EXPECT_FALSE(d->isVisible());
}

// The copy cannot make its target folder, so neither the settings nor the state may point there.
// Otherwise the next start would look for its files in a place that does not hold them.
TEST_F(SpeicherpfadDialog, AFailedCopySwitchesNothingAndSaysWhy)
{
    // A file stands where the new folder would go.
    writeBytes(target.path() + QStringLiteral("/Raderuzado"), "in the way");
    seam->answer(QStringLiteral("Ja"));
    auto d = open();
    chooseFreeFolder(*d, target.path());
    d->cmdOK_Click();
    ASSERT_EQ(seam->requests().size(), 2);
    EXPECT_EQ(seam->requests()[1].style, 4);
    EXPECT_TRUE(seam->requests()[1].prompt.startsWith(QStringLiteral("Der Programmordner wurde nicht vollständig kopiert")));
    // All three are still empty: the stored path, the stored choice and the path in the running
    // program.
    EXPECT_TRUE(storedSetting(QStringLiteral("EinstellungSpeicherPfad")).isEmpty());
    EXPECT_TRUE(storedSetting(QStringLiteral("EinstellungSpeicherOrt")).isEmpty());
    EXPECT_TRUE(state->EinstellungSpeicherPfad.isEmpty());
}

TEST_F(SpeicherpfadDialog, NoStoresAndMakesTheFolderWithoutCopyingAndAClosedQuestionStoresNothing)
{
    // The empty answer stands for a closed box. It has to come first, because the "Nein" round
    // makes the folder and stores the path, and the checks for their absence would then fail.
    for (const QString &answer : {QString(), QStringLiteral("Nein")}) {
        // A new seam for each round, so that it starts with its own single answer and no earlier
        // requests.
        seam = std::make_unique<DialogSeam>(QStringList{answer});
        auto d = open();
        chooseFreeFolder(*d, target.path());
        d->cmdOK_Click();
        const QString stored = storedSetting(QStringLiteral("EinstellungSpeicherPfad"));
        EXPECT_EQ(stored, answer.isEmpty() ? QString() : target.path() + QStringLiteral("/Raderuzado/")) << answer.toStdString();
        // "Nein" copies nothing, but the folder the lists go to at Exit is there.
        EXPECT_EQ(QFileInfo(target.path() + QStringLiteral("/Raderuzado")).isDir(), !answer.isEmpty());
        if (!answer.isEmpty()) {
            // The folder is there but empty, so Blues.wav and help were not copied.
            EXPECT_TRUE(QDir(target.path() + QStringLiteral("/Raderuzado")).isEmpty());
        }
    }
}

// "Nein" also needs its folder. When a file blocks the name, the place is not switched and the
// message gives the path and says that the storage place stays as it was.
TEST_F(SpeicherpfadDialog, NoIsRefusedWithTheReasonWhenTheFolderCannotBeMade)
{
    TestSupport::writeBytes(target.path() + QStringLiteral("/Raderuzado"), "a file in the way");
    seam = std::make_unique<DialogSeam>(QStringList{QStringLiteral("Nein")});
    auto d = open();
    chooseFreeFolder(*d, target.path());
    d->cmdOK_Click();
    EXPECT_TRUE(storedSetting(QStringLiteral("EinstellungSpeicherPfad")).isEmpty());
    // The question and the refusal.
    ASSERT_EQ(seam->requests().size(), 2);
    EXPECT_TRUE(seam->requests().last().prompt.contains(target.path() + QStringLiteral("/Raderuzado")));
    EXPECT_TRUE(seam->requests().last().prompt.contains(QStringLiteral("Der Speicherort bleibt unverändert.")));
}

TEST_F(SpeicherpfadDialog, OkWithoutAChangeAsksAndStoresNothing)
{
    // The whole file is compared, so a setting written under any name would show.
    const QString before = readBytes(settingsFile);
    auto d = open();
    d->cmdOK_Click();
    EXPECT_TRUE(seam->requests().isEmpty());
    EXPECT_EQ(QString(readBytes(settingsFile)), before);
}

TEST_F(SpeicherpfadDialog, UpdateCopiesTheListedFilesToTheChosenPlace)
{
    // The list has to be there before the dialog is built. Spaces around a name are cut off and
    // blank lines skipped, and "../outside", which leads out of the program folder, is not taken
    // over: four lines give two names.
    writeBytes(program + QStringLiteral("lstUpdate.ini"), "Blues.wav\r\n  help/index.html  \r\n\r\n../outside\r\n");
    const QString place = target.path() + QStringLiteral("/Raderuzado/");
    // The target already exists, as it would after an earlier copy.
    QDir().mkpath(place);
    seam->answer(QStringLiteral("Ok"));
    auto d = open();
    EXPECT_EQ(d->lstUpdate, (QStringList{QStringLiteral("Blues.wav"), QStringLiteral("help/index.html")}));
    chooseFreeFolder(*d, target.path());
    EXPECT_TRUE(d->cmdUpdate->isEnabled());
    d->cmdUpdate_Click();
    // Update asks no question; the one answer above is for its closing note.
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(readBytes(place + QStringLiteral("Blues.wav")), QByteArray("wave"));
    EXPECT_EQ(readBytes(place + QStringLiteral("help/index.html")), QByteArray("<html>"));
    // The choice is stored but the path is not: Update brings files to the chosen place without
    // making it the place in use.
    EXPECT_EQ(storedSetting(QStringLiteral("EinstellungSpeicherOrt")), QStringLiteral("3"));
    EXPECT_TRUE(storedSetting(QStringLiteral("EinstellungSpeicherPfad")).isEmpty());
}

TEST_F(SpeicherpfadDialog, APlaceTheSystemDoesNotNameIsRefusedWithANote)
{
    // XDG names switched-off folders as the home folder itself.
    const QString userDirs = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs");
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    // Both entries name the home folder itself, which switches the two places off. The file is
    // written before the dialog is opened, as the option buttons are checked right after that.
    writeBytes(userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/\"\nXDG_PUBLICSHARE_DIR=\"$HOME/\"\n");
    auto d = open();
    EXPECT_FALSE(d->optSpeicherpfad[2]->isEnabled());
    EXPECT_FALSE(d->optSpeicherpfad[1]->isEnabled());
    d->optSpeicherpfad[1]->setChecked(true);  // as a stored choice would preselect it
    d->cmdOK_Click();
    // Removed before the first ASSERT, since a failing one leaves the test at once and the file
    // would stay behind for later tests.
    QFile::remove(userDirs);
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_TRUE(seam->requests()[0].prompt.contains(QStringLiteral("nicht eingerichtet")));
    EXPECT_TRUE(storedSetting(QStringLiteral("EinstellungSpeicherPfad")).isEmpty());
}

// The program is ended in the middle of the copy. The copy must then count as not done: no setting
// changes, no further box opens that would wait for an answer, and the dialog is closed.
TEST_F(SpeicherpfadDialog, WhenTheProgramEndsDuringTheCopyNothingIsSwitchedAndNoBoxWaits)
{
    seam->answer(QStringLiteral("Ja"));
    auto d = open();
    // Shown here so that the last check, that it is no longer visible, means something.
    d->show();
    chooseFreeFolder(*d, target.path());
    // The copy lets events run: the end of the program (the session ends) comes then, and
    // the program saves into the place it has.
    QTimer::singleShot(0, [] { modDesktop3::UnloadAllForms(); });
    d->cmdOK_Click();
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Programmordner kopieren")});  // the question only
    EXPECT_TRUE(storedSetting(QStringLiteral("EinstellungSpeicherPfad")).isEmpty());
    EXPECT_TRUE(storedSetting(QStringLiteral("EinstellungSpeicherOrt")).isEmpty());
    EXPECT_TRUE(state->EinstellungSpeicherPfad.isEmpty());
    EXPECT_FALSE(d->isVisible());
}
