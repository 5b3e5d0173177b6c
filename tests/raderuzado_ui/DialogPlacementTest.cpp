// The main window's dialogs are centred with their own size, and the folder choosers open
// in the picture folder.
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "common/ui/modFormUtils.h"
#include "common/ui/modOrdner.h"
#include "controls/CaptionTextBox.h"
#include "raderuzado/ui/frmSpeicherpfad.h"
#include "raderuzado/ui/Tipbox.h"
#include "WindowFixture.h"

namespace {

// Runs `open`, which shows a modal dialog, and gives back that dialog's outer top-left and
// its size as it was shown (the frame is not known before a window shows, so the placing
// goes by the dialog's own size); the dialog is closed then.
QRect shownModal(const std::function<void()> &open)
{
    QRect shown;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer.stop();
        shown = QRect(dialog->frameGeometry().topLeft(), dialog->size());
        dialog->reject();
    });
    timer.start(10);
    open();
    return shown;
}

}  // namespace

class DialogPlacement : public WindowFixture
{
};

TEST_F(DialogPlacement, TheStorageLocationDialogIsCentredOnTheWindow)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    QApplication::processEvents();  // the window has its stored place
    const QRect shown = shownModal([&] { window->mnuEinstellungen_Click(); });
    ASSERT_TRUE(shown.isValid());
    const QRect work = window->screen()->availableGeometry();
    const QPoint expected =
        modFormUtils::placeBeside(window->frameGeometry(), shown.size(), QStringLiteral("center"), 10, work);
    EXPECT_EQ(shown.topLeft(), expected);
}

TEST_F(DialogPlacement, TheTipsWindowIsCentredOnTheWindowWithItsOwnSize)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    QApplication::processEvents();
    window->help().mnuTips_Click();  // not modal: the command returns with the window open
    auto *tips = window->findChild<Tipbox *>(QStringLiteral("Tipbox"));
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->isVisible());
    const QRect work = window->screen()->availableGeometry();
    const QPoint expected =
        modFormUtils::placeBeside(window->frameGeometry(), tips->size(), QStringLiteral("center"), 10, work);
    EXPECT_EQ(tips->frameGeometry().topLeft(), expected);
    tips->close();
}

TEST_F(DialogPlacement, FolderChoosersOpenInThePictureFolder)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    {
        modOrdner::FolderChooserSeam chooser;  // Cancel
        window->folders().mnuBildPfad_Click();
        EXPECT_EQ(chooser.startFolders(), QStringList{pictures});
    }
    {
        modOrdner::FolderChooserSeam chooser;
        window->pictures().mnuCopyMarkBilder_Click();
        EXPECT_EQ(chooser.startFolders(), QStringList{pictures});
    }
    {
        modOrdner::FolderChooserSeam chooser;
        frmSpeicherpfad dialog(*state, window.get());
        dialog.txtUserOrdner->buttonClick();
        EXPECT_EQ(chooser.startFolders(), QStringList{pictures});
    }
}
