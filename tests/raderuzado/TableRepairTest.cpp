/*
 * Checks the date parsing, the site labels, the GUID filling and the whole table repair, with a
 * shell script in the place of ExifTool. The pure functions are checked against tables of texts.
 * The repair runs on four entries in a temporary folder, each with a different mix of date source,
 * GUID and link. TabelleFixen gets its dates through a callback that wraps readExifDate, which
 * keeps ExifTool's text file beside the picture. That text file is the only thing carried from one
 * run to the next, so tests about it depend on the order of their calls.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDir>
#include <gtest/gtest.h>

#include "collection/PictureListFile.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/TableRepair.h"
#include "TestSupport.h"

namespace {

// The counter sits behind a shared_ptr because a std::function may be copied: all copies then go
// on counting together instead of each starting again. The first call gives GUID-1.
std::function<QString()> counterGuids()
{
    auto n = std::make_shared<int>(0);
    return [n] { return QStringLiteral("GUID-%1").arg(++*n); };
}

// A fake ExifTool: writes the text file beside the picture, with a date taken when the
// picture's name holds "datum".
const QString FakeExifTool = QStringLiteral(
    "prev=; out=\n"
    "for a; do [ \"$prev\" = '-w!' ] && out=$a; prev=$a; last=$a; done\n"
    "d=${last%/*}/; f=${last##*/}; f=${f%.*}\n"
    "out=$(printf '%s' \"$out\" | sed -e \"s|%d|$d|\" -e \"s|%f|$f|\")\n"
    "case \"$last\" in\n"
    "  *datum*) printf -- '---- ExifIFD ----\\r\\nErstellungsdatum/-uhrzeit       : 2019:05:12 10:11:12+02:00\\r\\n'"
    " > \"$out\" ;;\n"
    "  *) printf -- '---- IFD0 ----\\r\\nKameramodell                    : X\\r\\n' > \"$out\" ;;\n"
    "esac");

PictureEntry named(const char *name)
{
    PictureEntry e;
    e.Wallpaper = QString::fromUtf8(name);
    return e;
}

// The entries differ on purpose: a date from ExifTool that replaces an older Datum, a date found
// only in the file name, a date only in the entry, and a picture that isn't on disk.
struct Collection
{
    QTemporaryDir dir;
    QList<PictureEntry> entries;

    QString folder() const { return dir.path() + u'/'; }

    Collection()
    {
        // Only three files are written. "fehlt.jpg" gets an entry further down but no file, which
        // makes it the missing picture. The content needn't be a real JPEG, since the script looks
        // at the name alone.
        for (const char *n : {"mitdatum.jpg", "Urlaub 12.5.2019 9.5.jpg", "ohne.jpg"})
            TestSupport::writeBytes(folder() + QString::fromUtf8(n), "jpeg");
        // Its Datum of 2017 differs from the 2019 date the script reports, so the result shows
        // which of the two won.
        PictureEntry withDate = named("mitdatum.jpg");
        withDate.Datum = QStringLiteral("2017.07.07 07.07.07");
        withDate.Internet = QStringLiteral("https://www.flickr.com/photos/x/1");
        PictureEntry pathDate = named("Urlaub 12.5.2019 9.5.jpg");
        pathDate.Internet = QStringLiteral("https://FLICKR.COM/photos/x/2");  // capitals: no label
        PictureEntry kept = named("ohne.jpg");
        kept.Datum = QStringLiteral("2018.01.02 03.04.05");
        kept.GUID = QStringLiteral("  ");  // blanks: the table repair leaves them
        kept.Video = QStringLiteral("Eigen");
        kept.Internet = QStringLiteral("https://instagram.com/p/3");
        PictureEntry missing = named("fehlt.jpg");
        missing.Datum = QStringLiteral("2016.06.06 06.06.06");
        missing.GUID = QStringLiteral("A-B");
        missing.Internet = QStringLiteral("https://www.fotocommunity.de/photo/4");
        entries = {withDate, pathDate, kept, missing};
    }
};

}  // namespace

TEST(TableRepair, DatumSplitten)
{
    struct Case { const char *text; bool found; const char *date; const char *time; };
    const Case cases[] = {
        {"12.5.2019 9.5", true, "2019.05.12", "09.05.00"},
        {"2019.5.12", true, "2019.05.12", "12.00.00"},
        {"/b/2019.05.12 10.11.12.jpg", true, "2019.05.12", "10.11.12"},
        {"/b/2018.1.2 Urlaub/12.5.2019 9.5.jpg", true, "2018.01.02", "12.00.00"},  // the first date wins
        {"/b/3.4.2017/Bild 12.5.2019.jpg", true, "2017.04.03", "12.00.00"},
        {"/b/12.5.2019 9.5/2018.1.2.jpg", true, "2018.01.02", "12.00.00"},          // year first is tried first
        {"kein Datum.jpg", false, "", ""},
        {"1.2.3", false, "", ""},
    };
    for (const Case &c : cases) {
        // Both texts start as "alt" to show that they are overwritten in every case: without a
        // date they come back empty, not unchanged. A date with no time after it gets 12.00.00. In
        // "/b/2018.1.2 Urlaub/12.5.2019 9.5.jpg" the 9.5 belongs to the second date, so the first
        // one still gets noon.
        QString date = QStringLiteral("alt"), time = QStringLiteral("alt");
        EXPECT_EQ(TableRepair::DatumSplitten(QString::fromUtf8(c.text), date, time), c.found) << c.text;
        EXPECT_EQ(date, QString::fromUtf8(c.date)) << c.text;
        EXPECT_EQ(time, QString::fromUtf8(c.time)) << c.text;
    }
}

TEST(TableRepair, DatumPartsComeFromTheDatesOwnFields)
{
    // These texts are an entry's own Datum, and the rules are stricter than for a path: the year
    // must come first, and a missing time stays empty instead of becoming noon. Short fields are
    // padded, so "2019.5.2 9.5" becomes "2019.05.02 09.05.00". Fractions and time zones are
    // dropped.
    struct Case { const char *datum; bool ok; const char *jahr, *monat, *tag, *uhrzeit, *rebuilt; };
    const Case cases[] = {
        {"2019.05.12 10.11.12", true, "2019", "05", "12", "10.11.12", "2019.05.12 10.11.12"},
        {"2019.05.12", true, "2019", "05", "12", "", "2019.05.12"},  // no time: no "Uhrzeit"
        {"2019.05.12 10.11.12.345", true, "2019", "05", "12", "10.11.12", "2019.05.12 10.11.12"},
        {"2019.05.12 10.11.12-05.00", true, "2019", "05", "12", "10.11.12", "2019.05.12 10.11.12"},
        {"2019.05.12 10.11.12Z", true, "2019", "05", "12", "10.11.12", "2019.05.12 10.11.12"},
        {"2019.5.2 9.5", true, "2019", "05", "02", "09.05.00", "2019.05.02 09.05.00"},
        {"14.06.2019 06:12:40", false, "", "", "", "", ""},
        {"Sommer 2019", false, "", "", "", "", ""},
    };
    for (const Case &c : cases) {
        TableRepair::DateParts p;
        ASSERT_EQ(TableRepair::splitDatum(QString::fromUtf8(c.datum), p), c.ok) << c.datum;
        // After a refusal the parts are not looked at, so this test promises nothing about what p
        // holds then.
        if (!c.ok)
            continue;
        EXPECT_EQ(p.Jahr, QString::fromUtf8(c.jahr)) << c.datum;
        EXPECT_EQ(p.Monat, QString::fromUtf8(c.monat)) << c.datum;
        EXPECT_EQ(p.Tag, QString::fromUtf8(c.tag)) << c.datum;
        EXPECT_EQ(p.Uhrzeit, QString::fromUtf8(c.uhrzeit)) << c.datum;
        EXPECT_EQ(p.datum(), QString::fromUtf8(c.rebuilt)) << c.datum;
    }
    // The zone is cut off, not applied: 10:11:12+02:00 stays 10.11.12, the local time of the
    // picture. The leading blank is tolerated as well.
    EXPECT_EQ(TableRepair::datumFromExif(QStringLiteral(" 2019:05:12 10:11:12+02:00")), QStringLiteral("2019.05.12 10.11.12"));
    EXPECT_EQ(TableRepair::datumFromExif(QString()), QString());
}

TEST(TableRepair, SiteLabelsAndGuids)
{
    EXPECT_EQ(TableRepair::siteLabel(QStringLiteral("https://flic.kr/p/abc")), QStringLiteral("Flickr"));
    EXPECT_EQ(TableRepair::siteLabel(QStringLiteral("https://www.flickr.com/x")), QStringLiteral("Flickr"));
    EXPECT_EQ(TableRepair::siteLabel(QStringLiteral("https://www.instagram.com/p/x")), QStringLiteral("Instagram"));
    EXPECT_EQ(TableRepair::siteLabel(QStringLiteral("https://www.fotocommunity.de/photo/x")), QStringLiteral("FC"));
    // The host is compared with regard to case, so this address, which differs from the one above
    // in its capitals, gets an empty label.
    EXPECT_EQ(TableRepair::siteLabel(QStringLiteral("https://WWW.FLICKR.COM/x")), QString());
    const QString g = TableRepair::newGuid();
    // The groups are joined by underscores, without braces, and the hex digits must be capitals.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(_[0-9A-F]{4}){3}_[0-9A-F]{12}$")).match(g).hasMatch())
        << g.toStdString();
}

TEST(TableRepair, WithExifToolAndASecondRunThatChangesNothing)
{
    Collection c;
    TestSupport::FakeCommands fake;
    fake.add(QStringLiteral("exiftool"), 0, FakeExifTool);
    LinuxProcessRunner runner;
    const QString exiftool = fake.dir() + QStringLiteral("/exiftool");
    // The callback takes only a path, so the tool's location and the runner are bound here by
    // reference. Both have to outlive the two repairs below.
    auto reader = [&](const QString &p) { return TableRepair::readExifDate(p, exiftool, runner); };
    QList<int> visited;

    TableRepair::Report r = TableRepair::TabelleFixen(c.entries, c.folder(), reader,
                                                      [&](int i) { visited.append(i); }, true, counterGuids());
    // Progress is counted from 1 and includes the missing picture, so a progress bar reaches the
    // end.
    EXPECT_EQ(visited, (QList<int>{1, 2, 3, 4}));

    const PictureEntry &exif = c.entries[0];
    EXPECT_EQ(exif.Datum, QStringLiteral("2019.05.12 10.11.12"));
    EXPECT_EQ(QStringList({exif.Jahr, exif.Monat, exif.Tag, exif.Uhrzeit}), QStringList({"2019", "05", "12", "10.11.12"}));
    EXPECT_EQ(exif.GUID, QStringLiteral("GUID-1"));
    EXPECT_EQ(exif.Video, QStringLiteral("Flickr"));

    const PictureEntry &path = c.entries[1];
    // ExifTool gives no date for this name and the entry had none, so the file name decides:
    // "12.5.2019 9.5" is read day first, and 9.5 becomes 09.05.00.
    EXPECT_EQ(path.Datum, QStringLiteral("2019.05.12 09.05.00"));
    EXPECT_EQ(path.Uhrzeit, QStringLiteral("09.05.00"));
    EXPECT_EQ(path.Video, QString());

    const PictureEntry &kept = c.entries[2];  // no date anywhere: its own date stays
    EXPECT_EQ(kept.Datum, QStringLiteral("2018.01.02 03.04.05"));
    EXPECT_EQ(kept.Jahr, QStringLiteral("2018"));
    EXPECT_EQ(kept.GUID, QStringLiteral("  "));
    EXPECT_EQ(kept.Video, QStringLiteral("Eigen"));

    const PictureEntry &missing = c.entries[3];
    EXPECT_EQ(missing.Datum, QStringLiteral("2016.06.06 06.06.06"));
    EXPECT_EQ(missing.GUID, QStringLiteral("A-B"));
    EXPECT_EQ(missing.Video, QStringLiteral("FC"));

    EXPECT_EQ(fake.argsOf(QStringLiteral("exiftool")).count(QStringLiteral("-w!")), 3);  // not for the missing picture
    // GUIDs went to the first two entries only, since blanks and "A-B" both count as filled.
    // Labels went to the first and the last: the second has its host in capitals, and the third
    // already has "Eigen" in Video.
    EXPECT_EQ(r.countLine(), QStringLiteral("| GUID:  2 | Foto:  2 | | Datum:  3 |"));
    EXPECT_EQ(r.missingPictures, QStringList{QStringLiteral("fehlt.jpg")});
    const QStringList lines = r.message().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"Tabelle bearbeitet!", "     - GUID in leere Textfelder eintragen.",
                                            "     - Datum splitten in: Jahr, Monat, Tag, Uhrzeit.",
                                            "     - Foto-Weblinks ggf. in Textfeld 'Web' eintragen.",
                                            "        (Gilt für Links nach Flickr, Instagram und FC.)",
                                            "| GUID:  2 | Foto:  2 | | Datum:  3 |"}));
    EXPECT_TRUE(r.message().contains(QStringLiteral("Foto nicht gefunden")));

    // QList shares its data until one side is changed, so this copy keeps the state after the
    // first run while the second works on c.entries.
    const QList<PictureEntry> once = c.entries;
    r = TableRepair::TabelleFixen(c.entries, c.folder(), reader, {}, true, counterGuids());
    EXPECT_EQ(c.entries, once);
    // The comparison above can't show this alone: the new counter starts at GUID-1 again, so
    // refilling the first two entries in order would give the same texts. Only the count tells
    // that nothing was written.
    EXPECT_EQ(r.guids, 0);
    EXPECT_EQ(r.links, 0);
    // The arguments of both runs add up here, so a total still at 3 means that the second run
    // started no ExifTool.
    EXPECT_EQ(fake.argsOf(QStringLiteral("exiftool")).count(QStringLiteral("-w!")), 3);  // the text files serve
}

TEST(TableRepair, WithoutExifToolTheDatesStay)
{
    Collection c;
    // An outdated part, to show that the parts are split again from Datum even when Datum itself
    // doesn't change.
    c.entries[0].Uhrzeit = QStringLiteral("alt");
    LinuxProcessRunner runner;
    // An empty tool path means that no ExifTool was found. The repair reports this once in its
    // message and still works through the list.
    auto reader = [&](const QString &p) { return TableRepair::readExifDate(p, QString(), runner); };
    const TableRepair::Report r = TableRepair::TabelleFixen(c.entries, c.folder(), reader, {}, false, counterGuids());

    EXPECT_EQ(c.entries[0].Datum, QStringLiteral("2017.07.07 07.07.07"));  // not emptied, not replaced
    EXPECT_EQ(c.entries[0].Uhrzeit, QStringLiteral("07.07.07"));
    EXPECT_EQ(c.entries[1].Datum, QStringLiteral("2019.05.12 09.05.00"));  // had none: the path gives one
    EXPECT_EQ(c.entries[2].Datum, QStringLiteral("2018.01.02 03.04.05"));
    EXPECT_EQ(c.entries[3].Datum, QStringLiteral("2016.06.06 06.06.06"));
    EXPECT_TRUE(r.exiftoolMissing);
    EXPECT_EQ(r.dates, 4);
    EXPECT_TRUE(r.message().startsWith(QStringLiteral("Tabelle bearbeitet!\r\n")));
    EXPECT_TRUE(r.message().contains(QStringLiteral("ExifTool nicht gefunden"))) << r.message().toStdString();
}

TEST(TableRepair, AFailedRunLeavesNoTextFileAndAnEmptyOneIsNoCache)
{
    Collection c;
    const QString textFile = c.folder() + QStringLiteral("mitdatum.txt");
    // The empty file has the name readExifDate uses for its result: the picture's name with ".txt"
    // for its ending.
    TestSupport::writeBytes(textFile, "");  // left by a run that once failed
    TestSupport::FakeCommands fake;
    // A full disk: half a report, then the run fails.
    fake.add(QStringLiteral("broken"), 1,
             QStringLiteral("prev=; for a; do [ \"$prev\" = '-w!' ] && out=$a; prev=$a; last=$a; done\n"
                            "d=${last%/*}/; f=${last##*/}; f=${f%.*}\n"
                            "out=$(printf '%s' \"$out\" | sed -e \"s|%d|$d|\" -e \"s|%f|$f|\")\n"
                            "printf -- '---- ExifIFD ----\\r\\nErstell' > \"$out\""));
    fake.add(QStringLiteral("exiftool"), 0, FakeExifTool);
    LinuxProcessRunner runner;
    const QString picture = c.folder() + QStringLiteral("mitdatum.jpg");

    // The failing run has to come first. If its half report became the text file, the call further
    // down would take it for a finished result and find no date.
    const TableRepair::ExifDate failed = TableRepair::readExifDate(picture, fake.dir() + QStringLiteral("/broken"), runner);
    EXPECT_EQ(failed.problem, TableRepair::ExifDate::ExifToolFailed);
    EXPECT_EQ(TestSupport::readBytes(textFile), QByteArray());  // nothing half-written took its place
    // Hidden files are listed too, so a leftover work file is noticed even when its name starts
    // with a dot.
    EXPECT_EQ(QDir(c.folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")), QStringList());

    // The working tool must really be run here: taking the empty text file as an answer would give
    // no date instead of Found.
    const TableRepair::ExifDate found = TableRepair::readExifDate(picture, fake.dir() + QStringLiteral("/exiftool"), runner);
    EXPECT_EQ(found.status, TableRepair::ExifDate::Found);
    // The value is still in ExifTool's own form, with colons and zone. datumFromExif turns that
    // form into a Datum.
    EXPECT_EQ(found.value, QStringLiteral("2019:05:12 10:11:12+02:00"));
}

TEST(TableRepair, BacksUpTheListFileFirst)
{
    Collection c;
    TestSupport::writeBytes(c.folder() + PictureListFile::FileName, "0\r\nBildgruppe\r\n0\r\n");
    QList<PictureEntry> none;
    // With no entries there is no picture to read and no progress to report, so both callbacks can
    // be left empty.
    const TableRepair::Report r = TableRepair::TabelleFixen(none, c.folder(), {}, {}, true, counterGuids());
    EXPECT_EQ(TestSupport::readBytes(c.folder() + PictureListFile::BackupName), QByteArray("0\r\nBildgruppe\r\n0\r\n"));
    EXPECT_EQ(r.countLine(), QStringLiteral("| GUID:  0 | Foto:  0 | | Datum:  0 |"));
    EXPECT_EQ(r.message().count(QStringLiteral("\r\n")), 5);  // nothing failed: the six lines alone
}

// Unlike TabelleFixen, which leaves a GUID of blanks alone, this command replaces it. Such an
// entry therefore counts among those that received one, and only "X" counts as present: 1 and 2.
TEST(TableRepair, GuidCommandFillsEmptyAndBlankGuids)
{
    QList<PictureEntry> entries{named("a.jpg"), named("b.jpg"), named("c.jpg")};
    entries[1].GUID = QStringLiteral("  ");
    entries[2].GUID = QStringLiteral("X");
    const TableRepair::GuidReport r = TableRepair::mnuGUIDanalle(entries, counterGuids());
    EXPECT_EQ(entries[0].GUID, QStringLiteral("GUID-1"));
    EXPECT_EQ(entries[1].GUID, QStringLiteral("GUID-2"));
    EXPECT_EQ(entries[2].GUID, QStringLiteral("X"));
    EXPECT_EQ(r.message(), QStringLiteral(" 1 Wallpaper hatten eine GUID.\r\n 2 Wallpaper erhielten eine GUID."));
    QList<PictureEntry> empty;
    // Called without a GUID source, which is optional. An empty list still gives both lines, with
    // zeros.
    EXPECT_EQ(TableRepair::mnuGUIDanalle(empty).message(),
              QStringLiteral(" 0 Wallpaper hatten eine GUID.\r\n 0 Wallpaper erhielten eine GUID."));
}
