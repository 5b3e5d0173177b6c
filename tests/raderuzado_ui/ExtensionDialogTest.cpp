// The import's file-type dialog on its own.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "controls/CommandButton.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "raderuzado/ui/frmExtension.h"
#include "fakes/MemorySettingsStore.h"

namespace {

// Appears in these tests only as text in the frame's title.
const QString Folder = QStringLiteral("/home/u/Bilder/");

// Gives each test a dialog's settings backed by memory. The store is declared before the settings
// because the settings are built from it.
class ExtensionDialog : public ::testing::Test
{
protected:
    // The clearing is static and not tied to one store object, so values from earlier tests are
    // gone before a test begins.
    ExtensionDialog() { MemorySettingsStore::clearAll(); }
    // The default tells a key that was never written from one stored as "0" or as empty text.
    QString stored(int i) const { return store.value(QStringLiteral("Extensions%1").arg(i), QStringLiteral("<absent>")); }

    MemorySettingsStore store{QStringLiteral("ExtensionDialogTest")};
    RaderuzadoSettings settings{store, QStringLiteral("/p/")};
};

}  // namespace

TEST_F(ExtensionDialog, FirstUseShowsNoTypeAndTheFolder)
{
    frmExtension d(settings, Folder);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Autoimport neuer Wallpaper"));
    EXPECT_EQ(d.fraExtension->title(), Folder);
    // The position is also the number in the settings key: "*.gif" is box 4 and is stored as
    // "Extensions4".
    const QStringList captions = {"*.jpg", "*.jpeg", "*.png", "*.bmp", "*.gif", "*.heif", "*.dng", "*.raw"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d.chkExtension[size_t(i)]->text(), captions[i]);
        EXPECT_FALSE(d.chkExtension[size_t(i)]->isChecked());
    }
}

// Follows the ticks from the title through OK into the store, and back into a second dialog made
// from the same settings.
TEST_F(ExtensionDialog, ClicksShowThePatternsAndOkStoresThem)
{
    frmExtension d(settings, Folder);
    d.chkExtension[0]->click();
    d.chkExtension[2]->click();
    // The title joins the patterns without a semicolon at the end, while joinedPatterns() below
    // ends each pattern with one.
    EXPECT_EQ(d.fraExtension->title(), Folder + QStringLiteral("*.jpg;*.png"));
    d.chkExtension[2]->click();
    d.chkExtension[1]->click();
    EXPECT_EQ(d.fraExtension->title(), Folder + QStringLiteral("*.jpg;*.jpeg"));
    d.cmdOK->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(ImportExtensions::joinedPatterns(d.checks()), QStringLiteral("*.jpg;*.jpeg;"));
    // OK writes a value for every box, "0" for the unticked ones, so no key is absent afterwards.
    const QString expected[] = {"1", "1", "0", "0", "0", "0", "0", "0"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(stored(i), expected[i]) << i;

    // Reopened: the stored boxes, and the folder alone until a click.
    frmExtension again(settings, Folder);
    EXPECT_TRUE(again.chkExtension[0]->isChecked());
    EXPECT_TRUE(again.chkExtension[1]->isChecked());
    EXPECT_EQ(again.fraExtension->title(), Folder);
    again.chkExtension[1]->click();
    again.chkExtension[0]->click();
    EXPECT_EQ(again.fraExtension->title(), Folder);  // the last box unticked: the folder alone
}

// Runs the same steps for three ways of leaving the dialog without OK.
TEST_F(ExtensionDialog, ExitEscapeAndTheCloseBoxStoreNothingAndChooseNothing)
{
    const std::function<void(frmExtension &)> endings[] = {
        [](frmExtension &d) { d.cmdExit->click(); },
        [](frmExtension &d) { d.reject(); },
        [](frmExtension &d) { d.close(); },
    };
    // With one value stored beforehand, the test also sees whether a cancelled dialog changes or
    // removes what was there.
    store.setValue(QStringLiteral("Extensions3"), QStringLiteral("1"));
    for (const auto &end : endings) {
        frmExtension d(settings, Folder);
        // QDialog turns close() into a rejection only while the dialog is visible.
        d.show();
        d.chkExtension[0]->click();
        end(d);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // Empty although box 0 was just ticked and box 3 came ticked from the store: after a
        // rejection the caller gets no patterns.
        EXPECT_EQ(ImportExtensions::joinedPatterns(d.checks()), QString());
        EXPECT_EQ(stored(0), QStringLiteral("<absent>"));
        EXPECT_EQ(stored(3), QStringLiteral("1"));
    }
}

// Stored values map to box states: 1 is ticked, 2 greyed, and 7, which is no valid state,
// unticked. Only the ticked box gives a pattern, so 2, 7 and 1 in boxes 4 to 6 yield "*.dng;"
// alone.
TEST_F(ExtensionDialog, AStoredTwoShowsGreyedAndDoesNotCount)
{
    store.setValue(QStringLiteral("Extensions4"), QStringLiteral("2"));
    store.setValue(QStringLiteral("Extensions5"), QStringLiteral("7"));
    store.setValue(QStringLiteral("Extensions6"), QStringLiteral("1"));
    frmExtension d(settings, Folder);
    EXPECT_EQ(d.chkExtension[4]->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(d.chkExtension[5]->checkState(), Qt::Unchecked);
    EXPECT_EQ(ImportExtensions::joinedPatterns(d.checks()), QStringLiteral("*.dng;"));
    d.chkExtension[4]->click();  // a greyed box becomes a plain ticked one
    EXPECT_EQ(d.chkExtension[4]->checkState(), Qt::Checked);
    EXPECT_EQ(ImportExtensions::joinedPatterns(d.checks()), QStringLiteral("*.gif;*.dng;"));
}

// The dialog must render in each run; the picture is saved only if RADERUZADO_SCREENSHOTS names a
// folder.
TEST_F(ExtensionDialog, Screenshot)
{
    store.setValue(QStringLiteral("Extensions0"), QStringLiteral("1"));
    frmExtension d(settings, Folder);
    d.chkExtension[2]->click();
    d.show();
    QApplication::processEvents();
    const QPixmap shot = d.grab();
    ASSERT_FALSE(shot.isNull());
    const QString folder = qEnvironmentVariable("RADERUZADO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmExtension.png")));
    }
}
