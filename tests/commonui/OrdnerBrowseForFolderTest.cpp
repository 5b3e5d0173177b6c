#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "modOrdner.h"

using modOrdner::BrowseForFolder;
using modOrdner::FolderChooserSeam;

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

// Answers the folder chooser once it is open: accepts it in `folder`, or cancels.
void answerChooser(const QString &folder, QString *title)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, folder, title] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        *title = dialog->windowTitle();
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(folder);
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
