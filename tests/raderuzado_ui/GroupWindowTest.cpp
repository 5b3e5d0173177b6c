// Picture groups through the main window: the file dialogs, the round trip, the question.
#include <QFileDialog>
#include <QFileInfo>

#include "CollectionCommandsFixture.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/PanelBar.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

// Runs the save and load commands for picture groups while the file dialog is answered from the
// test. The dialog is modal and holds the command up, so chooseFile has to set up the answer
// before the command runs; save and load keep that order. What the dialog offered is noted before
// it is answered. The tests then compare ticks, status panel 9, the requests made to the user and
// the bytes on disk.
class GroupWindow : public CollectionCommandsFixture
{
protected:
    // The next file dialog takes `path` (typed as the user would) and is accepted;
    // an empty path cancels it. What it offered is kept in `offered`.
    struct Offered
    {
        QStringList filters;
        // Ends in a slash, so that it compares directly with the program folder.
        QString folder;
        QString proposed;
        bool save = false;
    };
    void chooseFile(const QString &path)
    {
        // The path is captured by value because the handler runs later, inside the command, when
        // chooseFile has already returned.
        whenModal<QFileDialog>([this, path](QFileDialog *d) {
            offered.filters = d->nameFilters();
            offered.folder = d->directory().absolutePath() + u'/';
            offered.save = d->acceptMode() == QFileDialog::AcceptSave;
            // Read before selectFile below replaces the proposal; without a selection this is an
            // empty string.
            offered.proposed = d->selectedFiles().value(0);
            if (path.isEmpty()) {
                d->reject();
                return;
            }
            d->selectFile(path);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(d, "accept");
        });
    }
    void save(const QString &path)
    {
        chooseFile(path);
        window->groups().mnuBildgruppeSpeichern_Click();
    }
    void load(const QString &path)
    {
        chooseFile(path);
        window->groups().mnuBildgruppeLaden_Click();
    }
    // Sets each row both ways, so earlier ticks do not survive. Rows count from 1, and rows
    // sharing a listed name are all ticked.
    void tickOnly(const QStringList &names)
    {
        for (int row = 1; row <= lvwBilder()->items().count(); ++row)
            lvwBilder()->setEntryChecked(row, names.contains(lvwBilder()->items().text(row, 1)));
    }
    // Gives the ticked names in list order and checks on the way that the "X" column says "1"
    // exactly where the row is ticked.
    QStringList ticked() const
    {
        QStringList t;
        const ListViewModel &items = lvwBilder()->items();
        for (int row = 1; row <= items.count(); ++row) {
            EXPECT_EQ(items.text(row, PictureListView::XColumn), items.isChecked(row) ? "1" : "0") << row;
            if (items.isChecked(row))
                t.append(items.text(row, 1));
        }
        return t;
    }

    Offered offered;
};

TEST_F(GroupWindow, SaveThenLoadRestoresTheTickedSetByteExact)
{
    sampleCollection();
    ASSERT_TRUE(start());
    // Named against list order on purpose: the saved file must follow the list, with Abendstimmung
    // before Winterfeld.
    tickOnly({QStringLiteral("Winterfeld.jpg"), QStringLiteral("Abendstimmung an der Küste.jpg")});

    save(program + QStringLiteral("Winter"));  // typed without ".grp"
    EXPECT_TRUE(offered.save);
    EXPECT_EQ(offered.filters, QStringList{QStringLiteral("Bildgruppe (*.grp)")});
    EXPECT_EQ(offered.folder, program);
    EXPECT_EQ(QFileInfo(offered.proposed).fileName(), QStringLiteral("Bildgruppe.grp"));
    // Windows-1252, CR LF, list order.
    EXPECT_EQ(readBytes(program + QStringLiteral("Winter.grp")), QByteArray("Abendstimmung an der K\xfcste.jpg\r\nWinterfeld.jpg\r\n"));
    EXPECT_EQ(staBar()->panelText(9), QStringLiteral("Winter"));
    EXPECT_EQ(window->parts().Gruppenname, QStringLiteral("Winter"));
    // The target did not exist, so there was nothing to ask about overwriting.
    EXPECT_TRUE(seam->requests().isEmpty());

    // With everything ticked first, loading has to take ticks away and not merely leave the right
    // ones in place.
    tickOnly(entryTexts());
    load(program + QStringLiteral("Winter.grp"));
    EXPECT_FALSE(offered.save);
    EXPECT_EQ(offered.filters, (QStringList{QStringLiteral("Bildgruppe (*.grp)"), QStringLiteral("alle Dateien (*)")}));
    EXPECT_EQ(offered.folder, program);
    EXPECT_EQ(ticked(), (QStringList{"Abendstimmung an der Küste.jpg", "Winterfeld.jpg"}));
    EXPECT_TRUE(window->parts().ListeBereit);

    // The list file keeps the group's name and the ticks.
    exitCommand();
    const QByteArray list = readBytes(listFile());
    EXPECT_TRUE(list.contains("\r\nWinter\r\n"));
    EXPECT_TRUE(list.contains("\tWinterfeld.jpg\tWT01\t"));
    // One "1" between tabs for each of the two ticked entries.
    EXPECT_EQ(list.count("\t1\t"), 2);
}

TEST_F(GroupWindow, LoadTicksExactMatchesAndEveryDuplicate)
{
    // The list file starts with the number of entries, the group name and the current picture
    // number, then has one tab-separated line per entry. All three entries start out ticked.
    QByteArray file = "3\r\nBildgruppe\r\n1\r\n";
    for (const char *name : {"a.jpg", "A.jpg", "a.jpg"})
        file += "\t" + QByteArray(name) + "\t\t\t1" + QByteArray(27, '\t') + "\r\n";
    writeBytes(pictures + QStringLiteral("a.jpg"), "x");
    writeBytes(pictures + QStringLiteral("A.jpg"), "x");
    writeBytes(listFile(), file);
    ASSERT_TRUE(start());
    ASSERT_EQ(lvwBilder()->items().count(), 3);
    // "a.jpg" matches rows 1 and 3 but not "A.jpg" in row 2, which loses its tick. "fehlt.jpg" has
    // no row and is passed over.
    writeBytes(program + QStringLiteral("klein.grp"), "a.jpg\r\nfehlt.jpg\r\n");
    load(program + QStringLiteral("klein.grp"));
    EXPECT_EQ(ticked(), (QStringList{"a.jpg", "a.jpg"}));

    // An empty group is still a group: it clears all ticks and its name goes into the panel.
    writeBytes(program + QStringLiteral("leer.grp"), "");
    load(program + QStringLiteral("leer.grp"));
    EXPECT_TRUE(ticked().isEmpty());
    EXPECT_EQ(staBar()->panelText(9), QStringLiteral("leer"));
}

TEST_F(GroupWindow, ANameEndingInUpperCaseGrpGetsGrpAppended)
{
    sampleCollection();
    ASSERT_TRUE(start());
    // The ending is compared with case, so ".GRP" does not count as ".grp". The panel drops only
    // the appended part and shows "x.GRP".
    save(program + QStringLiteral("x.GRP"));
    EXPECT_TRUE(QFileInfo::exists(program + QStringLiteral("x.GRP.grp")));
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("x.GRP")));
    EXPECT_EQ(staBar()->panelText(9), QStringLiteral("x.GRP"));
}

TEST_F(GroupWindow, OnlyJaReplacesAnExistingGroup)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QString path = program + QStringLiteral("Alt.grp");
    const struct
    {
        const char *answer;
        bool replaced;
    } cases[] = {{"Nein", false}, {"", false}, {"Abbrechen", false}, {"Ja", true}};
    // Each round writes the old content and the old panel text again, so a replacement in one case
    // cannot show up in the next.
    for (const auto &c : cases) {
        writeBytes(path, "alt\r\n");
        staBar()->setPanelText(9, QStringLiteral("Bildgruppe"));
        // Set before saving, because the question is asked while the save command runs.
        seam->answer(QString::fromLatin1(c.answer));
        save(path);
        const DialogSeam::Request q = lastRequest();
        EXPECT_EQ(q.prompt, QStringLiteral("Datei bereits vorhanden, überschreiben?"));
        EXPECT_EQ(q.style, 22);
        EXPECT_EQ(q.defaultButton, 2);
        EXPECT_EQ(q.title, QStringLiteral("Sicherheitshinweis"));
        // The bytes may differ from the old content only where the answer was "Ja"; no answer at
        // all counts as a refusal.
        EXPECT_EQ(readBytes(path) != QByteArray("alt\r\n"), c.replaced) << c.answer;
        EXPECT_EQ(staBar()->panelText(9), c.replaced ? QStringLiteral("Alt") : QStringLiteral("Bildgruppe"))
            << c.answer;
    }
}

TEST_F(GroupWindow, CancelChangesNothingAndBadFilesChangeNoTick)
{
    sampleCollection();
    ASSERT_TRUE(start());
    const QStringList before = ticked();
    // An empty path cancels the dialog, first for loading and then for saving.
    load(QString());
    save(QString());
    EXPECT_EQ(ticked(), before);
    EXPECT_TRUE(QDir(program).entryList({QStringLiteral("*.grp")}).isEmpty());
    EXPECT_TRUE(seam->requests().isEmpty());

    // A name without room for ".grp": the error box, and every tick as it was.
    writeBytes(program + QStringLiteral("ab"), "Winterfeld.jpg\r\n");
    // "ab" is shorter than the four characters of ".grp", so no group name can be cut from it. The
    // matching line inside the file must not reach the ticks.
    load(program + QStringLiteral("ab"));
    EXPECT_EQ(ticked(), before);
    EXPECT_EQ(lastRequest().title, QStringLiteral("frmWallpapers_mnuBildgruppeLaden_Click"));
    EXPECT_EQ(lastRequest().style, 4);
    EXPECT_EQ(lastRequest().back, DialogColors::ErrorBack);
    EXPECT_EQ(staBar()->panelText(9), QStringLiteral("Bildgruppe"));
    // The list has to be marked ready again on the error path too.
    EXPECT_TRUE(window->parts().ListeBereit);
}

TEST_F(GroupWindow, OnTheSearchAndMonthTabsNoDialogOpens)
{
    sampleCollection();
    ASSERT_TRUE(start());
    for (int tab : {2, 5}) {
        tabBilder()->setSelectedTab(tab);
        // No dialog answer is set up here, so the test gets past this line only if the command
        // returns without opening one.
        window->groups().mnuBildgruppeLaden_Click();  // a dialog would wait here for ever
        window->groups().mnuBildgruppeSpeichern_Click();
    }
    EXPECT_TRUE(QDir(program).entryList({QStringLiteral("*.grp")}).isEmpty());
}
