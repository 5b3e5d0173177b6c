/*
 * Checks where the program keeps its data and how files get there. A choice and a free path are
 * turned into a folder ending in the program title, the folder is made, and files are copied in
 * two steps: a plan is built first and then run, with failures returned as texts. The update list
 * is a text file of names that feeds the second kind of plan. The file tests work in temporary
 * folders, and one test points HOME elsewhere for its duration.
 */
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "raderuzado/core/modSpeicherpfad.h"
#include "TestSupport.h"

using namespace modSpeicherpfad;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {
// The folder name that is appended to a chosen path, and looked for in it.
const QString kTitle = QStringLiteral("Raderuzado");
}

// Folders named exactly like the title are taken out wherever they stand, and one is put at the
// end. "/Raderuzado/Bilder/" therefore becomes "/Bilder/Raderuzado/". If nothing else is left, as
// with "Raderuzado/", the result is empty.
TEST(Speicherpfad, FreeFolderNormalisation)
{
    struct Case { const char *text; const char *normalised; };
    const Case cases[] = {
        {"/daten", "/daten/Raderuzado/"},
        {"/daten/", "/daten/Raderuzado/"},
        {"/daten/Raderuzado/", "/daten/Raderuzado/"},
        {"/daten/Raderuzado", "/daten/Raderuzado/"},
        {"/daten/Raderuzado/Raderuzado/", "/daten/Raderuzado/"},
        {"/Raderuzado/Bilder/", "/Bilder/Raderuzado/"},
        {"/daten/raderuzado/", "/daten/raderuzado/Raderuzado/"},  // case counts
        {"/daten/MeinRaderuzado/", "/daten/MeinRaderuzado/Raderuzado/"},  // only whole folder names
        {"/mnt/nas share/Bilder", "/mnt/nas share/Bilder/Raderuzado/"},
        {"", ""},
        {"Raderuzado/", ""},
    };
    for (const Case &c : cases) {
        const QString once = normaliseUserFolder(QString::fromUtf8(c.text), kTitle);
        EXPECT_EQ(once, QString::fromUtf8(c.normalised)) << c.text;
        // A second run must change nothing, because a folder that was normalised and stored can
        // come through here again.
        EXPECT_EQ(normaliseUserFolder(once, kTitle), once) << c.text;
    }
}

// An empty result means that the choice gives no usable folder: a free folder that is empty or
// relative, or a special folder the system does not have. Callers have to test for it before
// building file names.
TEST(Speicherpfad, DataFolderOfEachChoice)
{
    const QString program = QStringLiteral("/home/u/.local/share/raderuzado-suite/");
    EXPECT_EQ(dataFolderFor(Programmordner, program, QString(), kTitle), program);
    EXPECT_EQ(dataFolderFor(FreierOrdner, program, QStringLiteral("/daten"), kTitle), QStringLiteral("/daten/Raderuzado/"));
    EXPECT_EQ(dataFolderFor(FreierOrdner, program, QString(), kTitle), QString());
    EXPECT_EQ(dataFolderFor(FreierOrdner, program, QStringLiteral("daten"), kTitle), QString());  // not absolute

    const QString docs = SpezialOrdnerPfad(CSIDL_PERSONAL);
    // Whether there is a documents folder depends on the account running the test, so the check is
    // made only if there is one.
    if (!docs.isEmpty()) {
        EXPECT_EQ(dataFolderFor(EigeneDateien, program, QString(), kTitle), docs + QStringLiteral("/Raderuzado/"));
    }
    const QString pub = SpezialOrdnerPfad(CSIDL_COMMON_DOCUMENTS);
    EXPECT_EQ(dataFolderFor(GemeinsameDateien, program, QString(), kTitle), pub.isEmpty() ? QString() : pub + QStringLiteral("/Raderuzado/"));

    // The stored free folder shows as it was stored, and so compares equal on OK.
    EXPECT_EQ(currentFolder(FreierOrdner, program, QStringLiteral("/daten/Raderuzado/"), kTitle), QStringLiteral("/daten/Raderuzado/"));
    // Choice 0 shows the program folder as well, while a number outside the known choices, such as
    // 7, gives an empty text.
    EXPECT_EQ(currentFolder(0, program, QString(), kTitle), program);
    EXPECT_EQ(currentFolder(7, program, QString(), kTitle), QString());
}

TEST(Speicherpfad, PublicShareOnlyWhenItExists)
{
    const QString home = qEnvironmentVariable("SUITE_TEST_HOME");
    ASSERT_FALSE(home.isEmpty());
    const QByteArray oldHome = qgetenv("HOME");
    // The line written below contains $HOME, so the result can equal the expected path only if
    // HOME is this folder. From here on the checks are EXPECT and not ASSERT, because ASSERT would
    // leave the test before the old value is put back.
    qputenv("HOME", home.toLocal8Bit());
    QDir(home).mkpath(QStringLiteral("config"));
    writeBytes(home + QStringLiteral("/config/user-dirs.dirs"), "XDG_PUBLICSHARE_DIR=\"$HOME/Oeffentlich\"\n");
    EXPECT_EQ(SpezialOrdnerPfad(CSIDL_COMMON_DOCUMENTS), QString());
    // Only now does the folder named in the file exist. The same entry gave an empty text before
    // and gives the path after.
    QDir(home).mkpath(QStringLiteral("Oeffentlich"));
    EXPECT_EQ(SpezialOrdnerPfad(CSIDL_COMMON_DOCUMENTS), home + QStringLiteral("/Oeffentlich"));
    // In the user-dirs file an entry that points to the home folder itself means that this folder
    // is not in use.
    writeBytes(home + QStringLiteral("/config/user-dirs.dirs"), "XDG_PUBLICSHARE_DIR=\"$HOME/\"\n");
    EXPECT_EQ(SpezialOrdnerPfad(CSIDL_COMMON_DOCUMENTS), QString());  // switched off
    QFile::remove(home + QStringLiteral("/config/user-dirs.dirs"));
    qputenv("HOME", oldHome);
}

// Both paths stand on lines of their own, the source first, and the line breaks are CR LF, which
// the comparison covers too.
TEST(Speicherpfad, CopyQuestionText)
{
    EXPECT_EQ(copyQuestion(QStringLiteral("/a/"), QStringLiteral("/b/Raderuzado/")),
              QStringLiteral("Soll der Programmordner überschreibend an den neuen Speicherort kopiert werden?\r\n\r\n"
                             "Quellpfad:\r\n/a/\r\n\r\nZielpfad:\r\n/b/Raderuzado/\r\n\r\nTipp: \r\n"
                             "Wählen Sie <Nein> wenn dort schon Programmdateien vorhanden sind. Einzelne Dateien kopieren Sie manuell."));
}

// The target lies inside the source, the awkward case: a copy that took in its own target would
// nest the folder in itself.
TEST(Speicherpfad, FolderCopyTakesEverythingButItsOwnTarget)
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/alt/");
    // An empty folder has no file to bring it along, so the copy has to create it on its own.
    QDir().mkpath(source + QStringLiteral("Sounds/leer"));
    writeBytes(source + QStringLiteral("Wallpaper.ini"), "liste");
    writeBytes(source + QStringLiteral(".versteckt"), "h");
    writeBytes(source + QStringLiteral("Sounds/Infozeichen.wav"), "wav");
    const QString target = source + QStringLiteral("neu/Raderuzado/");
    QDir().mkpath(target);
    writeBytes(target + QStringLiteral("Wallpaper.ini"), "wird ersetzt");

    const CopyPlan plan = folderCopyPlan(source, target);
    EXPECT_TRUE(plan.problems.isEmpty());
    // Wallpaper.ini, the hidden file and the sound file. The Wallpaper.ini already in the target
    // is not a fourth one, as the target is left out of the plan.
    EXPECT_EQ(plan.files.size(), 3);
    for (const CopyItem &item : plan.files)
        EXPECT_FALSE(item.source.startsWith(target)) << item.source.toStdString();

    // Starting at -1 shows that the progress function was called at all; its last call reports all
    // 3 files done.
    int lastDone = -1, lastCount = -1;
    const QStringList failures = runCopyPlan(plan, [&](int done, int count) { lastDone = done; lastCount = count; });
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    EXPECT_EQ(lastDone, 3);
    EXPECT_EQ(lastCount, 3);
    EXPECT_EQ(readBytes(target + QStringLiteral("Wallpaper.ini")), QByteArray("liste"));
    EXPECT_EQ(readBytes(target + QStringLiteral(".versteckt")), QByteArray("h"));
    EXPECT_EQ(readBytes(target + QStringLiteral("Sounds/Infozeichen.wav")), QByteArray("wav"));
    EXPECT_TRUE(QDir(target + QStringLiteral("Sounds/leer")).exists());
    EXPECT_FALSE(QDir(target + QStringLiteral("neu/Raderuzado")).exists());

    // A missing source is reported in the problems of the plan, so callers have to look there
    // before they run it.
    EXPECT_FALSE(folderCopyPlan(dir.path() + QStringLiteral("/fehlt/"), target).problems.isEmpty());
}

// Names are trimmed and blank lines skipped. An entry with an absolute path or one that climbs out
// of the folder goes to refused and not to the names. Whether a file exists is not tested at this
// point: "fehlt.ini" is accepted and fails only when copied.
TEST(Speicherpfad, UpdateListAndItsCopy)
{
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/programm/");
    const QString target = dir.path() + QStringLiteral("/daten/Raderuzado/");
    QDir().mkpath(program);
    QDir().mkpath(target);
    writeBytes(program + UpdateListName, "  TipOfDay.ini \r\n\r\nGeoDaten.ini\r\n../../etc/passwd\r\n/etc/passwd\r\nfehlt.ini\r\n");
    writeBytes(program + QStringLiteral("TipOfDay.ini"), "tipps");
    writeBytes(program + QStringLiteral("GeoDaten.ini"), "geo");
    writeBytes(target + QStringLiteral("GeoDaten.ini"), "alt");

    QStringList refused;
    const QStringList names = readUpdateList(program, &refused);
    EXPECT_EQ(names, (QStringList{QStringLiteral("TipOfDay.ini"), QStringLiteral("GeoDaten.ini"), QStringLiteral("fehlt.ini")}));
    EXPECT_EQ(refused, (QStringList{QStringLiteral("../../etc/passwd"), QStringLiteral("/etc/passwd")}));

    // One failed file does not stop the rest. The text of the failure begins with the source path,
    // and the older GeoDaten.ini in the target is overwritten.
    const QStringList failures = runCopyPlan(updateCopyPlan(program, target, names));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(program + QStringLiteral("fehlt.ini"))) << failures[0].toStdString();
    EXPECT_EQ(readBytes(target + QStringLiteral("TipOfDay.ini")), QByteArray("tipps"));
    EXPECT_EQ(readBytes(target + QStringLiteral("GeoDaten.ini")), QByteArray("geo"));

    QString problem;
    EXPECT_TRUE(readUpdateList(dir.path() + QStringLiteral("/leer/"), nullptr, &problem).isEmpty());
    EXPECT_TRUE(problem.isEmpty());  // no list: nothing to say
    // A target folder that is not there is not made: every file fails.
    EXPECT_EQ(runCopyPlan(updateCopyPlan(program, dir.path() + QStringLiteral("/nirgends/"), names)).size(), 3);
}

// Reading a pipe that has no writer would wait without end, so the list has to be recognised as no
// regular file before it is read. Here problem is filled, unlike with a list that is simply
// absent.
TEST(Speicherpfad, AnUpdateListThatIsNoRegularFileIsRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString program = dir.path() + u'/';
    ASSERT_EQ(::mkfifo(QFile::encodeName(program + UpdateListName).constData(), 0600), 0);
    QString problem;
    EXPECT_TRUE(readUpdateList(program, nullptr, &problem).isEmpty());  // must not block
    EXPECT_FALSE(problem.isEmpty());
}

// An empty return means success, also when the folder was there before; any other text is the
// reason to show. The missing folders above it are made too.
TEST(Speicherpfad, TheDataFolderIsMadeOrTheReasonGiven)
{
    QTemporaryDir dir;
    const QString nested = dir.path() + QStringLiteral("/a/b/Raderuzado/");
    EXPECT_TRUE(makeDataFolder(nested).isEmpty());
    EXPECT_TRUE(QFileInfo(nested).isDir());
    EXPECT_TRUE(makeDataFolder(nested).isEmpty());  // already there
    // A plain file stands where a folder is needed, once as the folder itself and once as its
    // parent. Both reasons must name the path that is in the way.
    const QString blocked = dir.path() + QStringLiteral("/datei");
    writeBytes(blocked, "x");
    EXPECT_TRUE(makeDataFolder(blocked + QStringLiteral("/")).contains(blocked));
    EXPECT_TRUE(makeDataFolder(blocked + QStringLiteral("/Raderuzado/")).contains(blocked));
}
