/*
 * Runs the wallpaper setter against fake command line programs and checks which arguments each
 * backend passes them. A test creates a picture file, registers the fakes, builds a setter for a
 * forced backend and calls setWallpaper; it then reads the recorded arguments back or checks the
 * error. The fakes have to be registered before setWallpaper runs, as that is when the programs
 * are started. Further tests cover failing, hanging and missing inputs, and the order in which
 * override, configured command and desktop decide on a backend.
 */
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/SettingsStore.h"
#include "platform/WallpaperSetter.h"
#include "ScopedEnv.h"
#include "TestSupport.h"
#include "fakes/FakeWallpaperSetter.h"
#include "fakes/MemorySettingsStore.h"

namespace {

// A picture file whose path is awkward on purpose: blanks, umlauts and "#" expose missing quoting
// or encoding. The file lives only as long as this object, because the temporary folder is removed
// with it.
struct Picture {
    QTemporaryDir dir;
    QString path;
    QString uri;
    Picture()
    {
        path = dir.path() + QStringLiteral("/Mein Urlaub/Straße am Fluss ä #1.jpg");
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Not a real image: the backends hand on a path or URI, so a file that exists is enough.
        TestSupport::writeBytes(path, "jpeg");
        // Fully encoded, a blank becomes %20, "#" becomes %23 and "ä" becomes %C3%A4. An unencoded
        // "#" would start a fragment and cut the file name short.
        uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    }
};

struct Fake {
    QString name;
    int exitCode = 0;
    QString script;
};

struct Case {
    const char *backend;
    QList<Fake> fakes;
    QString program;  // whose arguments are checked
    // A function rather than a finished list, because the path is known only after the case has
    // created its Picture.
    std::function<QStringList(const Picture &)> expected;
    QString command;  // WallpaperBefehl
};

// Answers only the listing call, whose third argument is -l; in the calls that set a value it is
// -p. Of the three properties printed, image-style must be skipped and both last-image entries
// must be set.
const QString kXfceList = QStringLiteral(
    "[ \"$3\" = -l ] && printf '%s\\n' /backdrop/screen0/monitor0/workspace0/last-image "
    "/backdrop/screen0/monitor0/workspace0/image-style /backdrop/screen0/monitorHDMI-1/workspace0/last-image");

// The variable is in force only while create runs, so the backend must be settled there and not at
// the first setWallpaper.
std::unique_ptr<WallpaperSetter> setterFor(const char *backend, SettingsStore *settings)
{
    ScopedEnv env("SUITE_WALLPAPER_BACKEND", backend);
    auto setter = WallpaperSetter::create(settings);
    setter->setTimeoutMs(2000);
    return setter;
}

}  // namespace

TEST(WallpaperSetter, EachBackendPassesThePictureItsOwnWay)
{
    // The expected list joins the arguments of successive calls to one program, so two gsettings
    // calls give eight entries. For kde, dbus-send exits with 1 to force the fallback program. For
    // command, the quoted "a b" must stay one argument, with the picture appended last.
    const QList<Case> cases{
        {"gnome", {{"gsettings"}}, "gsettings", [](const Picture &p) {
             // GNOME keeps separate pictures for its light and dark style, so both keys have to be
             // set.
             return QStringList{"set", "org.gnome.desktop.background", "picture-uri", p.uri,
                                "set", "org.gnome.desktop.background", "picture-uri-dark", p.uri};
         }},
        {"cinnamon", {{"gsettings"}}, "gsettings", [](const Picture &p) {
             return QStringList{"set", "org.cinnamon.desktop.background", "picture-uri", p.uri};
         }},
        {"mate", {{"gsettings"}}, "gsettings", [](const Picture &p) {
             // MATE expects a plain file path here, unlike the two backends above, which pass a
             // URI.
             return QStringList{"set", "org.mate.background", "picture-filename", p.path};
         }},
        {"xfce", {{"xfconf-query", 0, kXfceList}}, "xfconf-query", [](const Picture &p) {
             return QStringList{"-c", "xfce4-desktop", "-l",
                                "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitor0/workspace0/last-image", "-s", p.path,
                                "-c", "xfce4-desktop", "-p", "/backdrop/screen0/monitorHDMI-1/workspace0/last-image", "-s", p.path};
         }},
        {"kde", {{"dbus-send", 1}, {"plasma-apply-wallpaperimage"}}, "plasma-apply-wallpaperimage",
         [](const Picture &p) { return QStringList{p.path}; }},
        {"lxqt", {{"pcmanfm-qt"}}, "pcmanfm-qt", [](const Picture &p) { return QStringList{"--set-wallpaper", p.path}; }},
        {"lxde", {{"pcmanfm"}}, "pcmanfm", [](const Picture &p) { return QStringList{"--set-wallpaper", p.path}; }},
        {"feh", {{"feh"}}, "feh", [](const Picture &p) { return QStringList{"--bg-max", p.path}; }},
        {"command", {{"mysetter"}}, "mysetter",
         [](const Picture &p) { return QStringList{"--zoom", "a b", p.path}; }, "mysetter --zoom \"a b\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.backend);
        Picture picture;
        // Fresh for each case, so that arguments recorded for one backend cannot satisfy the check
        // of the next.
        TestSupport::FakeCommands fakes;
        for (const Fake &f : c.fakes)
            fakes.add(f.name, f.exitCode, f.script);
        MemorySettingsStore settings(QStringLiteral("WallpaperTest"));
        settings.setValue(WallpaperSetter::CommandKey, c.command);
        auto setter = setterFor(c.backend, &settings);
        EXPECT_EQ(setter->backendName(), QString::fromLatin1(c.backend));
        EXPECT_TRUE(setter->setWallpaper(picture.path)) << qPrintable(setter->lastError());
        EXPECT_EQ(fakes.argsOf(c.program), c.expected(picture));
        // Removes the stored command, so that no later test picks it up.
        MemorySettingsStore::clearAll();
    }
}

TEST(WallpaperSetter, KdeScriptCarriesTheUriAsAStringLiteral)
{
    Picture picture;
    TestSupport::FakeCommands fakes;
    fakes.add(QStringLiteral("dbus-send"));
    fakes.add(QStringLiteral("plasma-apply-wallpaperimage"));
    auto setter = setterFor("kde", nullptr);
    ASSERT_TRUE(setter->setWallpaper(picture.path));
    const QStringList args = fakes.argsOf(QStringLiteral("dbus-send"));
    // Has to stop the test on a mismatch, because at(5) below needs six entries.
    ASSERT_EQ(args.size(), 6);
    EXPECT_EQ(args.at(2), QStringLiteral("--dest=org.kde.plasmashell"));
    EXPECT_EQ(args.at(4), QStringLiteral("org.kde.PlasmaShell.evaluateScript"));
    // Compares with the encoded URI: its blanks and "#" are already escaped, and it must stand
    // between double quotes inside the script.
    EXPECT_TRUE(args.at(5).contains(u"writeConfig('Image', \"" + picture.uri + u"\")")) << qPrintable(args.at(5));
    EXPECT_FALSE(args.at(5).contains(QStringLiteral("FillMode")));  // the user's style stays
    // dbus-send succeeded, so the fallback program must not run as well.
    EXPECT_TRUE(fakes.argsOf(QStringLiteral("plasma-apply-wallpaperimage")).isEmpty());
}

TEST(WallpaperSetter, SwayQuotesThePathAndRefusesShellCharacters)
{
    Picture picture;
    TestSupport::FakeCommands fakes;
    fakes.add(QStringLiteral("swaymsg"));
    auto setter = setterFor("sway", nullptr);
    // "#" is special to sway's word expansion: the picture above is refused ...
    EXPECT_FALSE(setter->setWallpaper(picture.path));
    // The refusal must come before swaymsg is started, not from its exit code.
    EXPECT_TRUE(fakes.argsOf(QStringLiteral("swaymsg")).isEmpty());
    // ... a plain one with blanks and umlauts goes through, quoted as one word.
    const QString plain = picture.dir.path() + QStringLiteral("/Größe Bild.jpg");
    TestSupport::writeBytes(plain, "jpeg");
    ASSERT_TRUE(setter->setWallpaper(plain)) << qPrintable(setter->lastError());
    // swaymsg joins its arguments into one command that sway parses again, so the double quotes
    // have to be part of the argument itself.
    EXPECT_EQ(fakes.argsOf(QStringLiteral("swaymsg")),
              (QStringList{"output", "*", "bg", u'"' + plain + u'"', "fill"}));
}

TEST(WallpaperSetter, FailuresGiveFalse)
{
    Picture picture;
    struct Failing {
        const char *backend;
        QList<Fake> fakes;
    };
    // A nonzero exit code of any kind counts as failure, but xfce must also fail on exit code 0
    // when the listing names nothing to set. For kde both programs have to fail, since either one
    // is enough to set the picture.
    const QList<Failing> cases{
        {"gnome", {{"gsettings", 1}}},
        {"mate", {{"gsettings", 4}}},
        {"xfce", {{"xfconf-query", 1}}},
        {"xfce", {{"xfconf-query", 0}}},  // no last-image property at all
        {"kde", {{"dbus-send", 1}, {"plasma-apply-wallpaperimage", 1}}},
        {"feh", {{"feh", 2}}},
        {"command", {}},  // no command set
    };
    for (const Failing &c : cases) {
        SCOPED_TRACE(c.backend);
        TestSupport::FakeCommands fakes;
        for (const Fake &f : c.fakes)
            fakes.add(f.name, f.exitCode, f.script);
        // Without a settings store there is no configured command, which is what the last case
        // relies on.
        auto setter = setterFor(c.backend, nullptr);
        EXPECT_FALSE(setter->setWallpaper(picture.path));
        EXPECT_FALSE(setter->lastError().isEmpty());
    }
}

TEST(WallpaperSetter, MissingPictureRunsNothing)
{
    TestSupport::FakeCommands fakes;
    fakes.add(QStringLiteral("feh"));
    auto setter = setterFor("feh", nullptr);
    // The folder exists but the file does not. This and the null path must both be caught before
    // feh is started.
    EXPECT_FALSE(setter->setWallpaper(fakes.dir() + QStringLiteral("/fehlt.jpg")));
    EXPECT_FALSE(setter->setWallpaper(QString()));
    EXPECT_TRUE(fakes.argsOf(QStringLiteral("feh")).isEmpty());
}

TEST(WallpaperSetter, HangingBackendIsKilledAndFails)
{
    Picture picture;
    TestSupport::FakeCommands fakes;
    // It would outlast the test: a setter that waited for its end would hang.
    const QString pidFile = fakes.dir() + QStringLiteral("/feh.pid");
    // The shell writes its own process id and exec then turns it into sleep under that same id, so
    // the file names the very process that has to be killed. Without exec, sleep would be a child
    // that could outlive the shell.
    fakes.add(QStringLiteral("feh"), 0, QStringLiteral("echo $$ > '%1'; exec sleep 600").arg(pidFile));
    auto setter = setterFor("feh", nullptr);
    setter->setTimeoutMs(300);
    EXPECT_FALSE(setter->setWallpaper(picture.path));
    const pid_t pid = pid_t(TestSupport::readBytes(pidFile).trimmed().toLongLong());
    // An empty file gives 0, and kill with 0 would address the test's own process group and
    // succeed.
    if (pid > 0) {  // under load the time may be up before the script ran
        // Signal 0 sends nothing and only asks whether the process exists. A killed process that
        // has not been waited for still exists, so the setter must also have collected it.
        EXPECT_NE(::kill(pid, 0), 0) << "still running: " << pid;
    }
}

TEST(WallpaperSetter, ChoiceFollowsOverrideThenCommandThenDesktop)
{
    // The value can be a list separated by colons: in "ubuntu:GNOME" the second entry decides. An
    // empty or unknown desktop falls back to feh.
    const QList<std::pair<QString, QString>> desktops{
        {"GNOME", "gnome"},         {"ubuntu:GNOME", "gnome"}, {"Unity", "gnome"},  {"Budgie:GNOME", "gnome"},
        {"X-Cinnamon", "cinnamon"}, {"MATE", "mate"},          {"XFCE", "xfce"},    {"KDE", "kde"},
        {"LXQt", "lxqt"},           {"LXDE", "lxde"},          {"sway", "sway"},    {"", "feh"},
        {"i3", "feh"},
    };
    for (const auto &[desktop, backend] : desktops)
        EXPECT_EQ(WallpaperSetter::backendForDesktop(desktop), backend) << qPrintable(desktop);

    ScopedEnv desktop("XDG_CURRENT_DESKTOP", "KDE");
    MemorySettingsStore settings(QStringLiteral("WallpaperChoice"));
    {
        // A null value means no override, so the desktop decides first, and then the command once
        // it is stored.
        ScopedEnv none("SUITE_WALLPAPER_BACKEND", QByteArray());
        EXPECT_EQ(WallpaperSetter::create(&settings)->backendName(), QStringLiteral("kde"));
        settings.setValue(WallpaperSetter::CommandKey, QStringLiteral("mysetter"));
        EXPECT_EQ(WallpaperSetter::create(&settings)->backendName(), QStringLiteral("command"));
    }
    // The stored command and the KDE desktop are both still in place, so "gnome" can only come
    // from the override.
    ScopedEnv forced("SUITE_WALLPAPER_BACKEND", "gnome");
    EXPECT_EQ(WallpaperSetter::create(&settings)->backendName(), QStringLiteral("gnome"));
    MemorySettingsStore::clearAll();
}
