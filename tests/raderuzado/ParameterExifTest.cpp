// The editor's ExifTool import: the rows, the boxes they fill, which text file holds a
// picture's report, and that a run never replaces a text file of the user's own.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/core/ParameterExif.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"

using ParameterExif::Box;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// A report as ExifTool writes it (UTF-8), with what the editor has to cope with.
const QByteArray kReport = "---- ExifTool ----\r\n"
                           "ExifTool-Version                : 12.57\r\n"
                           "---- IFD0 ----\r\n"
                           "Gerätehersteller                : Can\\on\r\n"
                           "Kameramodell                    : EOS R6\r\n"
                           "---- ExifIFD ----\r\n"
                           "Belichtungsdauer                : 1/250\r\n"
                           "Belichtungskorrektur            : +1/3\r\n"
                           "Erstellungsdatum/-uhrzeit       : 2021:06:01 10:11:12\r\n"
                           "---- IPTC ----\r\n"
                           "Erstellungsdatum/-uhrzeit       : 2021:06:02 08:00:00\r\n"
                           "---- GPS ----\r\n"
                           "Geografische Breite             : 12 deg 34' 56.00\" N\r\n"
                           "Geografische Länge              : 65 deg 4' 3.50\" E\r\n"
                           "GPS Höhe                        : 182.3 m Above Sea Level\r\n"
                           "ISO                             : \r\n";

// Takes report bytes the way a file's content goes, decoding, parsing, then rows, so the tests
// need no file on disk.
QList<ParameterExif::Row> reportRows(const QByteArray &bytes)
{
    return ParameterExif::rows(ExifToolText::parse(ExifToolText::decode(bytes)));
}

// Stands in for ExifTool: writes `text` where the arguments say.
class WritingRunner : public FakeProcessRunner
{
public:
    QByteArray text = kReport;
    // Counts the runs, which is how a test tells a report that was made anew from one that was
    // only read.
    int runs = 0;
    ProcessResult run(const QString &, const QStringList &arguments, const ProcessOptions &) override
    {
        ++runs;
        // The argument after "-w!" is the output pattern and the last argument is the picture;
        // together they give the target file. Without "-w!" nothing is written, but the run still
        // counts and reports success.
        const qsizetype w = arguments.indexOf(QStringLiteral("-w!"));
        if (w >= 0)
            writeBytes(ExifToolText::outputFile(arguments[w + 1], arguments.last()), text);
        return ProcessResult{ProcessStatus::Finished, 0, {}, {}, {}};
    }
};

// A picture folder and a separate cache folder, both removed with the object. The picture folder
// also holds an executable named exiftool, because it is the folder the tests give the loader.
struct Folder
{
    QTemporaryDir dir;
    QTemporaryDir cache;
    // With a closing slash, as reportFile is given the cache folder throughout these tests.
    QString cachePath() const { return cache.path() + u'/'; }
    QString picture(const QString &name)
    {
        // The content does not matter, since nothing in these tests decodes the picture.
        writeBytes(dir.filePath(name), "jpeg");
        return dir.filePath(name);
    }
    Folder() { writeBytes(dir.filePath(QStringLiteral("exiftool")), "#!/bin/sh\n"); QFile::setPermissions(dir.filePath(QStringLiteral("exiftool")), QFileDevice::ReadOwner | QFileDevice::ExeOwner); }
};

}  // namespace

TEST(EditorExifImport, RowsRepeatTheLabelOfGroupLinesAndMarkKeyLabels)
{
    // A group line has no label of its own and takes over that of the row before it; the first has
    // none to take. A line without a colon becomes a value. Blanks around label and value are
    // kept.
    const QList<ParameterExif::Row> rows = reportRows("---- IFD0 ----\nMake    : X\n---- GPS ----\nlose text\n");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].label, QString());
    EXPECT_EQ(rows[0].value, QStringLiteral("---- IFD0 ----"));
    EXPECT_EQ(rows[1].label, QStringLiteral("Make    "));
    EXPECT_EQ(rows[1].value, QStringLiteral(" X"));
    EXPECT_TRUE(rows[1].bold);
    EXPECT_EQ(rows[2].label, QStringLiteral("Make    "));
    EXPECT_EQ(rows[3].value, QStringLiteral("lose text"));
    // The repeated label is a key label, yet the row is not bold: a group line is never marked by
    // the label it borrowed.
    EXPECT_FALSE(rows[2].bold);
    EXPECT_EQ(ParameterExif::keyLabels().size(), 60);
    // Blanks around a label are ignored, but case counts.
    EXPECT_TRUE(ParameterExif::isKeyLabel(u"  GPS Höhe "));
    EXPECT_FALSE(ParameterExif::isKeyLabel(u"gps höhe"));
}

TEST(EditorExifImport, EmptyBoxesFillDateAndAltitudeAlwaysTakeTheFile)
{
    ParameterExif::BoxTexts boxes;
    ParameterExif::at(boxes, Box::Kamera) = QStringLiteral(" ");  // holds a blank: left alone
    ParameterExif::at(boxes, Box::Datum) = QStringLiteral("2018:09:05 16:41:19");
    ParameterExif::at(boxes, Box::Hoch) = QStringLiteral("10 m");
    // Fills the boxes in place. A box that already holds text, even a single blank, keeps it; date
    // and altitude are overwritten regardless.
    ParameterExif::Datenabgleich(reportRows(kReport), boxes);
    // The report has a backslash inside the maker's name, and it is removed on the way into the
    // box.
    EXPECT_EQ(ParameterExif::at(boxes, Box::Hersteller), QStringLiteral("Canon"));
    EXPECT_EQ(ParameterExif::at(boxes, Box::Kamera), QStringLiteral(" "));
    EXPECT_EQ(ParameterExif::at(boxes, Box::Verschlusszeit), QStringLiteral("1/250 s"));
    EXPECT_EQ(ParameterExif::at(boxes, Box::Belichtung), QStringLiteral("+1/3 EV"));
    // The second date row wins; the IPTC group line after a date row never reaches the box.
    EXPECT_EQ(ParameterExif::at(boxes, Box::Datum), QStringLiteral("2021:06:02 08:00:00"));
    // The digits of minutes and seconds are set one after the other behind the point: 34 and 56.00
    // give 345600. The text is therefore not a decimal fraction of a degree.
    EXPECT_EQ(ParameterExif::at(boxes, Box::GeoBreit), QStringLiteral("12.345600N"));
    EXPECT_EQ(ParameterExif::at(boxes, Box::GeoLang), QStringLiteral("65.4350E"));
    EXPECT_EQ(ParameterExif::at(boxes, Box::Hoch), QStringLiteral("182.3 m"));
    EXPECT_EQ(ParameterExif::at(boxes, Box::ISO), QString());  // an empty value fills nothing

    // Only an altitude in metres is taken over. One in feet empties the box, although it held
    // 182.3 m from the report before.
    ParameterExif::Datenabgleich(reportRows("GPS Altitude : 182 ft\n"), boxes);
    EXPECT_EQ(ParameterExif::at(boxes, Box::Hoch), QString());
    EXPECT_EQ(ParameterExif::altitudeText(QStringLiteral("182.3 m Above Sea Level")), QStringLiteral("182.3 m"));
}

TEST(EditorExifImport, TwoPicturesOfOneNameKeepTheirReportsApart)
{
    Folder f;
    const QString jpg = f.picture(QStringLiteral("a.jpg"));
    const QString png = f.picture(QStringLiteral("a.png"));
    const QString only = f.picture(QStringLiteral("b.jpg"));
    // Both pictures have to exist before the question is asked, because the answer depends on what
    // else lies in the folder. a.jpg keeps the plain a.txt, while a.png goes to the cache under
    // its full name. b.jpg has no namesake and stays beside its picture.
    EXPECT_EQ(ParameterExif::reportFile(jpg, f.cachePath()), f.dir.filePath(QStringLiteral("a.txt")));
    const QString second = ParameterExif::reportFile(png, f.cachePath());
    EXPECT_TRUE(second.startsWith(f.cachePath())) << second.toStdString();
    EXPECT_TRUE(second.endsWith(QStringLiteral("/a.png.txt")));
    EXPECT_EQ(ParameterExif::reportFile(only, f.cachePath()), f.dir.filePath(QStringLiteral("b.txt")));

    WritingRunner runner;
    ExifToolLoader loader(runner, f.dir.path() + u'/');
    // The runner's text is changed before each load, so each file's content shows which picture it
    // was made for.
    runner.text = "---- ExifTool ----\r\nGerätehersteller : JPEG\r\n";
    loader.ExifToolLaden(jpg, ParameterExif::reportFile(jpg, f.cachePath()), false);
    runner.text = "---- ExifTool ----\r\nGerätehersteller : PNG\r\n";
    const ExifToolLoader::Result r = loader.ExifToolLaden(png, second, false);
    EXPECT_EQ(runner.runs, 2);
    EXPECT_EQ(readBytes(f.dir.filePath(QStringLiteral("a.txt"))), QByteArray("---- ExifTool ----\r\nGerätehersteller : JPEG\r\n"));
    EXPECT_EQ(readBytes(second), runner.text);
    EXPECT_EQ(r.status, ExifToolLoader::Result::Status::Loaded);
    // No part file is left behind in either folder.
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part")).size(), 0);
}

TEST(EditorExifImport, ARefreshReplacesOnlyAnExifToolReport)
{
    Folder f;
    const QString pic = f.picture(QStringLiteral("a.jpg"));
    const QString text = f.dir.filePath(QStringLiteral("a.txt"));
    WritingRunner runner;
    ExifToolLoader loader(runner, f.dir.path() + u'/');

    const QByteArray own = "Meine Notizen zum Bild\r\nOrt: Kassel\r\n";
    writeBytes(text, own);
    // The last argument asks for a refresh. The existing file is examined before anything is
    // started, so for the user's own notes the runner is not called at all.
    loader.ExifToolLaden(pic, text, true);
    EXPECT_EQ(runner.runs, 0);
    EXPECT_EQ(readBytes(text), own);

    // A report of another tool's making ("---- IFD0 ----" first) is no ExifTool report either.
    writeBytes(text, "---- IFD0 ----\r\nMake : X\r\n");
    loader.ExifToolLaden(pic, text, true);
    EXPECT_EQ(readBytes(text), QByteArray("---- IFD0 ----\r\nMake : X\r\n"));

    // The first line marks this as an ExifTool report, and only that allows it to be replaced.
    writeBytes(text, "---- ExifTool ----\r\nGerätehersteller : alt\r\n");
    loader.ExifToolLaden(pic, text, true);
    EXPECT_EQ(runner.runs, 1);
    EXPECT_EQ(readBytes(text), kReport);
    // Without the refresh an existing report is read, not made again.
    loader.ExifToolLaden(pic, text, false);
    EXPECT_EQ(runner.runs, 1);
}

TEST(EditorExifImport, RealExifToolFillsTheEmptyBoxes)
{
    // Uses the installed program and skips where there is none, so the suite also passes on
    // machines without it.
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty())
        GTEST_SKIP() << "exiftool is not installed (libimage-exiftool-perl)";
    QTemporaryDir dir;
    QTemporaryDir cache;
    // The umlaut takes a name beyond ASCII through the arguments, the output file and the reading
    // back.
    const QString jpg = dir.filePath(QStringLiteral("Brücke.jpg"));
    const QString png = dir.filePath(QStringLiteral("Brücke.png"));
    // The tool has to write tags into these files, so unlike the tests above this one needs real
    // images.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(jpg, "JPG"));
    ASSERT_TRUE(image.save(png, "PNG"));
    QProcess tag;
    // The arguments go over as a list without a shell, so the backslash in the maker arrives
    // unchanged. Without "-overwrite_original" the tool would leave a backup copy in the folder.
    // Only the JPEG is tagged.
    tag.start(exiftool, {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Can\\on"),
                         QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-GPSLatitude=12.5822"),
                         QStringLiteral("-GPSLatitudeRef=N"), QStringLiteral("-GPSLongitude=65.0676"),
                         QStringLiteral("-GPSLongitudeRef=E"), QStringLiteral("-GPSAltitude=182.3"),
                         QStringLiteral("-DateTimeOriginal=2021:06:01 10:11:12"), jpg});
    // False when the program did not start or took longer than 30 seconds; the exit code means
    // something only after this.
    ASSERT_TRUE(tag.waitForFinished(30000));
    ASSERT_EQ(tag.exitCode(), 0) << tag.readAllStandardError().toStdString();

    LinuxProcessRunner runner;
    // This folder does not exist, so the loader cannot find a copy of the program there and has to
    // use the installed one.
    ExifToolLoader loader(runner, dir.path() + QStringLiteral("/ohne/"));
    const QString jpgReport = ParameterExif::reportFile(jpg, cache.path() + u'/');
    const QString pngReport = ParameterExif::reportFile(png, cache.path() + u'/');
    ASSERT_EQ(loader.ExifToolLaden(jpg, jpgReport, false).status, ExifToolLoader::Result::Status::Loaded);
    ASSERT_EQ(loader.ExifToolLaden(png, pngReport, false).status, ExifToolLoader::Result::Status::Loaded);
    EXPECT_TRUE(ExifToolText::isExifToolReport(jpgReport));
    EXPECT_EQ(jpgReport, dir.filePath(QStringLiteral("Brücke.txt")));
    EXPECT_NE(pngReport, jpgReport);

    ParameterExif::BoxTexts boxes;
    ParameterExif::Datenabgleich(ParameterExif::rows(ExifToolText::read(jpgReport).rows), boxes);
    EXPECT_EQ(ParameterExif::at(boxes, Box::Hersteller), QStringLiteral("Canon"));
    EXPECT_EQ(ParameterExif::at(boxes, Box::Verschlusszeit), QStringLiteral("1/250 s"));
    EXPECT_EQ(ParameterExif::at(boxes, Box::Datum), QStringLiteral("2021:06:01 10:11:12"));
    // 12.5822 degrees are 12 deg 34' 55.92", so the box starts with 12.34. The digits of the
    // seconds are left open because they depend on how the tool rounds.
    EXPECT_TRUE(ParameterExif::at(boxes, Box::GeoBreit).startsWith(QStringLiteral("12.34"))) << ParameterExif::at(boxes, Box::GeoBreit).toStdString();
    EXPECT_TRUE(ParameterExif::at(boxes, Box::GeoLang).startsWith(QStringLiteral("65.4"))) << ParameterExif::at(boxes, Box::GeoLang).toStdString();
    EXPECT_EQ(ParameterExif::at(boxes, Box::Hoch), QStringLiteral("182.3 m"));

    // The PNG has no date and no position: none of the JPEG's lands in its boxes.
    ParameterExif::BoxTexts pngBoxes;
    ParameterExif::Datenabgleich(ParameterExif::rows(ExifToolText::read(pngReport).rows), pngBoxes);
    EXPECT_EQ(ParameterExif::at(pngBoxes, Box::Datum), QString());
    EXPECT_EQ(ParameterExif::at(pngBoxes, Box::GeoBreit), QString());
}
