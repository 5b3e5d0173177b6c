/*
 * Checks how a picture's ExifTool report is obtained and shown: the loader reads the text file
 * beside the picture and runs the program only when that file is absent or empty. Most loader
 * tests put a temporary picture folder, a program folder and a scripted runner together, then
 * compare the returned status and rows with the recorded runs and the files on disk. The runner's
 * public fields are changed between calls to stage the next outcome, so the steps within a test
 * depend on their order. Some tests pass the rows on to the camera panel, and one works with an
 * installed exiftool or skips itself.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "raderuzado/core/CameraPanel.h"
#include "raderuzado/core/ExifTab.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "TestSupport.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;
using Status = ExifToolLoader::Result::Status;

namespace {

// A program folder with an "exiftool" the runner below never really starts.
struct ProgramFolder
{
    // The folder is deleted together with this object, so it has to stay in scope for as long as a
    // loader uses its path.
    QTemporaryDir dir;
    // Ends in a slash because file names are appended to it directly, here and in the
    // expectations.
    QString path() const { return dir.path() + u'/'; }
    ProgramFolder()
    {
        writeBytes(path() + QStringLiteral("exiftool"), "#!/bin/sh\nexit 0\n");
        // setPermissions replaces the whole set, so read and write have to be named again beside
        // the execute bit.
        QFile::setPermissions(path() + QStringLiteral("exiftool"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// Stands in for ExifTool: records each run and writes the text file the real one would.
class ScriptedRunner : public ProcessRunner
{
public:
    QList<QStringList> runs;
    // Parses to two rows, a group header and one tag. Null and empty mean different things here: a
    // null array writes no file at all, while "" writes a file of zero bytes.
    QByteArray text = "---- IFD0 ----\r\nMake                : Canon\r\n";
    // These two defaults describe a good run. A test changes one of them to stage a failure while
    // the text is still written.
    ProcessStatus status = ProcessStatus::Finished;
    int exitCode = 0;
    // Gets the picture path of the current run. It may call back into the loader or change the
    // fields above; left unset, it is skipped.
    std::function<void(const QString &picture)> during;  // runs while "ExifTool" runs

    ProcessResult run(const QString &, const QStringList &arguments, const ProcessOptions &) override
    {
        runs.append(arguments);
        // Relies on the picture being the last argument, which the arguments test below pins down.
        const QString picture = arguments.last();
        // Comes before the text is written, so that the hook can still replace or null the text of
        // this very run.
        if (during)
            during(picture);
        // The argument after -w! tells how the output file is named. Without -w! the index is -1
        // and nothing is written.
        const qsizetype w = arguments.indexOf(QStringLiteral("-w!"));
        // isNull and not isEmpty: an empty but non-null text has to reach the disk as an empty
        // report.
        if (!text.isNull() && w >= 0)
            writeBytes(ExifToolText::outputFile(arguments[w + 1], picture), text);
        ProcessResult r;
        r.status = status;
        r.exitCode = exitCode;
        return r;
    }
    bool startDetached(const QString &, const QStringList &, const QString &, qint64 *) override { return false; }
    ProcessResult waitForPid(qint64, int) override { return {}; }
};

// Counts the runs of the real runner.
class CountingRunner : public LinuxProcessRunner
{
public:
    int runs = 0;
    // Counts before handing over, so a run that fails is counted as well.
    ProcessResult run(const QString &program, const QStringList &arguments, const ProcessOptions &options) override
    {
        ++runs;
        return LinuxProcessRunner::run(program, arguments, options);
    }
};

// The content is no real image. That is enough where the runner is scripted, since the picture
// only has to exist.
QString picture(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    writeBytes(path, "jpeg");
    return path;
}

}  // namespace

TEST(ExifTab, ArgumentsAreAListWithAnAbsolutePicturePath)
{
    QTemporaryDir dir;
    // A leading dash is the hard case, because the bare name would look like an option.
    const QString dash = picture(dir, QStringLiteral("-Abend.jpeg"));
    const QStringList args = ExifTab::arguments(dash);
    // The order matters as well as the content: "txt" belongs to -w! and must follow it directly.
    // -lang de gives the German labels and -g1 the "---- IFD0 ----" headers that the parsing tests
    // expect.
    EXPECT_EQ(args.mid(0, 7), (QStringList{QStringLiteral("-lang"), QStringLiteral("de"), QStringLiteral("-a"),
                                          QStringLiteral("-u"), QStringLiteral("-g1"), QStringLiteral("-w!"),
                                          QStringLiteral("txt")}));
    ASSERT_EQ(args.size(), 8);
    EXPECT_TRUE(args.last().startsWith(u'/'));  // never taken for an option

    ProgramFolder prog;
    // A copy in the program folder wins over an installed one.
    EXPECT_EQ(ExifTab::findExifTool(prog.path()), prog.path() + QStringLiteral("exiftool"));
    // This folder holds only a picture, so the search falls back on the PATH. Without an installed
    // exiftool both sides are empty and still equal.
    EXPECT_EQ(ExifTab::findExifTool(dir.path() + u'/'), QStandardPaths::findExecutable(QStringLiteral("exiftool")));
}

TEST(ExifTab, KeyLabelsAndTagscope)
{
    EXPECT_EQ(ExifTab::ExifKeyLabels().size(), 55);
    // Labels arrive padded to a column width, so trailing blanks must not prevent a match. Case
    // does count, as "make" shows.
    EXPECT_TRUE(ExifTab::isKeyLabel(u"Make                "));
    EXPECT_TRUE(ExifTab::isKeyLabel(u"Gerätehersteller"));
    EXPECT_FALSE(ExifTab::isKeyLabel(u"make"));
    EXPECT_FALSE(ExifTab::isKeyLabel(u""));

    // No picture gives an empty list, not a list with one empty argument. A path with a blank
    // stays one element and needs no quoting.
    EXPECT_TRUE(ExifTab::tagscopeArguments(QString()).isEmpty());
    EXPECT_EQ(ExifTab::tagscopeArguments(QStringLiteral("/b/ein Bild.jpg")), QStringList{QStringLiteral("/b/ein Bild.jpg")});
    using L = ColumnLayout::List;
    // The list that supplies the picture and the one that gets the focus are separate: 6 takes the
    // picture from Verlauf but focuses ExifTool. 4 has no list to take a picture from, hence the
    // optional.
    EXPECT_EQ(ExifTab::tagscopeSource(6).pictureFrom, L::Verlauf);
    EXPECT_EQ(ExifTab::tagscopeSource(6).focus, L::ExifTool);
    EXPECT_FALSE(ExifTab::tagscopeSource(4).pictureFrom.has_value());
    EXPECT_EQ(ExifTab::tagscopeSource(5).pictureFrom, L::Monat);
}

TEST(ExifToolLoader, TextFileIsMadeOnceThenReused)
{
    QTemporaryDir dir;
    ProgramFolder prog;
    ScriptedRunner runner;
    ExifToolLoader loader(runner, prog.path());
    const QString pic = picture(dir, QStringLiteral("Abend.jpeg"));

    const ExifToolLoader::Result first = loader.ExifToolLaden(pic);
    EXPECT_EQ(first.status, Status::Loaded);
    EXPECT_TRUE(first.ranExifTool);
    EXPECT_EQ(first.textFile, dir.filePath(QStringLiteral("Abend.txt")));
    // Has to be an ASSERT, since the next lines index into the rows.
    ASSERT_EQ(first.rows.size(), 2);
    // The line is split at the colon and neither half is trimmed: the label keeps its padding and
    // the value its leading blank. Only the line end is dropped.
    EXPECT_EQ(first.rows[1], (ExifTab::TabRow{QStringLiteral("Make                "), QStringLiteral(" Canon"), true}));
    EXPECT_FALSE(first.rows[0].bold);  // a group header

    // Equal rows show that reading the kept file gives the same result as the load that made it.
    const ExifToolLoader::Result second = loader.ExifToolLaden(pic);
    EXPECT_FALSE(second.ranExifTool);
    EXPECT_EQ(second.rows, first.rows);
    EXPECT_EQ(runner.runs.size(), 1);

    // "Abend.jpg" shares the text file.
    EXPECT_FALSE(loader.ExifToolLaden(picture(dir, QStringLiteral("Abend.jpg"))).ranExifTool);
}

TEST(ExifToolLoader, MissingPictureRunsNothingAndKeepsTheTab)
{
    QTemporaryDir dir;
    ProgramFolder prog;
    ScriptedRunner runner;
    ExifToolLoader loader(runner, prog.path());
    const ExifToolLoader::Result r = loader.ExifToolLaden(dir.filePath(QStringLiteral("weg.jpg")));
    EXPECT_EQ(r.status, Status::PictureMissing);
    // Stops the test here if there is no message, because the lines below dereference it.
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(r.message->title, QStringLiteral("Zugriffsfehler"));
    EXPECT_EQ(r.message->prompt, QStringLiteral("Folgendes Foto bzw. Dateipfad nicht gefunden:\r\n\r\n")
                                     + dir.filePath(QStringLiteral("weg.jpg")));
    EXPECT_TRUE(runner.runs.isEmpty());
}

TEST(ExifToolLoader, FailedOrHungRunsLeaveAnEmptyTab)
{
    QTemporaryDir dir;
    ProgramFolder prog;
    ScriptedRunner runner;
    // The limit is in milliseconds; the message checked below turns 2000 into "2 Sekunden".
    ExifToolLoader loader(runner, prog.path(), 2000);

    runner.text = QByteArray();  // ExifTool wrote nothing
    const ExifToolLoader::Result nothing = loader.ExifToolLaden(picture(dir, QStringLiteral("a.jpg")));
    EXPECT_EQ(nothing.status, Status::NoTextFile);
    // A run that ended normally without writing anything is reported by its status alone, while a
    // timeout also carries a message.
    EXPECT_FALSE(nothing.message.has_value());

    runner.status = ProcessStatus::TimedOut;
    runner.text = "---- IFD0 ----\r\nMa";  // what it had written when it was ended
    const ExifToolLoader::Result hung = loader.ExifToolLaden(picture(dir, QStringLiteral("b.jpg")));
    EXPECT_EQ(hung.status, Status::NoTextFile);
    ASSERT_TRUE(hung.message.has_value());
    EXPECT_TRUE(hung.message->prompt.startsWith(QStringLiteral("ExifTool hat nach 2 Sekunden nicht geantwortet")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("b.txt"))));  // half a report is no cache
    // The busy mark has to be cleared on the failure path too, or every later load would be turned
    // away.
    EXPECT_FALSE(loader.busy());
}

// A run on a full disk leaves an empty report, and a failed run a partial one: neither
// may become the picture's cache.
TEST(ExifToolLoader, AFailedRunLeavesNoTextFileAndAnEmptyOneIsNoCache)
{
    QTemporaryDir dir;
    ProgramFolder prog;
    ScriptedRunner runner;
    ExifToolLoader loader(runner, prog.path());
    const QString pic = picture(dir, QStringLiteral("a.jpg"));
    const QString text = dir.filePath(QStringLiteral("a.txt"));
    // Hidden files are listed so that a leftover part file under a dotted name would show up too.
    // Sorting by name makes the lists comparable.
    const auto filesInDir = [&] { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); };

    // Not null, so the runner does write a file, with zero bytes. The loader must remove it again,
    // as the folder listing shows.
    runner.text = "";
    EXPECT_EQ(loader.ExifToolLaden(pic).status, Status::NoTextFile);
    EXPECT_EQ(filesInDir(), QStringList{"a.jpg"});

    runner.text = "---- IFD0 ----\r\nMake : Canon\r\n";
    // The report looks complete this time, so only the exit code can tell the loader to discard
    // it.
    runner.exitCode = 1;
    EXPECT_EQ(loader.ExifToolLaden(pic).status, Status::NoTextFile);
    EXPECT_EQ(filesInDir(), QStringList{"a.jpg"});

    // An empty text file from such a run is passed over and replaced by the next good run.
    writeBytes(text, "");
    runner.exitCode = 0;
    runner.runs.clear();
    const ExifToolLoader::Result r = loader.ExifToolLaden(pic);
    // Exactly one run proves that the empty file was not taken for a finished report.
    EXPECT_EQ(runner.runs.size(), 1);
    EXPECT_EQ(r.status, Status::Loaded);
    EXPECT_EQ(readBytes(text), QByteArray("---- IFD0 ----\r\nMake : Canon\r\n"));
    EXPECT_EQ(filesInDir(), (QStringList{"a.jpg", "a.txt"}));

    QFile::remove(text);
    writeBytes(text, "");
    runner.runs.clear();
    // The batch follows the same rule: a file of zero bytes counts as absent beforehand, so
    // filling it counts as created.
    EXPECT_EQ(loader.createTextFiles({pic}).created, 1);
    EXPECT_EQ(runner.runs.size(), 1);

    // Something other than a file at the text file's place is left alone.
    QFile::remove(text);
    // A folder now occupies the name. Both the single load and the batch have to notice this
    // before starting ExifTool, so the run count stays at zero.
    QDir(dir.path()).mkdir(QStringLiteral("a.txt"));
    runner.runs.clear();
    EXPECT_EQ(loader.ExifToolLaden(pic).status, Status::NoTextFile);
    EXPECT_EQ(loader.createTextFiles({pic}).runs, 0);
    EXPECT_TRUE(runner.runs.isEmpty());
    EXPECT_TRUE(QFileInfo(text).isDir());
}

TEST(ExifToolLoader, APictureNameThatLeavesTheFolderIsRefused)
{
    QTemporaryDir dir;
    ProgramFolder prog;
    ScriptedRunner runner;
    ExifToolLoader loader(runner, prog.path());
    // The subfolder must really exist. Otherwise "Bilder/../outside.jpg" would not resolve and the
    // load would fail for the wrong reason.
    QDir(dir.path()).mkdir(QStringLiteral("Bilder"));
    // This picture exists, so PictureMissing below can only come from the path climbing out of its
    // folder.
    picture(dir, QStringLiteral("outside.jpg"));
    for (const QString &entry : {QStringLiteral("../outside.jpg"), QStringLiteral("./../outside.jpg")}) {
        const QString path = dir.filePath(QStringLiteral("Bilder/")) + entry;
        EXPECT_EQ(loader.ExifToolLaden(path).status, Status::PictureMissing);
        // The batch takes its paths by a separate call and has to refuse them as well.
        EXPECT_EQ(loader.createTextFiles({path}).runs, 0);
    }
    EXPECT_TRUE(runner.runs.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("outside.txt"))));
}

TEST(ExifToolLoader, ALoadAskedForWhileOneRunsIsNotNested)
{
    QTemporaryDir dir;
    ProgramFolder prog;
    ScriptedRunner runner;
    ExifToolLoader loader(runner, prog.path());
    const QString first = picture(dir, QStringLiteral("eins.jpg"));
    const QString second = picture(dir, QStringLiteral("zwei.jpg"));

    ExifToolLoader::Result inner;
    bool clicked = false;
    runner.during = [&](const QString &) {
        // Without this guard a loader that did nest would start a run, call this hook and load
        // again without end.
        if (clicked)
            return;
        clicked = true;
        inner = loader.ExifToolLaden(second);  // a click while ExifTool runs
    };
    const ExifToolLoader::Result outer = loader.ExifToolLaden(first);
    EXPECT_EQ(inner.status, Status::Busy);
    // The inner call returned Busy at once and started nothing. Its path comes back through the
    // outer result, so the caller can load it next.
    EXPECT_EQ(runner.runs.size(), 1);
    EXPECT_EQ(outer.status, Status::Loaded);
    EXPECT_EQ(outer.supersededBy, second);
    // Nothing is left waiting, because supersededBy has already handed the path out.
    EXPECT_TRUE(loader.takePending().isEmpty());
}

TEST(ExifToolLoader, ATextFileThatIsNotUtf8IsRepaired)
{
    QTemporaryDir dir;
    ProgramFolder prog;
    ScriptedRunner runner;
    ExifToolLoader loader(runner, prog.path());
    const QString pic = picture(dir, QStringLiteral("Alt.jpg"));
    // UTF-8 labels, but one Windows-1252 byte (E4) makes the whole file Windows-1252.
    writeBytes(dir.filePath(QStringLiteral("Alt.txt")),
               "---- IFD0 ----\r\nGer\xC3\xA4tehersteller     : Canon\r\nFl\xE4" "che : 2\xC2\xC2\xB2\r\n"
               "Titel : a &lt; b: c\r\n");
    // Once the file counts as Windows-1252, its UTF-8 pairs decode to two characters each and must
    // be joined again. The literal is split after \xE4 because the "c" that follows is a hex digit
    // and would be drawn into the escape.
    const ExifToolLoader::Result r = loader.ExifToolLaden(pic);
    ASSERT_EQ(r.rows.size(), 4);
    // The bytes C3 A4 first read as two characters and are turned back into "ä", while the lone E4
    // in the next row is "ä" already.
    EXPECT_EQ(r.rows[1].label, QStringLiteral("Gerätehersteller     "));
    // Bold depends on the key labels, so the repair has to happen before the label is looked up.
    EXPECT_TRUE(r.rows[1].bold);
    EXPECT_EQ(r.rows[2].label, QStringLiteral("Fläche "));
    // A stray C2 stood before the pair C2 B2: "2 C2 C2 B2" ends as "2²" with nothing left over.
    EXPECT_EQ(r.rows[2].value, QStringLiteral(" 2²"));
    EXPECT_EQ(r.rows[3].value, QStringLiteral(" a < b: c"));  // later colons stay in the value
    EXPECT_TRUE(runner.runs.isEmpty());

    CameraPanel::ExifTargets t;
    CameraPanel::ExiftoolDatenabgleich(ExifTab::textRows(r.rows), t);
    // The padding and leading blank that the rows keep are gone by the time the value reaches the
    // panel.
    EXPECT_EQ(t.lblExif[CameraPanel::Kamera], QStringLiteral("Canon"));
}

TEST(ExifToolLoader, BatchCountsOnlyTextFilesThatAppeared)
{
    QTemporaryDir dir;
    ProgramFolder prog;
    ScriptedRunner runner;
    ExifToolLoader loader(runner, prog.path());
    const QString has = picture(dir, QStringLiteral("hat.jpg"));
    // One byte is enough: any text file that is not empty counts as present, whatever it says.
    writeBytes(dir.filePath(QStringLiteral("hat.txt")), "x");
    const QString a = picture(dir, QStringLiteral("a.jpg"));
    const QString b = picture(dir, QStringLiteral("b.jpg"));
    const QString gone = dir.filePath(QStringLiteral("weg.jpg"));

    // The text stays null after this, so "a.jpg" has to come before "b.jpg" in the batch.
    runner.during = [&](const QString &p) {
        if (p.endsWith(QStringLiteral("b.jpg")))
            runner.text = QByteArray();  // this run writes nothing
    };
    QList<std::pair<int, int>> progress;
    const ExifToolLoader::Batch batch = loader.createTextFiles({has, a, b, gone}, [&](int done, int total) {
        progress.append({done, total});
        return true;
    });
    // Of four pictures, "hat" already has its text and "weg" does not exist, so only a and b are
    // run. Of these only a yields a file, which makes 2 runs but 1 created.
    EXPECT_EQ(batch.runs, 2);
    EXPECT_EQ(batch.created, 1);
    EXPECT_FALSE(batch.cancelled);
    // Four pictures give five calls: one before each picture and a last one at the end.
    EXPECT_EQ(progress.size(), 5);
    EXPECT_EQ(ExifTab::fotoTxtReport(batch.created).prompt, QStringLiteral("Fertig!\r\n\r\n 1 Textdateien erstellt."));

    // Cancelled before the second picture: nothing more runs.
    QFile::remove(dir.filePath(QStringLiteral("a.txt")));
    runner.runs.clear();
    // The call with 0 lets the first picture run and the call with 1 stops the batch. The text is
    // still null from above, so that run writes nothing but is counted all the same.
    const ExifToolLoader::Batch cancelled = loader.createTextFiles({a, b}, [](int done, int) { return done < 1; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(runner.runs.size(), 1);

    // Only a clear "Ja" agrees; an empty answer counts as a refusal.
    for (const char *answer : {"", "Nein"})
        EXPECT_FALSE(ExifTab::fotoTxtAgreed(QString::fromUtf8(answer)));
    EXPECT_TRUE(ExifTab::fotoTxtAgreed(QStringLiteral("Ja")));
}

TEST(ExifToolLoader, RealExifToolFillsTheTabAndThePanel)
{
    const QString exiftool = QStandardPaths::findExecutable(QStringLiteral("exiftool"));
    if (exiftool.isEmpty())
        GTEST_SKIP() << "exiftool is not installed (libimage-exiftool-perl)";
    QTemporaryDir dir;
    const QString pic = dir.filePath(QStringLiteral("Abend.jpeg"));
    // A real JPEG is needed here, because ExifTool has to write tags into it.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(pic, "JPG"));
    QProcess tag;
    // -overwrite_original keeps ExifTool from leaving a backup copy of the picture in the folder.
    tag.start(exiftool, {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-Make=Canon"),
                         QStringLiteral("-Model=Canon EOS R6"), QStringLiteral("-FNumber=8"),
                         QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-ISO=200"),
                         QStringLiteral("-FocalLength=35"), QStringLiteral("-Software=Prüfstand 1"), pic});
    // If tagging failed, the later checks would blame the loader, so the test stops here.
    ASSERT_TRUE(tag.waitForFinished(30000));
    ASSERT_EQ(tag.exitCode(), 0) << tag.readAllStandardError().toStdString();

    CountingRunner runner;
    // This program folder does not exist, which sends the loader to the installed exiftool.
    ExifToolLoader loader(runner, dir.path() + QStringLiteral("/ohne/"));
    const ExifToolLoader::Result first = loader.ExifToolLaden(pic);
    ASSERT_EQ(first.status, Status::Loaded);
    EXPECT_EQ(runner.runs, 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Abend.txt"))));

    // Stays false if the label is missing altogether, so the check covers both its presence and
    // its weight. Labels are padded and must be trimmed before comparing.
    bool boldMake = false;
    for (const ExifTab::TabRow &row : first.rows)
        if (ExifToolText::trimBlanks(row.label) == u"Gerätehersteller")
            boldMake = row.bold;
    EXPECT_TRUE(boldMake);

    CameraPanel::ExifTargets t;
    CameraPanel::ExiftoolDatenabgleich(ExifTab::textRows(first.rows), t);
    EXPECT_EQ(t.lblExif[CameraPanel::Kamera], QStringLiteral("Canon"));
    // The panel shows ExifTool's formatted values, not the ones written above: 8 became "f/8.0"
    // and 35 became "35.0 mm".
    EXPECT_EQ(t.lblExif[CameraPanel::Blende], QStringLiteral("f/8.0"));
    EXPECT_EQ(t.lblExif[CameraPanel::Verschlusszeit], QStringLiteral("1/250 s"));
    EXPECT_EQ(t.lblExif[CameraPanel::ISO], QStringLiteral("200"));
    EXPECT_EQ(t.lblExif[CameraPanel::Brennweite], QStringLiteral("35.0 mm"));
    EXPECT_EQ(t.software, QStringLiteral("Prüfstand 1"));

    const ExifToolLoader::Result second = loader.ExifToolLaden(pic);
    EXPECT_EQ(runner.runs, 1);  // the text file is reused
    EXPECT_EQ(second.rows, first.rows);
}

// Maker notes repeat many labels with values of their own; the standard groups win.
TEST(ExiftoolDatenabgleich, MakerNotesOnlyFillWhatTheStandardGroupsLack)
{
    const QList<ExifToolText::Row> rows =
        ExifToolText::read(TestSupport::fixture(QStringLiteral("tagscope/Nikon_D750_en.txt"))).rows;
    // An unreadable fixture would give no rows; stopping here keeps that apart from a wrong
    // mapping.
    ASSERT_FALSE(rows.isEmpty());
    CameraPanel::ExifTargets t;
    CameraPanel::ExiftoolDatenabgleich(rows, t);
    using namespace CameraPanel;
    EXPECT_EQ(t.lblExif[Kamera], QStringLiteral("NIKON CORPORATION"));
    EXPECT_EQ(t.lblExif[Objektiv], QStringLiteral("AF-S Nikkor 50mm f/1.8G"));
    EXPECT_EQ(t.lblExif[BelichtProg], QStringLiteral("Manual"));
    EXPECT_EQ(t.lblExif[Brennweite], QStringLiteral("50.0 mm"));
    EXPECT_EQ(t.lblExif[Verschlusszeit], QStringLiteral("1/125 s"));
    EXPECT_EQ(t.lblExif[Blende], QStringLiteral("f/0.64"));
    EXPECT_EQ(t.lblExif[ISO], QStringLiteral("100"));
    EXPECT_EQ(t.lblExif[Hyperfokal], QStringLiteral("13,72 m"));
    EXPECT_EQ(t.lblExif[Weissabgleich], QStringLiteral("Manual"));
    EXPECT_EQ(t.software, QStringLiteral("Ver.1.10"));
    EXPECT_EQ(t.fotoErstellDatum, QStringLiteral("2021:07:14 18:30:05"));

    // German labels the same way; a value only the maker notes have is taken from them.
    const QList<ExifToolText::Row> german = ExifToolText::parse(QStringLiteral(
        "---- ExifIFD ----\r\nISO-Empfindlichkeit : 100\r\nWeißabgleich : Automatisch\r\n"
        "---- Nikon ----\r\nISO-Empfindlichkeit : 0\r\nWeißabgleich : Auto1\r\nObjektiv-ID : Nikkor\r\n"));
    CameraPanel::ExifTargets g;
    CameraPanel::ExiftoolDatenabgleich(german, g);
    // The Nikon group comes later and says 0, but the 100 from ExifIFD is kept. Likewise
    // "Automatisch" wins over "Auto1" and is shortened to "Auto.", while the lens stands only in
    // the Nikon group and is taken from there.
    EXPECT_EQ(g.lblExif[ISO], QStringLiteral("100"));
    EXPECT_EQ(g.lblExif[Weissabgleich], QStringLiteral("Auto."));
    EXPECT_EQ(g.lblExif[Objektiv], QStringLiteral("Nikkor"));
}
