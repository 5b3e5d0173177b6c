#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "collection/PictureGroup.h"
#include "collection/PictureListFile.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/Import.h"
#include "raderuzado/core/ImportExtensions.h"
#include "raderuzado/core/Removal.h"
#include "raderuzado/core/TableRepair.h"
#include "TestSupport.h"

namespace {

QString sampleFolder()
{
    QString data = qEnvironmentVariable("SUITE_DATA");
    if (data.isEmpty())
        data = TestSupport::fixture(QStringLiteral("../../data"));
    return QDir(data).absolutePath() + u'/';
}

QStringList tickedNames(const QList<PictureEntry> &entries)
{
    QStringList names;
    for (const PictureEntry &e : entries)
        if (e.checked)
            names.append(e.Wallpaper);
    return names;
}

QStringList entryTexts(const QList<PictureEntry> &entries)
{
    QStringList names;
    for (const PictureEntry &e : entries)
        names.append(e.Wallpaper);
    return names;
}

}  // namespace

// A copy of the sample collection with two new pictures goes through a group save and
// load, an import, a table repair and a removal, as the window runs them; "Wallpaper.ini"
// and the group file must then read exactly as expected, and nothing the user did not
// remove may be gone.
TEST(CollectionWorkflow, ImportGroupRepairAndRemovalLeaveTheExpectedFiles)
{
    QTemporaryDir pictures, program;
    const QString folder = pictures.path() + u'/';
    const QString programFolder = program.path() + u'/';
    const QString sample = sampleFolder();
    // The collection's pictures are the entries of its list (the folder holds other files too).
    const PictureListFile::ReadResult sampleList =
        PictureListFile::readListFile(sample + PictureListFile::FileName, sample);
    const QStringList originals = entryTexts(sampleList.list.entries);
    ASSERT_EQ(originals.size(), 7);
    for (const QString &n : originals + QStringList{PictureListFile::FileName})
        ASSERT_TRUE(QFile::copy(sample + n, folder + n)) << n.toStdString();
    const QByteArray jpeg = TestSupport::readBytes(sample + originals.first());
    TestSupport::writeBytes(folder + QStringLiteral("Neu am Strand 3.8.2021 18.30.JPG"), jpeg);
    TestSupport::writeBytes(folder + QStringLiteral("zweites.png"), jpeg);

    PictureListFile::ReadResult read =
        PictureListFile::lvw_ReadData(folder + PictureListFile::FileName, folder, QStringLiteral("1"));
    ASSERT_EQ(read.status, PictureListFile::ReadResult::Status::Ok);
    PictureList list = read.list;
    const QList<PictureEntry> before = list.entries;

    // Group save: the user unticks one picture and saves the ticked ones as "Sommer".
    list.entries[6].setX(u"0");  // Winterfeld.jpg
    const QString groupPath = PictureGroup::savePath(programFolder + QStringLiteral("Sommer"));
    ASSERT_TRUE(PictureGroup::write(groupPath, tickedNames(list.entries)).ok);
    list.Gruppenname = PictureGroup::groupName(groupPath);

    // Group load: every mark cleared, then the group's members ticked.
    const PictureGroup::ReadResult group = PictureGroup::read(groupPath);
    ASSERT_TRUE(group.ok);
    const QList<bool> ticks = PictureGroup::ticksFor(StringRows(list.entries), group.names);
    for (qsizetype i = 0; i < list.entries.size(); ++i)
        list.entries[i].checked = ticks[i];
    EXPECT_EQ(tickedNames(list.entries).size(), 6);

    // Import of jpg and png: the ".JPG" is renamed, both new pictures join the group.
    ImportExtensions::Checks types{};
    types[0] = types[2] = true;
    const Import::Result imported =
        Import::mnuAutoImport(folder, ImportExtensions::joinedPatterns(types), entryTexts(list.entries));
    ASSERT_TRUE(imported.ok()) << imported.error.toStdString();
    EXPECT_EQ(imported.added, (QStringList{"Neu am Strand 3.8.2021 18.30.jpg", "zweites.png"}));
    for (const QString &n : imported.added)
        list.entries.append(Import::newEntry(n));
    EXPECT_EQ(Import::countMessage(imported.count()), QStringLiteral("2 Wallpaper hinzugefügt."));
    ASSERT_TRUE(Import::rewritesGroup(list.Gruppenname, imported.count()));
    ASSERT_TRUE(PictureGroup::write(PictureGroup::fileFor(list.Gruppenname, groupPath, programFolder),
                                    tickedNames(list.entries))
                    .ok);

    // Table repair with an ExifTool that finds no date in any picture.
    TestSupport::FakeCommands fake;
    fake.add(QStringLiteral("exiftool"), 0,
             QStringLiteral("for last; do :; done\nprintf -- '---- IFD0 ----\\r\\n' > \"${last%.*}.txt\""));
    LinuxProcessRunner runner;
    int guid = 0;
    const TableRepair::Report repair = TableRepair::TabelleFixen(
        list.entries, folder,
        [&](const QString &p) { return TableRepair::readExifDate(p, fake.dir() + QStringLiteral("/exiftool"), runner); },
        {}, true, [&] { return QStringLiteral("00000000_0000_0000_0000_%1").arg(++guid, 12, 10, QLatin1Char('0')); });
    EXPECT_EQ(repair.countLine(), QStringLiteral("| GUID:  2 | Foto:  0 | | Datum:  9 |"));
    EXPECT_EQ(TestSupport::readBytes(folder + PictureListFile::BackupName),
              TestSupport::readBytes(sample + PictureListFile::FileName));

    // Removal of the selected "zweites.png".
    for (int row : Removal::removalOrder({9}))
        list.entries.removeAt(row - 1);

    list.loadedCompletely = true;
    ASSERT_TRUE(PictureListFile::lvw_WriteData(list, folder + PictureListFile::FileName).ok);
    EXPECT_EQ(TestSupport::readBytes(folder + PictureListFile::FileName),
              TestSupport::readBytes(TestSupport::fixture(QStringLiteral("raderuzado/Sammlung-erwartet.ini"))));
    EXPECT_EQ(TestSupport::readBytes(groupPath),
              TestSupport::readBytes(TestSupport::fixture(QStringLiteral("raderuzado/Sommer-erwartet.grp"))));

    // Nothing lost: every former entry is there with every field the repair does not own,
    // and no picture file has gone.
    ASSERT_EQ(list.entries.size(), before.size() + 1);
    for (qsizetype i = 0; i < before.size(); ++i) {
        PictureEntry was = before[i], is = list.entries[i];
        for (PictureEntry *e : {&was, &is})
            e->Datum = e->Jahr = e->Monat = e->Tag = e->Uhrzeit = QString(), e->checked = false;
        EXPECT_EQ(is, was) << was.Wallpaper.toStdString();
    }
    const QStringList now = QDir(folder).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files);
    EXPECT_EQ(now.size(), 9);
}
