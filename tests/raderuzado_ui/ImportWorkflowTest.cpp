// On a copy of the sample collection: import a new picture, save and load a group, repair
// the table and remove an entry, then compare what the files hold.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

#include "collection/PictureListFile.h"
#include "CollectionCommandsFixture.h"
#include "controls/CommandButton.h"
#include "raderuzado/ui/frmExtension.h"
#include "raderuzado/ui/PanelBar.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

class ImportWorkflow : public CollectionCommandsFixture
{
protected:
    void answerFileDialog(const QString &path)
    {
        whenModal<QFileDialog>([path](QFileDialog *d) {
            d->selectFile(path);
            QMetaObject::invokeMethod(d, "accept");
        });
    }
    int rowOf(const QString &name) const { return int(entryTexts().indexOf(name)) + 1; }
};

TEST_F(ImportWorkflow, TheFilesHoldWhatTheCommandsDidAndNothingElseIsLost)
{
    // ExifTool stands in: it writes a text file without a date taken.
    TestSupport::FakeCommands fake;
    fake.add(QStringLiteral("exiftool"), 0,
             QStringLiteral("for last; do :; done\n"
                            "printf -- '---- IFD0 ----\\r\\nKameramodell   : X\\r\\n' > \"${last%.*}.txt\""));
    sampleCollection();
    const QByteArray original = readBytes(listFile());
    const QStringList picturesBefore = QDir(pictures).entryList(QDir::Files);
    ASSERT_TRUE(start());
    QFile::copy(pictures + QStringLiteral("Winterfeld.jpg"), pictures + QStringLiteral("Neu.jpg"));

    // Import: the new picture, ticked.
    whenModal<frmExtension>([](frmExtension *d) {
        d->chkExtension[0]->click();
        d->cmdOK->click();
    });
    window->importer().mnuAutoImport_Click();
    // The count, then the question for parameters, left unanswered.
    ASSERT_GE(seam->requests().size(), 2);
    ASSERT_EQ(seam->requests()[seam->requests().size() - 2].prompt, QStringLiteral("1 Wallpaper hinzugefügt."));
    ASSERT_GT(rowOf(QStringLiteral("Neu.jpg")), 0);

    // A group of three pictures, saved and loaded again over a fully ticked list.
    const QStringList group = {QStringLiteral("Bergsee am Mittag.jpg"), QStringLiteral("Neu.jpg"),
                               QStringLiteral("Winterfeld.jpg")};
    for (int row = 1; row <= lvwBilder()->items().count(); ++row)
        lvwBilder()->setEntryChecked(row, group.contains(lvwBilder()->items().text(row, 1)));
    answerFileDialog(program + QStringLiteral("Auswahl.grp"));
    window->groups().mnuBildgruppeSpeichern_Click();
    for (int row = 1; row <= lvwBilder()->items().count(); ++row)
        lvwBilder()->setEntryChecked(row, true);
    answerFileDialog(program + QStringLiteral("Auswahl.grp"));
    window->groups().mnuBildgruppeLaden_Click();
    EXPECT_EQ(readBytes(program + QStringLiteral("Auswahl.grp")),
              QByteArray("Bergsee am Mittag.jpg\r\nNeu.jpg\r\nWinterfeld.jpg\r\n"));

    // The table repair, with its progress window.
    bool progressShown = false;
    whenModal<QProgressDialog>([&](QProgressDialog *p) { progressShown = p->isVisible(); });
    seam->answer(QStringLiteral("Ja"));
    window->importer().mnuTabelleFixen_Click();
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(lastRequest().prompt.split(QStringLiteral("\r\n")).value(5),
              QStringLiteral("| GUID:  1 | Foto:  0 | | Datum:  8 |"));
    EXPECT_EQ(readBytes(pictures + PictureListFile::BackupName), original);
    const QString newGuid = lvwBilder()->entry(rowOf(QStringLiteral("Neu.jpg"))).GUID;
    ASSERT_EQ(newGuid.size(), 36);

    // Removal of one entry after "Ja".
    lvwBilder()->clearSelection();
    lvwBilder()->setSelected(rowOf(QStringLiteral("Sommerwiese.jpg")), true);
    seam->answer(QStringLiteral("Ja"));
    window->pictures().mnuEntfernen_Click();
    ASSERT_EQ(rowOf(QStringLiteral("Sommerwiese.jpg")), 0);

    exitCommand();

    // The expected file: the sample's lines as they were, "X" by the group, Sommerwiese
    // gone, the new picture in its place with its GUID.
    QList<QByteArray> lines = original.split('\n');
    lines.removeLast();
    QList<QByteArray> entries;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        QList<QByteArray> f = QByteArray(lines[i] + '\n').split('\t');
        const QString name = QString::fromLatin1(f[1]);
        if (name == QStringLiteral("Sommerwiese.jpg"))
            continue;
        f[4] = group.contains(name) ? "1" : "0";
        entries.append(f.join('\t'));
    }
    QList<QByteArray> neu(32);
    neu[1] = "Neu.jpg";
    neu[4] = "1";
    neu[21] = newGuid.toLatin1();
    neu[31] = "\r\n";
    entries.insert(rowOf(QStringLiteral("Neu.jpg")) - 1, neu.join('\t'));
    const QByteArray expected = QByteArray::number(entries.size()) + "\r\nAuswahl\r\n" +
                                QByteArray::number(window->parts().AktuelleBildNr) + "\r\n" + entries.join();
    EXPECT_EQ(readBytes(listFile()), expected);

    // Every picture is still there; the import and the repair only added files.
    const QStringList picturesAfter = QDir(pictures).entryList(QDir::Files);
    for (const QString &name : picturesBefore)
        EXPECT_TRUE(picturesAfter.contains(name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(pictures + QStringLiteral("Sommerwiese.jpg")));
}
