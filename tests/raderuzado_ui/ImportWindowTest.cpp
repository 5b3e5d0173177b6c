// The import of new pictures through the main window.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>

#include "CollectionCommandsFixture.h"
#include "controls/CommandButton.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/frmExtension.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/WallpaperMenus.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// The line "Wallpaper.ini" holds for a new entry: the name, "1" in "X", the rest empty.
QByteArray newEntryLine(const QByteArray &name)
{
    return "\t" + name + "\t\t\t1" + QByteArray(27, '\t') + "\r\n";
}

}  // namespace

class ImportWindow : public CollectionCommandsFixture
{
protected:
    // The file-type dialog answered: these boxes ticked, then OK.
    void tickAndOk(const QList<int> &boxes)
    {
        whenModal<frmExtension>([boxes](frmExtension *d) {
            for (int i : boxes)
                d->chkExtension[size_t(i)]->click();
            d->cmdOK->click();
        });
    }
    void importWith(const QList<int> &boxes)
    {
        tickAndOk(boxes);
        window->importer().mnuAutoImport_Click();
    }
    // The count message of the last import.
    QString countMessage() const
    {
        for (qsizetype i = seam->requests().size() - 1; i >= 0; --i)
            if (seam->requests()[i].title == QStringLiteral("Autoimport Wallpaper"))
                return seam->requests()[i].prompt;
        return QStringLiteral("<none>");
    }
};

TEST_F(ImportWindow, ANewPictureInTheSampleCollectionIsAddedOnceAndSaved)
{
    sampleCollection();
    const QByteArray before = readBytes(listFile());
    ASSERT_TRUE(start());
    const int rows = lvwBilder()->items().count();
    QFile::copy(pictures + QStringLiteral("Winterfeld.jpg"), pictures + QStringLiteral("Neu im Ordner.jpg"));

    importWith({0});
    EXPECT_EQ(countMessage(), QStringLiteral("1 Wallpaper hinzugefügt."));
    EXPECT_EQ(seam->requests()[0].style, 1);
    ASSERT_EQ(lvwBilder()->items().count(), rows + 1);
    // Sorted in by name, ticked with "X" = "1", the only selected entry, and in the history.
    const int row = int(entryTexts().indexOf(QStringLiteral("Neu im Ordner.jpg"))) + 1;
    ASSERT_GT(row, 0);
    EXPECT_TRUE(lvwBilder()->items().isChecked(row));
    EXPECT_EQ(lvwBilder()->items().text(row, PictureListView::XColumn), QStringLiteral("1"));
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{row});
    EXPECT_EQ(lvwBilder()->selectedItem(), row);
    ASSERT_GE(lvwVerlauf()->items().count(), 1);
    EXPECT_EQ(lvwVerlauf()->items().text(lvwVerlauf()->items().count(), 1), QStringLiteral("Neu im Ordner.jpg"));
    EXPECT_EQ(storedSetting(QStringLiteral("Extensions0")), QStringLiteral("1"));
    EXPECT_EQ(storedSetting(QStringLiteral("Extensions1")), QStringLiteral("0"));
    // No group loaded: no group file anywhere; then the question for parameters (no answer).
    EXPECT_TRUE(QDir(program).entryList({QStringLiteral("*.grp")}).isEmpty());
    ASSERT_EQ(seam->requests().size(), 2);
    EXPECT_EQ(seam->requests()[1].title, QStringLiteral("Anzeigeparameter"));

    importWith({});  // the boxes stay as OK left them
    EXPECT_EQ(countMessage(), QStringLiteral("0 Wallpaper hinzugefügt."));
    EXPECT_EQ(lvwBilder()->items().count(), rows + 1);

    // The list file holds the old entries as they were and the new one in its place.
    exitCommand();
    QList<QByteArray> lines = before.split('\n');
    lines.removeLast();  // after the last CR LF
    for (QByteArray &l : lines)
        l += '\n';
    lines[0] = QByteArray::number(rows + 1) + "\r\n";
    lines[2] = QByteArray::number(window->parts().AktuelleBildNr) + "\r\n";
    lines.insert(3 + row - 1, newEntryLine("Neu im Ordner.jpg"));
    EXPECT_EQ(readBytes(listFile()), lines.join());
}

TEST_F(ImportWindow, PatternsFromTheTicksWithoutCase)
{
    for (const char *name : {"a.PNG", "b.heif", "c.jpg", "d.Gif", "e.txt"})
        writeBytes(pictures + QString::fromLatin1(name), "x");
    ASSERT_TRUE(start());
    importWith({2, 5});
    EXPECT_EQ(entryTexts(), (QStringList{"a.PNG", "b.heif"}));
    const QString expected[] = {"0", "0", "1", "0", "0", "1", "0", "0"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(storedSetting(QStringLiteral("Extensions%1").arg(i)), expected[i]) << i;
}

TEST_F(ImportWindow, ExitOrTheCloseBoxImportsNothing)
{
    writeBytes(pictures + QStringLiteral("a.jpg"), "x");
    setting(QStringLiteral("Extensions0"), QStringLiteral("1"));
    ASSERT_TRUE(start());
    const std::function<void(frmExtension *)> endings[] = {
        [](frmExtension *d) { d->cmdExit->click(); },
        [](frmExtension *d) { d->close(); },
        [](frmExtension *d) { d->reject(); },  // Escape
    };
    for (const auto &end : endings) {
        whenModal<frmExtension>([end](frmExtension *d) {
            d->chkExtension[2]->click();
            end(d);
        });
        window->importer().mnuAutoImport_Click();
        EXPECT_EQ(countMessage(), QStringLiteral("0 Wallpaper hinzugefügt."));
        EXPECT_EQ(lvwBilder()->items().count(), 0);
        EXPECT_EQ(storedSetting(QStringLiteral("Extensions0")), QStringLiteral("1"));  // nothing stored
        EXPECT_EQ(storedSetting(QStringLiteral("Extensions2")), QString());
    }
}

TEST_F(ImportWindow, UpperCaseJpgIsRenamedButNeverOverAnExistingFile)
{
    writeBytes(pictures + QStringLiteral("a.jpg"), "klein");
    writeBytes(pictures + QStringLiteral("a.JPG"), "GROSS");
    writeBytes(pictures + QStringLiteral("b.JPG"), "b");
    writeBytes(pictures + QStringLiteral("c.Jpg"), "c");
    ASSERT_TRUE(start());
    importWith({0});

    EXPECT_EQ(readBytes(pictures + QStringLiteral("a.jpg")), QByteArray("klein"));
    EXPECT_EQ(readBytes(pictures + QStringLiteral("a.JPG")), QByteArray("GROSS"));
    EXPECT_FALSE(QFileInfo::exists(pictures + QStringLiteral("b.JPG")));
    EXPECT_EQ(readBytes(pictures + QStringLiteral("b.jpg")), QByteArray("b"));
    EXPECT_TRUE(QFileInfo::exists(pictures + QStringLiteral("c.Jpg")));  // mixed case stays
    QStringList names = entryTexts();
    names.sort();
    EXPECT_EQ(names, (QStringList{"a.JPG", "a.jpg", "b.jpg", "c.Jpg"}));
    EXPECT_TRUE(countMessage().startsWith(QStringLiteral("4 Wallpaper hinzugefügt.")));
    EXPECT_TRUE(countMessage().contains(QStringLiteral("a.JPG"))) << countMessage().toStdString();
}

TEST_F(ImportWindow, TheLoadedGroupIsRewrittenWhereItCameFrom)
{
    sampleCollection();
    ASSERT_TRUE(start());
    // A group loaded from the picture folder, not from the program folder.
    const QString groupFile = pictures + QStringLiteral("Sommer.grp");
    writeBytes(groupFile, "Sommerwiese.jpg\r\nBergsee am Mittag.jpg\r\nweg.jpg\r\n");
    whenModal<QFileDialog>([groupFile](QFileDialog *d) {
        d->selectFile(groupFile);
        QMetaObject::invokeMethod(d, "accept");
    });
    window->groups().mnuBildgruppeLaden_Click();
    ASSERT_EQ(staBar()->panelText(9), QStringLiteral("Sommer"));
    writeBytes(pictures + QStringLiteral("Neu.jpg"), "x");

    importWith({0});
    EXPECT_EQ(readBytes(groupFile), QByteArray("Bergsee am Mittag.jpg\r\nNeu.jpg\r\nSommerwiese.jpg\r\n"));
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("Sommer.grp")));

    // Nothing new: the group file stays as it is.
    writeBytes(groupFile, "unverändert\r\n");
    importWith({});
    EXPECT_EQ(readBytes(groupFile), QByteArray("unverändert\r\n"));
}

TEST_F(ImportWindow, OnTheSearchAndMonthTabsNothingHappens)
{
    writeBytes(pictures + QStringLiteral("a.jpg"), "x");
    ASSERT_TRUE(start());
    for (int tab : {2, 5}) {
        tabBilder()->setSelectedTab(tab);
        window->importer().mnuAutoImport_Click();  // no dialog opens: nothing would answer it
        EXPECT_EQ(lvwBilder()->items().count(), 0);
        EXPECT_TRUE(seam->requests().isEmpty());
    }
}

TEST_F(ImportWindow, TheParameterEditorRunsForEachNewEntryUntilItsExit)
{
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        writeBytes(pictures + QString::fromLatin1(name), "x");
    ASSERT_TRUE(start());
    QStringList edited;
    QList<bool> running;
    window->parts().ImportParameterEditor = [&] {
        edited.append(lvwBilder()->items().text(lvwBilder()->selectedItem(), 1));
        running.append(state->ImportParameterLauf);
        if (edited.size() == 2)
            state->ImportAbbruch = true;  // the editor's Exit at the second
    };
    seam->answer(QString());  // the count message
    seam->answer(QStringLiteral("Ja"));
    importWith({0});
    ASSERT_EQ(seam->requests().size(), 2);
    EXPECT_EQ(seam->requests()[1].prompt,
              QStringLiteral("Wollen Sie die Anzeigeparameter für die neuen Wallpaper (3) jetzt eingeben?"));
    EXPECT_EQ(seam->requests()[1].style, 22);
    EXPECT_EQ(seam->requests()[1].title, QStringLiteral("Anzeigeparameter"));
    EXPECT_EQ(edited, (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(running, (QList<bool>{true, true}));
    EXPECT_FALSE(state->ImportParameterLauf);
    EXPECT_FALSE(state->ImportAbbruch);

    // Any answer but "Ja" leaves the new entries alone.
    writeBytes(pictures + QStringLiteral("d.jpg"), "x");
    seam->answer(QString());
    seam->answer(QStringLiteral("Nein"));
    importWith({});
    EXPECT_EQ(edited.size(), 2);
    EXPECT_FALSE(state->ImportParameterLauf);
}

TEST_F(ImportWindow, TheMenuEntryAndTheToolButtonAreThere)
{
    ASSERT_TRUE(start());
    EXPECT_TRUE(action("mnuAutoImport")->isEnabled());
    EXPECT_TRUE(cmdButton(1)->isEnabled());
    writeBytes(pictures + QStringLiteral("a.jpg"), "x");
    tickAndOk({0});
    cmdButton(1)->click();
    EXPECT_EQ(entryTexts(), QStringList{QStringLiteral("a.jpg")});
}

TEST_F(ImportWindow, ManyNewPicturesAreAllAddedTickedAndSelected)
{
    for (int i = 0; i < 250; ++i)
        writeBytes(pictures + QStringLiteral("Bild %1.jpg").arg(i, 3, 10, QLatin1Char('0')), "x");
    ASSERT_TRUE(start());
    importWith({0});
    EXPECT_EQ(countMessage(), QStringLiteral("250 Wallpaper hinzugefügt."));
    ASSERT_EQ(lvwBilder()->items().count(), 250);
    EXPECT_EQ(lvwBilder()->selectedCount(), 250);
    EXPECT_EQ(lvwBilder()->items().text(1, 1), QStringLiteral("Bild 000.jpg"));
    EXPECT_TRUE(lvwBilder()->items().isChecked(250));
    EXPECT_EQ(lvwVerlauf()->items().count(), 250);
}

// The end of the session while the folder is being listed: the list is saved as it was, and
// the import stops there instead of adding to a list nobody will save and asking the user.
TEST_F(ImportWindow, AnEndWhileTheFolderIsListedStopsTheImport)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const int rows = lvwBilder()->items().count();
    QFile::copy(pictures + QStringLiteral("Winterfeld.jpg"), pictures + QStringLiteral("Neu im Ordner.jpg"));
    whenModal<frmExtension>([this](frmExtension *d) {
        d->chkExtension[0]->click();
        d->cmdOK->click();
        // Handled at the first place after the dialog where the import lets events run.
        QTimer::singleShot(0, window.get(), [this] { window->endSession(); });
    });
    const QByteArray before = readBytes(listFile());
    window->importer().mnuAutoImport_Click();
    EXPECT_TRUE(window->isUnloaded());
    EXPECT_EQ(countMessage(), QStringLiteral("<none>"));
    EXPECT_EQ(lvwBilder()->items().count(), rows);
    EXPECT_EQ(readBytes(listFile()), before);
}
