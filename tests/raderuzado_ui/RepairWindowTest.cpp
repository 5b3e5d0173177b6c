// The table repair and "GUID allen vergeben..." through the main window.
#include <QFileInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "collection/PictureListFile.h"
#include "CollectionCommandsFixture.h"
#include "controls/TabStrip.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// A fake ExifTool that writes the text file beside the picture, with a date taken when
// the picture's name holds "datum"; `pause` seconds first.
QString fakeExifTool(const QString &pause = QStringLiteral("0"))
{
    // The empty loop leaves the last argument in "last", which is taken as the picture's path. Its
    // extension is cut off for the output, so mitdatum.jpg gets mitdatum.txt beside it. The other
    // branch writes a text file without a date, which is a successful read that still yields no
    // date taken.
    return QStringLiteral(
               "sleep %1\n"
               "for last; do :; done\n"
               "case \"$last\" in\n"
               "  *datum*) printf -- '---- ExifIFD ----\\r\\nErstellungsdatum/-uhrzeit       : 2019:05:12 "
               "10:11:12+02:00\\r\\n' > \"${last%.*}.txt\" ;;\n"
               "  *) printf -- '---- IFD0 ----\\r\\nKameramodell                    : X\\r\\n' > \"${last%.*}.txt\" ;;\n"
               "esac")
        .arg(pause);
}

// One line of "Wallpaper.ini": the entry's fields by their 0-based column.
QByteArray entryLine(const QString &name, const QMap<PictureEntry::Column, QString> &fields)
{
    // All columns exist as empty fields first, so that the assignments by column below stay within
    // the list.
    QStringList t;
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        t.append(QString());
    t[0] = name;
    t[int(PictureEntry::Column::X)] = QStringLiteral("1");
    for (auto it = fields.begin(); it != fields.end(); ++it)
        t[int(it.key())] = it.value();
    // The line starts with a tab, so each field, the name included, follows a tab of its own.
    return ("\t" + t.join(u'\t') + "\r\n").toLatin1();
}

using C = PictureEntry::Column;

// PATH without any ExifTool for as long as the object lives.
class NoExifTool
{
public:
    // m_empty is declared before m_old, so the empty folder exists and the old PATH is saved
    // before the body replaces PATH.
    NoExifTool() : m_old(qgetenv("PATH")) { qputenv("PATH", m_empty.path().toLocal8Bit()); }
    // The destructor's body runs before the members go, so PATH is back before the empty folder is
    // deleted.
    ~NoExifTool() { qputenv("PATH", m_old); }

private:
    QTemporaryDir m_empty;
    QByteArray m_old;
};

}  // namespace

// Sets up small lists whose entries each stand for one case of the repair. threePictures() writes
// the files and has to run before start(); repair() and entry() need the started window. An
// ExifTool, fake or absent, is arranged through a local object that has to live until the repair
// has returned.
class RepairWindow : public CollectionCommandsFixture
{
protected:
    // Three pictures: one with a date taken, one with a date in its name, one without
    // either but with an old "Datum".
    void threePictures(int extraEntries = 0)
    {
        // The head line counts the extra entries too, as it has to match the lines that follow.
        QByteArray file = QByteArray::number(3 + extraEntries) + "\r\nBildgruppe\r\n1\r\n";
        file += entryLine(QStringLiteral("mitdatum.jpg"), {{C::Datum, QStringLiteral("2017.07.07 07.07.07")},
                                                           {C::Internet, QStringLiteral("https://www.flickr.com/p/1")}});
        // This entry has both a label and an address, which shows whether the repair overwrites a
        // label already there.
        file += entryLine(QStringLiteral("ohne.jpg"), {{C::Datum, QStringLiteral("2018.01.02 03.04.05")},
                                                       {C::Video, QStringLiteral("Eigen")},
                                                       {C::Internet, QStringLiteral("https://instagram.com/p/3")}});
        file += entryLine(QStringLiteral("Urlaub 12.5.2019 9.5.jpg"), {});
        for (int i = 0; i < extraEntries; ++i) {
            const QString name = QStringLiteral("z%1.jpg").arg(i);
            file += entryLine(name, {});
            writeBytes(pictures + name, "jpeg");
        }
        for (const char *n : {"mitdatum.jpg", "ohne.jpg", "Urlaub 12.5.2019 9.5.jpg"})
            writeBytes(pictures + QString::fromUtf8(n), "jpeg");
        writeBytes(listFile(), file);
    }
    PictureEntry entry(const QString &name) const
    {
        // The name must be in the list: indexOf gives -1 for an unknown one, which would ask for
        // row 0, while rows start at 1.
        return lvwBilder()->entry(int(entryTexts().indexOf(name)) + 1);
    }
    void repair()
    {
        // The answer has to be set first, because the command asks its question and ends with its
        // report before it returns.
        seam->answer(QStringLiteral("Ja"));
        window->importer().mnuTabelleFixen_Click();
    }
};

TEST_F(RepairWindow, WithExifToolDatesGuidsAndLabelsAndASecondRunChangesNothing)
{
    TestSupport::FakeCommands fake;
    fake.add(QStringLiteral("exiftool"), 0, fakeExifTool());
    threePictures();
    const QByteArray before = readBytes(listFile());
    ASSERT_TRUE(start());
    // Requests made during the start are left out of the count: the question is at index asked and
    // the report follows it.
    const int asked = int(seam->requests().size());
    repair();

    ASSERT_EQ(seam->requests().size(), asked + 2);
    const DialogSeam::Request question = seam->requests()[asked];
    EXPECT_EQ(question.title, QStringLiteral("Tabelle fixen"));
    EXPECT_EQ(question.style, 22);
    EXPECT_TRUE(question.prompt.endsWith(QStringLiteral("\r\n\r\nTabelle fixen?")));
    // The backup holds the list as it was before the repair, byte for byte.
    EXPECT_EQ(readBytes(pictures + PictureListFile::BackupName), before);

    const PictureEntry exif = entry(QStringLiteral("mitdatum.jpg"));
    // The date taken wins over the 2017 date in the list. The offset +02:00 is dropped, not
    // converted: 10:11:12 stays 10.11.12.
    EXPECT_EQ(exif.Datum, QStringLiteral("2019.05.12 10.11.12"));
    EXPECT_EQ(QStringList({exif.Jahr, exif.Monat, exif.Tag, exif.Uhrzeit}), QStringList({"2019", "05", "12", "10.11.12"}));
    // A GUID in its usual text form without braces has 32 hex digits and 4 hyphens, 36 characters.
    EXPECT_EQ(exif.GUID.size(), 36);
    // The label was empty and is filled in from the flickr address.
    EXPECT_EQ(exif.Video, QStringLiteral("Flickr"));
    const PictureEntry path = entry(QStringLiteral("Urlaub 12.5.2019 9.5.jpg"));
    // The text file of this picture has no date, so the one in its name is used: 12.5.2019 9.5 is
    // padded to two digits and gets 00 seconds.
    EXPECT_EQ(path.Datum, QStringLiteral("2019.05.12 09.05.00"));
    EXPECT_EQ(path.Uhrzeit, QStringLiteral("09.05.00"));
    const PictureEntry kept = entry(QStringLiteral("ohne.jpg"));
    EXPECT_EQ(kept.Datum, QStringLiteral("2018.01.02 03.04.05"));  // never emptied
    // Only "Datum" was set in the list file; the year is filled in from it.
    EXPECT_EQ(kept.Jahr, QStringLiteral("2018"));
    // The instagram address does not replace a label that is already there.
    EXPECT_EQ(kept.Video, QStringLiteral("Eigen"));

    const QStringList report = lastRequest().prompt.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lastRequest().title, QStringLiteral("Tabelle fixen"));
    EXPECT_EQ(report.value(0), QStringLiteral("Tabelle bearbeitet!"));
    // Three entries had no GUID, one label was filled in, and two pictures have no date taken.
    EXPECT_EQ(report.value(5), QStringLiteral("| GUID:  3 | Foto:  1 | | Datum:  2 |"));
    EXPECT_EQ(report.size(), 6);
    // The first entry is the selected one afterwards.
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{1});

    // The entries are compared whole, GUIDs included, so a GUID given anew on the second run would
    // fail.
    const QList<PictureEntry> once = lvwBilder()->entries();
    repair();
    EXPECT_EQ(lvwBilder()->entries(), once);
    // Nothing is left to fill in, so the first two counts drop to 0; the third stays 2, as the
    // same two pictures still have no date taken.
    EXPECT_EQ(lastRequest().prompt.split(QStringLiteral("\r\n")).value(5),
              QStringLiteral("| GUID:  0 | Foto:  0 | | Datum:  2 |"));
}

TEST_F(RepairWindow, WithoutExifToolTheDatesStayAndTheReportSaysWhy)
{
    // Has to stand before the repair and last through it, as the program looks for the tool in
    // this process's PATH.
    const NoExifTool none;
    threePictures();
    ASSERT_TRUE(start());
    repair();
    EXPECT_EQ(entry(QStringLiteral("mitdatum.jpg")).Datum, QStringLiteral("2017.07.07 07.07.07"));
    EXPECT_EQ(entry(QStringLiteral("ohne.jpg")).Datum, QStringLiteral("2018.01.02 03.04.05"));
    // A date in the name needs no tool, so this entry is dated here as well.
    EXPECT_EQ(entry(QStringLiteral("Urlaub 12.5.2019 9.5.jpg")).Datum, QStringLiteral("2019.05.12 09.05.00"));
    EXPECT_TRUE(lastRequest().prompt.startsWith(QStringLiteral("Tabelle bearbeitet!\r\n")));
    EXPECT_TRUE(lastRequest().prompt.contains(QStringLiteral("ExifTool nicht gefunden"))) << lastRequest().prompt.toStdString();
}

TEST_F(RepairWindow, ShowsItsProgressAndCanBeStopped)
{
    TestSupport::FakeCommands fake;
    // The pause of 0.3 seconds for each picture keeps the repair busy long enough for the dialog
    // to be seen and cancelled in the middle.
    fake.add(QStringLiteral("exiftool"), 0, fakeExifTool(QStringLiteral("0.3")));
    // Three extra entries make six in all, the number the report names below.
    threePictures(3);
    ASSERT_TRUE(start());
    bool shown = false;
    QString label;
    // Stopped once the dialog names an entry in work: a stop before the first entry is a
    // stop too, but shows nothing of the progress.
    whenModal<QProgressDialog>(
        [&](QProgressDialog *p) {
            shown = p->isVisible();
            label = p->labelText();
            p->cancel();
        },
        [](QProgressDialog *p) { return p->labelText().contains(QStringLiteral(".jpg")); });
    // Both callbacks run inside this call, so the locals they hold by reference are still alive
    // and are set when it returns.
    repair();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(label.startsWith(QStringLiteral("Tabelle wird bearbeitet ...\n"))) << label.toStdString();
    const QString report = lastRequest().prompt;
    // Stopped between two pictures, long before the last one.
    const QRegularExpressionMatch stop =
        QRegularExpression(QStringLiteral("Abgebrochen: (\\d) von 6 Einträgen bearbeitet\\.")).match(report);
    ASSERT_TRUE(stop.hasMatch()) << report.toStdString();
    // At most three of the six may be done, which leaves the last entry, z2.jpg, surely untouched.
    EXPECT_LT(stop.captured(1).toInt(), 4);
    // The entries after the stop are as they were.
    EXPECT_TRUE(entry(QStringLiteral("z2.jpg")).GUID.isEmpty());
    // The stop waits for a picture's name in the label, so work on the first entry had begun, and
    // its GUID is kept.
    EXPECT_FALSE(lvwBilder()->entry(1).GUID.isEmpty());
}

TEST_F(RepairWindow, OnlyJaRunsTheRepair)
{
    threePictures();
    const QByteArray before = readBytes(listFile());
    ASSERT_TRUE(start());
    const QList<PictureEntry> entries = lvwBilder()->entries();
    for (const char *answer : {"Nein", ""}) {
        seam->answer(QString::fromLatin1(answer));
        window->importer().mnuTabelleFixen_Click();
        EXPECT_EQ(lvwBilder()->entries(), entries) << answer;
        // No backup appears either: it is made only once the question has been answered with "Ja".
        EXPECT_FALSE(QFileInfo::exists(pictures + PictureListFile::BackupName));
    }
    EXPECT_EQ(readBytes(listFile()), before);
}

TEST_F(RepairWindow, GuidsForAllAfterJaOnly)
{
    // Three cases: a GUID that is any text, one of blanks only, and an empty one. The last two
    // count as missing.
    QByteArray file = "3\r\nBildgruppe\r\n1\r\n";
    file += entryLine(QStringLiteral("a.jpg"), {{C::GUID, QStringLiteral("ABC")}});
    file += entryLine(QStringLiteral("b.jpg"), {{C::GUID, QStringLiteral("  ")}});
    file += entryLine(QStringLiteral("c.jpg"), {});
    for (const char *n : {"a.jpg", "b.jpg", "c.jpg"})
        writeBytes(pictures + QString::fromLatin1(n), "x");
    writeBytes(listFile(), file);
    ASSERT_TRUE(start());
    const QList<PictureEntry> entries = lvwBilder()->entries();

    for (const char *answer : {"Nein", ""}) {
        // Another tab is chosen before each round, so that tab 1 afterwards is the command's own
        // doing, even when the answer is no.
        tabBilder()->setSelectedTab(3);
        seam->answer(QString::fromLatin1(answer));
        window->importer().mnuGUIDanalle_Click();
        EXPECT_EQ(tabBilder()->selectedTab(), 1);
        EXPECT_EQ(lastRequest().prompt, QStringLiteral("Soll allen Raderuzado ohne GUID eine vergeben werden?"));
        EXPECT_EQ(lastRequest().defaultButton, 1);
        EXPECT_EQ(lvwBilder()->entries(), entries);
    }

    seam->answer(QStringLiteral("Ja"));
    window->importer().mnuGUIDanalle_Click();
    EXPECT_EQ(lastRequest().title, QStringLiteral("GUID allen vergeben"));
    EXPECT_EQ(lastRequest().prompt,
              QStringLiteral(" 1 Wallpaper hatten eine GUID.\r\n 2 Wallpaper erhielten eine GUID."));
    // "ABC" is kept although it does not have the form of a GUID: what counts is that the field is
    // not blank.
    EXPECT_EQ(lvwBilder()->entry(1).GUID, QStringLiteral("ABC"));
    EXPECT_EQ(lvwBilder()->entry(2).GUID.size(), 36);
    EXPECT_EQ(lvwBilder()->entry(3).GUID.size(), 36);
}
