/*
 * Checks the desktop side of the suite: moving files to the trash, writing launchers and autostart
 * entries, opening documents and addresses, finding the program for a file and resolving the
 * user's folders. XdgShell is pointed at temporary folders and at fake xdg-open and xdg-mime
 * commands, whose recorded arguments show what the desktop would have been handed. Opening has two
 * stages: a refusal comes back at once as false with a reason in openProblem(), while a program
 * that fails later is reported through openFailed, so those tests must run the event loop until
 * the reports are in.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/DesktopEntry.h"
#include "platform/Shell.h"
#include "ScopedEnv.h"
#include "TestSupport.h"
#include "fakes/FakeShell.h"

namespace {

// A file to throw away, on the same file system as HOME so the home trash is used.
struct TrashSetup {
    // Declared before home, so it is destroyed after it: HOME has its old value back before the
    // folder is deleted.
    QTemporaryDir dir;
    // A pointer, because the value needs the path of the folder and is set in the constructor's
    // body.
    std::unique_ptr<ScopedEnv> home;
    QString file;
    TrashSetup()
    {
        home = std::make_unique<ScopedEnv>("HOME", QFile::encodeName(dir.path()));
        file = dir.path() + QStringLiteral("/Altes Bild ä.jpg");
        TestSupport::writeBytes(file, "old");
    }
};

}  // namespace

TEST(Shell, TrashIsMadeWhenTheDataFolderIsMissing)
{
    TrashSetup s;
    // Several levels are missing, so making just the last folder would not do.
    const QString data = s.dir.path() + QStringLiteral("/not/yet/there");
    ScopedEnv env("XDG_DATA_HOME", QFile::encodeName(data));
    ScopedCurrentDir cwd(s.dir.path());
    XdgShell shell;
    QString error;
    ASSERT_TRUE(shell.moveToTrash(s.file, &error)) << qPrintable(error);
    EXPECT_FALSE(QFile::exists(s.file));
    // The trash keeps the file under files and its record under info with the same name; both are
    // needed for the desktop to restore it.
    EXPECT_EQ(TestSupport::readBytes(data + QStringLiteral("/Trash/files/Altes Bild ä.jpg")), QByteArray("old"));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/Trash/info/Altes Bild ä.jpg.trashinfo")));
}

TEST(Shell, TrashThatCannotBeMadeFailsAndKeepsTheFile)
{
    TrashSetup s;
    // The data folder would have to be made below a plain file: Qt then "trashes" into
    // the current folder and says it succeeded.
    TestSupport::writeBytes(s.dir.path() + QStringLiteral("/plainfile"), "x");
    // No folder can be made below a plain file, not even by root, so this failure does not depend
    // on who runs the tests.
    ScopedEnv env("XDG_DATA_HOME", QFile::encodeName(s.dir.path() + QStringLiteral("/plainfile/data")));
    QTemporaryDir work;
    // An empty working folder of its own makes a file that strays into it visible in the last
    // listing.
    ScopedCurrentDir cwd(work.path());
    XdgShell shell;
    QString error;
    EXPECT_FALSE(shell.moveToTrash(s.file, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(TestSupport::readBytes(s.file), QByteArray("old"));
    EXPECT_TRUE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // A missing file fails too, and the error argument may be left out.
    EXPECT_FALSE(shell.moveToTrash(s.dir.path() + QStringLiteral("/fehlt.jpg")));
}

TEST(Shell, AutostartEntryCreateAndRemove)
{
    XdgShell shell;
    const QString name = QStringLiteral("Dawnshift");
    EXPECT_FALSE(shell.autostartEntryExists(name));
    ShortcutSpec entry;
    entry.target = QStringLiteral("/opt/suite/bin/dawnshift");
    // Both the blank and the percent sign have a meaning in an Exec line, so they show whether
    // quoting and reading back fit together.
    entry.arguments = {QStringLiteral("/auto"), QStringLiteral("Meine Bilder/100%")};
    entry.description = QStringLiteral("Hintergrund beim Start wechseln");
    entry.workingDirectory = QStringLiteral("/opt/suite");
    ASSERT_TRUE(shell.createAutostartEntry(name, entry));
    EXPECT_TRUE(shell.autostartEntryExists(name));

    const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/Dawnshift.desktop");
    EXPECT_EQ(Shell::autostartPath(name), path);
    const QByteArray text = TestSupport::readBytes(path);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    // No name is set in the entry, so it is taken from the target's file name, in lower case here,
    // while the file itself is named after the autostart name.
    EXPECT_EQ(DesktopEntry::value(text, QStringLiteral("Name")), QStringLiteral("dawnshift"));
    EXPECT_EQ(DesktopEntry::value(text, QStringLiteral("Comment")), entry.description);
    EXPECT_EQ(DesktopEntry::value(text, QStringLiteral("Path")), entry.workingDirectory);
    // Split back into arguments instead of comparing the raw text, so the test does not depend on
    // the way of quoting.
    EXPECT_EQ(DesktopEntry::splitExec(DesktopEntry::value(text, QStringLiteral("Exec"))),
              QStringList{entry.target} + entry.arguments);

    EXPECT_TRUE(shell.removeAutostartEntry(name));
    EXPECT_FALSE(shell.autostartEntryExists(name));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(shell.removeAutostartEntry(name));  // nothing left to remove is no failure
}

TEST(Shell, ShortcutToADocumentOpensItWithItsProgram)
{
    QTemporaryDir dir;
    const QString doc = dir.path() + QStringLiteral("/Hilfe.html");
    TestSupport::writeBytes(doc, "<html/>");
    XdgShell shell;
    ShortcutSpec entry;
    entry.target = doc;
    // A leading blank, a line break and a backslash would be lost or would break the file if
    // written as they are; the value must read back unchanged.
    entry.name = QStringLiteral(" Hilfe\nzu \\ allem");
    const QString link = dir.path() + QStringLiteral("/Verknüpfung.desktop");
    ASSERT_TRUE(shell.createShortcut(link, entry));
    const QByteArray text = TestSupport::readBytes(link);
    EXPECT_EQ(DesktopEntry::value(text, QStringLiteral("Name")), entry.name);
    // A document cannot be run itself, so the launcher passes it to xdg-open.
    EXPECT_EQ(DesktopEntry::splitExec(DesktopEntry::value(text, QStringLiteral("Exec"))),
              (QStringList{"xdg-open", doc}));
    // Many desktops start a launcher lying in an ordinary folder only if it is marked executable.
    EXPECT_TRUE(QFileInfo(link).isExecutable());
}

TEST(Shell, ExecQuotingRoundTrips)
{
    // Each argument is a case of its own: the empty one must not vanish, "$HOME" and the backticks
    // must stay text, and "50 %" combines a blank with a percent sign.
    const QStringList args{"plain", "mit Blank", "", "a\"b", "$HOME", "`x`", "back\\slash", "100%", "50 %", "ä;|&"};
    QStringList quoted;
    for (const QString &a : args)
        quoted << DesktopEntry::quoteArgument(a);
    // Two layers are applied, first quoting for each argument, then escaping for the whole value.
    // Reading undoes them in the opposite order; swapped, the backslashes would come out wrong.
    const QString value = DesktopEntry::escapeValue(quoted.join(u' '));
    EXPECT_EQ(DesktopEntry::splitExec(DesktopEntry::unescapeValue(value)), args);
    // An argument without special characters gets no quotes.
    EXPECT_EQ(DesktopEntry::quoteArgument(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(Shell, OnlyWebAndMailAddressesAreOpened)
{
    const QList<std::pair<QString, bool>> cases{
        {"https://example.org/faq", true},  {"http://example.org", true}, {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:info@example.org", true},  {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"ftp://example.org/", false},      {"", false},                   {"http://", false},
        {"example.org", false},             {"data:text/html,<b>x</b>", false},
    };
    XdgShell shell;
    for (const auto &[address, allowed] : cases) {
        EXPECT_EQ(Shell::isAllowedAddress(address), allowed) << qPrintable(address);
        // The allowed addresses are not opened here, as that would start a real browser.
        if (!allowed) {
            EXPECT_FALSE(shell.openAddress(address)) << qPrintable(address);  // refused before any browser
        }
    }
    FakeShell fake;
    EXPECT_FALSE(fake.openAddress(QStringLiteral("javascript:alert(1)")));
    EXPECT_TRUE(fake.openAddress(QStringLiteral("https://example.org")));
    // The fake applies the same rule but records the refused call as well, so tests can see the
    // attempt.
    EXPECT_EQ(fake.calls.size(), 2);
}

TEST(Shell, AMailLinkKeepsOnlyItsAddressSubjectAndBody)
{
    // The second text is what xdg-open must receive; empty means refused. Parameter names are
    // matched in any case and written in lower case. Values stay encoded: with %26 decoded, "&"
    // would split the subject. An encoded "?" or line break in the address refuses the whole link,
    // since decoding it later could bring back a parameter.
    const QList<std::pair<QString, QString>> cases{
        {"mailto:a@b?attach=/etc/passwd", "mailto:a@b"},
        {"mailto:a@b?subject=Hallo&attach=/etc/passwd&body=Text", "mailto:a@b?subject=Hallo&body=Text"},
        {"mailto:a@b?ATTACHMENT=%2Fetc%2Fpasswd&Subject=Gr%C3%BC%C3%9Fe%20%26%20mehr", "mailto:a@b?subject=Gr%C3%BC%C3%9Fe%20%26%20mehr"},
        {"mailto:a@b,c@d?cc=x@y&bcc=z@w&to=v@u&In-Reply-To=%3Cx%3E", "mailto:a@b,c@d"},
        {"  mailto:info@example.org  ", "mailto:info@example.org"},
        {"mailto:a@b%3Fattach=/etc/passwd", ""},
        {"mailto:?attach=/etc/passwd", ""},
        {"mailto:a@b%0Aattach", ""},
        {"https://example.org/faq?a=1&b=2#x", "https://example.org/faq?a=1&b=2#x"},
    };
    // What the desktop is handed: the one argument of xdg-open. It fails, so that each run
    // is seen to its end.
    TestSupport::FakeCommands fakes;
    // Exit code 3 makes each run end in openFailed, which is what the test counts.
    fakes.add(QStringLiteral("xdg-open"), 3);
    XdgShell shell;
    int ended = 0;
    shell.openFailed = [&ended](const QString &, const QString &) { ++ended; };
    QStringList handed;
    for (const auto &[link, opened] : cases) {
        EXPECT_EQ(shell.openAddress(link), !opened.isEmpty()) << qPrintable(link);
        // The check alone and the actual opening must agree, or a caller asking first would get a
        // wrong answer.
        EXPECT_EQ(Shell::isAllowedAddress(link), !opened.isEmpty()) << qPrintable(link);
        if (!opened.isEmpty())
            handed << opened;
    }
    QElapsedTimer clock;
    clock.start();
    // The reports arrive through the event loop. The time limit keeps a lost report from hanging
    // the test; the comparison below then judges what was recorded.
    while (ended < handed.size() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // processEvents() does not carry out deleteLater(), so the objects of the ended runs are
    // cleared away here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList got = fakes.argsOf(QStringLiteral("xdg-open"));
    got.sort();  // the runs overlap
    handed.sort();
    EXPECT_EQ(got, handed);
}

TEST(Shell, AssociatedProgramThroughXdgMime)
{
    QTemporaryDir dir;
    TestSupport::FakeCommands fakes;
    // xdg-mime answers from two little tables; "query default" of an unknown type is empty.
    fakes.add(QStringLiteral("xdg-mime"), 0,
              QStringLiteral("case \"$2:$3\" in\n"
                             "  filetype:*.jpg) echo image/jpeg;;\n"
                             "  filetype:*.xyz) echo application/x-xyz;;\n"
                             "  filetype:*.bin) echo application/x-executable;;\n"
                             "  filetype:*.png) echo image/png;;\n"
                             "  default:image/jpeg) echo viewer.desktop;;\n"
                             "  default:image/png) echo gone.desktop;;\n"
                             "  default:application/x-executable) echo runner.desktop;;\n"
                             "esac"));
    // The program named in a launcher must be found on PATH to count as installed.
    fakes.add(QStringLiteral("fakeviewer"));
    const QString apps = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    QDir().mkpath(apps);
    // The answer must be fakeviewer: env and the assignment LANG=C are stepped over, and the Exec
    // of the second group is not used.
    TestSupport::writeBytes(apps + QStringLiteral("/viewer.desktop"),
                            "[Desktop Entry]\nName=Viewer\nExec=env LANG=C fakeviewer --open %U\n"
                            "[Desktop Action new]\nExec=other\n");
    // This launcher is complete and its program exists, so the empty answer for prog.bin comes
    // from its type and not from something missing.
    TestSupport::writeBytes(apps + QStringLiteral("/runner.desktop"), "[Desktop Entry]\nExec=fakeviewer %f\n");

    XdgShell shell;
    const QList<std::pair<QString, QString>> cases{
        {"Bild 1.jpg", fakes.dir() + QStringLiteral("/fakeviewer")},
        {"daten.xyz", QString()},  // no program for the type
        {"prog.bin", QString()},   // a program itself
        {"bild.png", QString()},   // default names a launcher that is not installed
    };
    for (const auto &[name, expected] : cases) {
        const QString file = dir.path() + u'/' + name;
        TestSupport::writeBytes(file, "x");
        EXPECT_EQ(shell.associatedProgram(file), expected) << qPrintable(name);
    }
    EXPECT_EQ(shell.associatedProgram(dir.path() + QStringLiteral("/fehlt.jpg")), QString());
    const QStringList args = fakes.argsOf(QStringLiteral("xdg-mime"));
    // The first file causes two queries of three arguments each, so six entries belong to it. Its
    // path must appear as one argument in spite of the blank.
    ASSERT_GE(args.size(), 6);
    EXPECT_EQ(args.mid(0, 6), (QStringList{"query", "filetype", dir.path() + QStringLiteral("/Bild 1.jpg"),
                                           "query", "default", "image/jpeg"}));
}

TEST(Shell, SpecialFoldersFromUserDirs)
{
    QTemporaryDir home;
    ScopedEnv h("HOME", QFile::encodeName(home.path()));
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QDir().mkpath(config);
    const QString dirs = config + QStringLiteral("/user-dirs.dirs");
    XdgShell shell;

    QFile::remove(dirs);
    // Without the file, Documents falls back to a folder below HOME, but the public folder has no
    // fallback: an empty answer is better than a folder nobody chose to share.
    EXPECT_EQ(shell.specialFolder(SpecialFolder::PublicShare), QString());
    EXPECT_EQ(shell.specialFolder(SpecialFolder::Documents), home.path() + QStringLiteral("/Documents/"));

    // "$HOME" is replaced by the home folder, an absolute path is taken as it is, and an entry
    // naming just the home folder means that this folder is not in use. Found folders end in a
    // slash.
    TestSupport::writeBytes(dirs, "# user dirs\nXDG_PUBLICSHARE_DIR=\"$HOME/Öffentlich\"\n"
                                  "XDG_DOCUMENTS_DIR=\"$HOME/\"\nXDG_PICTURES_DIR=\"/srv/Bilder\"\n");
    EXPECT_EQ(shell.specialFolder(SpecialFolder::PublicShare), home.path() + QStringLiteral("/Öffentlich/"));
    EXPECT_EQ(shell.specialFolder(SpecialFolder::Documents), QString());  // switched off
    EXPECT_EQ(shell.specialFolder(SpecialFolder::Pictures), QStringLiteral("/srv/Bilder/"));
    // The file lies in the config folder used by other tests too, so it must not stay.
    QFile::remove(dirs);
}

TEST(Shell, FakeKeepsAutostartEntriesInMemory)
{
    auto fakeShell = std::make_unique<FakeShell>();
    FakeShell *fake = fakeShell.get();
    std::unique_ptr<Shell> shell = std::move(fakeShell);
    EXPECT_TRUE(shell->createAutostartEntry(QStringLiteral("Dawnshift"), ShortcutSpec{}));
    EXPECT_TRUE(shell->autostartEntryExists(QStringLiteral("Dawnshift")));
    EXPECT_TRUE(shell->removeAutostartEntry(QStringLiteral("Dawnshift")));
    EXPECT_FALSE(shell->autostartEntryExists(QStringLiteral("Dawnshift")));
    // Creating and removing are recorded; the two questions whether the entry exists are not.
    EXPECT_EQ(fake->calls.size(), 2);
}

TEST(Shell, AnOpeningThatFailsSaysWhatAndWhy)
{
    QTemporaryDir dir;
    const QString doc = dir.path() + QStringLiteral("/readme.txt");
    TestSupport::writeBytes(doc, "x");
    TestSupport::FakeCommands fakes;
    // Writes a message to the error output, which must show up in the reported reason.
    fakes.add(QStringLiteral("xdg-open"), 3, QStringLiteral("echo \"xdg-open: no method available for opening '$1'\" >&2"));
    XdgShell shell;
    QStringList failed;
    // Appends two entries for each failure, the target and right after it the reason, so two
    // failed openings make four entries.
    shell.openFailed = [&failed](const QString &target, const QString &reason) { failed << target << reason; };
    // Handed on: the failure arrives later.
    ASSERT_TRUE(shell.openDocument(doc)) << qPrintable(shell.openProblem());
    ASSERT_TRUE(shell.openAddress(QStringLiteral("https://example.org/faq")));
    QElapsedTimer clock;
    clock.start();
    while (failed.size() < 4 && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(failed.size(), 4);
    // The two runs may end in either order, so the document is searched for and its reason is
    // taken from the next place.
    const int docAt = failed.indexOf(doc);
    ASSERT_GE(docAt, 0);
    // The reason joins the suite's own German wording with what the program itself wrote.
    EXPECT_TRUE(failed[docAt + 1].contains(QStringLiteral("kein Programm"))) << qPrintable(failed[docAt + 1]);
    EXPECT_TRUE(failed[docAt + 1].contains(QStringLiteral("no method available"))) << qPrintable(failed[docAt + 1]);
    EXPECT_TRUE(failed.contains(QStringLiteral("https://example.org/faq")));

    // Refused at once, with the reason: a missing file, a refused address.
    EXPECT_FALSE(shell.openDocument(dir.path() + QStringLiteral("/fehlt.txt")));
    EXPECT_FALSE(shell.openProblem().isEmpty());
    EXPECT_FALSE(shell.openAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(shell.openProblem().isEmpty());
}

TEST(Shell, WithoutXdgOpenNothingIsHandedOnAndTheReasonIsKept)
{
    QTemporaryDir dir;
    const QString doc = dir.path() + QStringLiteral("/readme.txt");
    TestSupport::writeBytes(doc, "x");
    // PATH holds nothing but a folder with a text file, so xdg-open cannot be found even where it
    // is installed.
    ScopedEnv path("PATH", QFile::encodeName(dir.path()));
    XdgShell shell;
    EXPECT_FALSE(shell.openDocument(doc));
    // The reason names the missing command, so the user can tell what to install.
    EXPECT_TRUE(shell.openProblem().contains(QStringLiteral("xdg-open"))) << qPrintable(shell.openProblem());
}

TEST(Shell, AProgramThatNeedsATerminalIsNoProgramToShowAFile)
{
    QTemporaryDir dir;
    TestSupport::FakeCommands fakes;
    fakes.add(QStringLiteral("xdg-mime"), 0,
              QStringLiteral("case \"$2:$3\" in\n"
                             "  filetype:*.txt) echo text/plain;;\n"
                             "  default:text/plain) echo editor.desktop;;\n"
                             "esac"));
    // The program exists and the launcher below is complete, so Terminal=true is all that can make
    // the answer empty.
    fakes.add(QStringLiteral("fakeeditor"));
    const QString apps = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
    QDir().mkpath(apps);
    TestSupport::writeBytes(apps + QStringLiteral("/editor.desktop"),
                            "[Desktop Entry]\nName=Editor\nExec=fakeeditor %F\nTerminal=true\n");
    const QString file = dir.path() + QStringLiteral("/readme.txt");
    TestSupport::writeBytes(file, "x");
    XdgShell shell;
    // Started without a terminal, such a program would show nothing, so the file counts as having
    // no program.
    EXPECT_EQ(shell.associatedProgram(file), QString());
}
