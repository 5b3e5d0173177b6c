/*
 * Ties a file extension to the program and reads the result back from disk. Input is checked
 * first; then a launcher, an entry in mimeapps.list and, for a type the system does not know, a
 * MIME package are written under the XDG folders. The tests that write build a Homes before the
 * call, because the two XDG variables have to point into the temporary folder by then. The process
 * runner is either a fake that records its calls or a null pointer.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "glassfold/core/FileAssociation.h"
#include "platform/DesktopEntry.h"
#include "platform/ProcessRunner.h"
#include "ScopedEnv.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"

namespace FA = FileAssociation;

namespace {

// Private data and config folders for one test.
struct Homes
{
    // The order of these members matters: they are built from top to bottom, each path from the
    // folder and each variable from its path. They are destroyed in reverse, so the folder goes
    // last.
    QTemporaryDir dir;
    // Only the path is composed here; neither subfolder is created. A test can therefore tell from
    // a missing data folder that nothing was written.
    QString data = dir.path() + QStringLiteral("/data");
    QString config = dir.path() + QStringLiteral("/config");
    ScopedEnv dataEnv{"XDG_DATA_HOME", QFile::encodeName(data)};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", QFile::encodeName(config)};
    QString desktopFile() const { return data + QStringLiteral("/applications/glassfold.desktop"); }
    QString mimeApps() const { return config + QStringLiteral("/mimeapps.list"); }
};

// A file that is missing or cannot be opened gives an empty array, just like an empty file. Tests
// that expect content then fail on their comparison.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The blank in the folder name tests the quoting: the Exec line must split into two parts, this
// path and %f, and not into three.
const QString kProgram = QStringLiteral("/opt/glass fold/glassfold");

}  // namespace

// Each row breaks a rule, and two break more than one, which fixes the order: empty extension,
// leading dot, description. "bmp" without a description is told about the dot, not about the
// description. Three blanks do not count as empty; they fail for the missing dot.
TEST(FileAssociationTest, ChecksComeInTheirOrderWithTheirTexts)
{
    struct Case
    {
        QString extension, description, text, title;
        int style;
        unsigned back;
        // True only in the row where the extension passes and the description is missing.
        bool focusDescription;
    };
    const QList<Case> cases{
        {"", "", "Textfeld >Extension< muss den Namen einer Dateiendung enthalten z.B. *.txt", "Fehlende Eingabe", 1,
         0xF4EAE3, false},
        {"bmp", "", "Die Extension muss mit einem Punkt . beginnen!", "Eingabefehler", 3, 0xC0E0FF, false},
        {"   ", "x", "Die Extension muss mit einem Punkt . beginnen!", "Eingabefehler", 3, 0xC0E0FF, false},
        {".jpg", "", "Geben Sie bitte eine Dokumentbeschreibung ein, für die Dateien, die mit dieser Extension "
                     "geöffnet werden sollen.",
         "Fehlende Eingabe", 1, 0xF4EAE3, true},
    };
    for (const Case &c : cases) {
        FA::InputProblem p;
        EXPECT_FALSE(FA::checkInput(c.extension, c.description, &p)) << qPrintable(c.extension);
        EXPECT_EQ(p.text, c.text);
        EXPECT_EQ(p.title, c.title);
        EXPECT_EQ(p.style, c.style);
        EXPECT_EQ(p.back, c.back);
        EXPECT_EQ(p.focusDescription, c.focusDescription);
    }
    // With valid input the problem pointer may be null.
    EXPECT_TRUE(FA::checkInput(QStringLiteral(".bmp"), QStringLiteral("BildDokument"), nullptr));
}

TEST(FileAssociationTest, OnlyPlainExtensionsPass)
{
    // The long entry has 16 characters after the dot and is refused; the one with 15 in the good
    // list passes, so the limit lies between them. A second dot, blanks, slashes, wildcards, line
    // breaks and letters outside ASCII are refused too.
    for (const char *bad : {".", "./x", ".a/b", ".jpg;*", ". jpg", ".jp g", ".*", ".ä", ".a\nb", ".1234567890123456",
                            "..", ".a]"}) {
        EXPECT_FALSE(FA::isValidExtension(QString::fromUtf8(bad))) << bad;
        FA::InputProblem p;
        // The description is filled in, so only the extension can be the cause of the refusal.
        // Both functions have to agree on every entry.
        EXPECT_FALSE(FA::checkInput(QString::fromUtf8(bad), QStringLiteral("x"), &p)) << bad;
        EXPECT_EQ(p.title, QStringLiteral("Eingabefehler")) << bad;
    }
    for (const char *good : {".jpg", ".JPEG", ".tar-gz", ".c++", ".a_b", ".123456789012345"})
        EXPECT_TRUE(FA::isValidExtension(QString::fromUtf8(good))) << good;
    // A bad extension never reaches the disk, whoever calls.
    Homes homes;
    EXPECT_FALSE(FA::WriteFileAssociation(QStringLiteral(".x/../y"), QStringLiteral("d"), QStringLiteral("Glassfold"),
                                          FA::openCommand(kProgram), nullptr)
                     .ok);
    // Homes does not create this folder, so its absence shows that the refusal came before any
    // folder was made.
    EXPECT_FALSE(QFileInfo::exists(homes.data));
}

// All three calls share one Homes, because the later ones have to merge with the files that the
// earlier ones left.
TEST(FileAssociationTest, JpegBecomesGlassfoldsAndASecondTypeJoinsIt)
{
    Homes homes;
    FakeProcessRunner runner;
    FA::Result r = FA::WriteFileAssociation(QStringLiteral(".jpg"), QStringLiteral("JPG - JEPG Dateien"),
                                            QStringLiteral("Glassfold"), FA::openCommand(kProgram), &runner);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(r.mimeType, QStringLiteral("image/jpeg"));
    const QByteArray desktop = bytesOf(homes.desktopFile());
    // The value is split back into arguments instead of being compared as text, so the test does
    // not depend on the style of quoting.
    EXPECT_EQ(DesktopEntry::splitExec(DesktopEntry::value(desktop, QStringLiteral("Exec"))),
              QStringList({kProgram, QStringLiteral("%f")}));
    EXPECT_EQ(DesktopEntry::value(desktop, QStringLiteral("MimeType")), QStringLiteral("image/jpeg;"));
    EXPECT_EQ(DesktopEntry::value(desktop, QStringLiteral("Comment")), QStringLiteral("JPG - JEPG Dateien"));
    EXPECT_TRUE(bytesOf(homes.mimeApps()).contains("[Default Applications]\nimage/jpeg=glassfold.desktop\n"));
    // A known type needs no package of ours.
    EXPECT_FALSE(QFileInfo::exists(homes.data + QStringLiteral("/mime/packages")));

    r = FA::WriteFileAssociation(QStringLiteral(".png"), QStringLiteral("PNG"), QStringLiteral("Glassfold"),
                                 FA::openCommand(kProgram), &runner);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    const QByteArray second = bytesOf(homes.desktopFile());
    // One launcher serves both types: the list of types grows, while the comment is replaced by
    // the latest description.
    EXPECT_EQ(DesktopEntry::value(second, QStringLiteral("MimeType")), QStringLiteral("image/jpeg;image/png;"));
    EXPECT_EQ(DesktopEntry::value(second, QStringLiteral("Comment")), QStringLiteral("PNG"));
    const QByteArray apps = bytesOf(homes.mimeApps());
    EXPECT_TRUE(apps.contains("image/jpeg=glassfold.desktop\nimage/png=glassfold.desktop\n")) << apps.constData();

    // The same type again succeeds and leaves one entry.
    ASSERT_TRUE(FA::WriteFileAssociation(QStringLiteral(".jpg"), QStringLiteral("x"), QStringLiteral("Glassfold"),
                                         FA::openCommand(kProgram), &runner)
                    .ok);
    EXPECT_EQ(bytesOf(homes.mimeApps()).count("image/jpeg="), 1);
}

// Lets the real xdg-mime read the written files, so the format is judged by a program other than
// our own reader.
TEST(FileAssociationTest, XdgMimeNamesGlassfoldTheDefault)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        GTEST_SKIP() << "xdg-mime is not installed";
    Homes homes;
    // xdg-mime names a launcher only when its program exists.
    const QString program = homes.dir.path() + QStringLiteral("/glassfold");
    TestSupport::writeBytes(program, "#!/bin/sh\n");
    // The execute bit is needed as well: a launcher whose program cannot be run does not count as
    // a usable one.
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(FA::WriteFileAssociation(QStringLiteral(".jpg"), QStringLiteral("BildDokument"),
                                         QStringLiteral("Glassfold"), FA::openCommand(program), nullptr)
                    .ok);
    QProcess p;
    // Copied after Homes has been built, so the child process sees the temporary XDG folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // xdg-mime uses these variables to detect the desktop and may then ask that desktop's own
    // tools. Removing them steers it to its generic lookup in the XDG folders.
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("DESKTOP_SESSION"));
    p.setProcessEnvironment(env);
    p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("image/jpeg")});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("glassfold.desktop"));
}

// Works on bytes alone, without a disk: an existing default is replaced in place, a new one is
// added to its group, and a missing group is created.
TEST(FileAssociationTest, OtherLinesOfMimeappsListStay)
{
    // The key image/jpeg stands in two groups on purpose. Only the one under [Default
    // Applications] may change; a plain search for the key would hit the gimp line first.
    const QByteArray before = "[Added Associations]\nimage/jpeg=gimp.desktop;\n\n[Default Applications]\n"
                              "text/plain=editor.desktop\nimage/jpeg=eog.desktop\n\n[Removed Associations]\n";
    EXPECT_EQ(FA::withDefault(before, QStringLiteral("image/jpeg"), QStringLiteral("glassfold.desktop")),
              QByteArray("[Added Associations]\nimage/jpeg=gimp.desktop;\n\n[Default Applications]\n"
                         "text/plain=editor.desktop\nimage/jpeg=glassfold.desktop\n\n[Removed Associations]\n"));
    // The new line goes right after the last entry, before the blank line, so it does not slip
    // into group [X].
    EXPECT_EQ(FA::withDefault("[Default Applications]\ntext/plain=a.desktop\n\n[X]\n", QStringLiteral("image/png"),
                              QStringLiteral("glassfold.desktop")),
              QByteArray("[Default Applications]\ntext/plain=a.desktop\nimage/png=glassfold.desktop\n\n[X]\n"));
    EXPECT_EQ(FA::withDefault("", QStringLiteral("image/png"), QStringLiteral("g.desktop")),
              QByteArray("[Default Applications]\nimage/png=g.desktop\n"));
}

TEST(FileAssociationTest, UnknownTypeGetsAPackageWithTheEscapedDescription)
{
    Homes homes;
    FakeProcessRunner runner;
    // Markup, quotes, an umlaut and a line break in one text. The part after the break would pass
    // for a second Exec line if the break were written as it is.
    const QString description = QStringLiteral("<b>Rä & \"Co\"</b>\nExec=evil");
    const FA::Result r = FA::WriteFileAssociation(QStringLiteral(".glfx"), description, QStringLiteral("Glassfold"),
                                                  FA::openCommand(kProgram), &runner);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    // The name comes from the extension without its dot: .glfx gives glfx, which ends the type
    // name and the package's file name.
    EXPECT_EQ(r.mimeType, QStringLiteral("application/x-glassfold-glfx"));
    const QByteArray package = bytesOf(homes.data + QStringLiteral("/mime/packages/glassfold-glfx.xml"));
    EXPECT_TRUE(package.contains("<mime-type type=\"application/x-glassfold-glfx\">"));
    // In the package the line break becomes a blank and the markup characters become entities, so
    // the comment stays one text element.
    EXPECT_TRUE(package.contains(
        QStringLiteral("<comment>&lt;b&gt;Rä &amp; &quot;Co&quot;&lt;/b&gt; Exec=evil</comment>").toUtf8()))
        << package.constData();
    EXPECT_TRUE(package.contains("<glob pattern=\"*.glfx\"/>"));
    // The description stays one value of the launcher: no line of its own.
    const QByteArray desktop = bytesOf(homes.desktopFile());
    // Here the line break survives: it is stored escaped on one line, and reading the value gives
    // back the full description.
    EXPECT_EQ(DesktopEntry::value(desktop, QStringLiteral("Comment")), description);
    EXPECT_EQ(DesktopEntry::splitExec(DesktopEntry::value(desktop, QStringLiteral("Exec"))),
              QStringList({kProgram, QStringLiteral("%f")}));
    // The caches are refreshed with argument lists, where the tools exist.
    for (const FakeProcessRunner::Call &c : runner.calls) {
        // Only the end is compared, since the program may be given with its full path. Without the
        // tools there may be no calls, and the loop then passes without checking anything.
        EXPECT_TRUE(c.program.endsWith(QLatin1String("update-mime-database"))
                    || c.program.endsWith(QLatin1String("update-desktop-database")));
        ASSERT_EQ(c.arguments.size(), 1);
    }
}

TEST(FileAssociationTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    Homes homes;
    // The config folder is a plain file: mimeapps.list cannot be written there.
    QDir().mkpath(homes.dir.path());
    // A file in place of the folder makes the write fail for every user; permission bits would not
    // stop root.
    TestSupport::writeBytes(homes.config, "not a folder");
    const FA::Result r = FA::WriteFileAssociation(QStringLiteral(".jpg"), QStringLiteral("d"),
                                                  QStringLiteral("Glassfold"), FA::openCommand(kProgram), nullptr);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(bytesOf(homes.config), QByteArray("not a folder"));
}
