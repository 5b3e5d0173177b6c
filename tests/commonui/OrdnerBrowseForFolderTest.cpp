/*
 * Tests the folder chooser's result, title and start folder. A FolderChooserSeam answers from a
 * queue and records titles and start folders, so no dialog is needed. The other tests open the
 * real dialog, and answerChooser() must be called before BrowseForFolder(), because its timer has
 * to fire inside the modal loop.
 */
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ui/modOrdner.h"

using modOrdner::BrowseForFolder;
using modOrdner::FolderChooserSeam;

// The slash is added only where it is missing: "/home/u/Fotos" gains one, while "/home/u/Fotos/"
// and "/" stay as they are. A cancel must stay empty, since a bare slash would mean the root
// folder.
TEST(BrowseForFolder, ChosenFolderEndsWithOneSlashCancelIsEmpty)
{
    FolderChooserSeam seam({QStringLiteral("/home/u/Fotos"), QStringLiteral("/home/u/Fotos/"), QStringLiteral("/"),
                            QString()});
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Bildordner wählen")), QStringLiteral("/home/u/Fotos/"));
    EXPECT_EQ(BrowseForFolder(QStringLiteral("b")), QStringLiteral("/home/u/Fotos/"));
    EXPECT_EQ(BrowseForFolder(QStringLiteral("c")), QStringLiteral("/"));
    EXPECT_EQ(BrowseForFolder(QStringLiteral("d")), QString());  // Cancel: no "\" of old
    EXPECT_EQ(BrowseForFolder(QStringLiteral("e")), QString());  // nothing queued: Cancel
    EXPECT_EQ(seam.titles(), (QStringList{QStringLiteral("Bildordner wählen"), QStringLiteral("b"), QStringLiteral("c"),
                                          QStringLiteral("d"), QStringLiteral("e")}));
}

namespace {

// Answers the folder chooser once it is open: accepts it in `folder`, or cancels. The
// folder it opened in goes to `opened`.
void answerChooser(const QString &folder, QString *title, QString *opened = nullptr)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, folder, title, opened] {
        // Until the dialog is the active modal widget the timer simply tries again.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog is touched, so no second tick can answer it again.
        timer->stop();
        timer->deleteLater();
        *title = dialog->windowTitle();
        // Read before setDirectory() below, which would replace the folder the dialog opened in.
        if (opened)
            *opened = dialog->directory().absolutePath();
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
        // accept() is protected in QFileDialog, so it is called by name as a slot.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    timer->start(20);
}

}  // namespace

TEST(BrowseForFolder, TheRealChooser)
{
    QTemporaryDir dir;
    QString title;
    answerChooser(dir.path(), &title);
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Ordner für die Bilder")), dir.path() + u'/');
    EXPECT_EQ(title, QStringLiteral("Ordner für die Bilder"));

    answerChooser(QString(), &title);
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Abbrechen")), QString());
}

TEST(BrowseForFolder, OpensInTheStartFolderOrHomeNeverTheWorkingFolder)
{
    QTemporaryDir start;
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    // Makes the working folder differ from both the start folder and home, so falling back to it
    // would show.
    QDir::setCurrent(working.path());
    QString title;
    QString opened;
    answerChooser(QString(), &title, &opened);
    BrowseForFolder(QStringLiteral("a"), start.path() + u'/');
    EXPECT_EQ(opened, QDir(start.path()).absolutePath());
    for (const QString &none : QStringList{QString(), start.path() + QStringLiteral("/fehlt/")}) {
        // Cleared so that a value from the previous round cannot pass for this one.
        opened.clear();
        answerChooser(QString(), &title, &opened);
        BrowseForFolder(QStringLiteral("b"), none);
        EXPECT_EQ(opened, QDir::homePath()) << none.toStdString();
    }
    // The working folder belongs to the whole process, so it is put back before the temporary
    // folder is removed.
    QDir::setCurrent(before);

    // Created only now, as the checks above need the real dialog.
    FolderChooserSeam seam;
    BrowseForFolder(QStringLiteral("c"), start.path());
    BrowseForFolder(QStringLiteral("d"));
    EXPECT_EQ(seam.startFolders(), (QStringList{start.path(), QDir::homePath()}));
}
