/*
 * Checks the pure decisions around an ExifTool run, without starting a process: which picture a
 * command line names, which program and arguments a run gets, and when its result counts as a
 * success. plan() takes program, terminal, picture, language, the wish to show the run, output
 * target and report path; succeeded() then judges a result by that plan. The last test covers the
 * lenient reading of numbers in the settings.
 */
#include <gtest/gtest.h>

#include "tagscope/core/ExifRun.h"
#include "tagscope/core/TagscopeSettings.h"

// Arguments are joined with one blank and double quotes vanish wherever they stand, so an unquoted
// path split at its blank comes back whole: "/Fotos/Urlaub" and "2023/IMG_0815.jpg" give
// "/Fotos/Urlaub 2023/IMG_0815.jpg".
TEST(ExifRun, CommandLineGivesOnePicturePath)
{
    struct Case { QStringList args; QString path; };
    const Case cases[] = {
        {{}, QString()},
        {{QStringLiteral("\"/Fotos/Urlaub 2023/IMG_0815.jpg\"")}, QStringLiteral("/Fotos/Urlaub 2023/IMG_0815.jpg")},
        {{QStringLiteral("/Fotos/Urlaub"), QStringLiteral("2023/IMG_0815.jpg")}, QStringLiteral("/Fotos/Urlaub 2023/IMG_0815.jpg")},
        {{QStringLiteral("/Fo\"tos/a.jpg\"")}, QStringLiteral("/Fotos/a.jpg")},
        {{QStringLiteral("\"\"")}, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ExifRun::pictureFromCommandLine(c.args), c.path) << c.args.join(u'|').toStdString();
}

TEST(ExifRun, HiddenRunStartsExifToolItself)
{
    // A terminal is on offer here, but the run is not to be shown, so it must not appear in the
    // plan.
    const auto p = ExifRun::plan(QStringLiteral("/usr/bin/exiftool"), QStringLiteral("/usr/bin/xterm"),
                                 QStringLiteral("/Fotos/IMG_0815.jpg"), QStringLiteral("en"), false,
                                 QStringLiteral("txt"), QStringLiteral("/Fotos/IMG_0815.txt"));
    EXPECT_FALSE(p.visible);
    EXPECT_EQ(p.program, QStringLiteral("/usr/bin/exiftool"));
    // The order matters: "-w!" takes the next argument as its output format, and the "!" lets
    // ExifTool overwrite an existing file.
    EXPECT_EQ(p.arguments, (QStringList{"-lang", "en", "-a", "-u", "-g1", "-w!", "txt", "/Fotos/IMG_0815.jpg"}));
    EXPECT_EQ(p.report, QStringLiteral("/Fotos/IMG_0815.txt"));
}

TEST(ExifRun, ShownRunGoesThroughTheTerminalAndKeepsItOpen)
{
    const auto p = ExifRun::plan(QStringLiteral("/usr/bin/exiftool"), QStringLiteral("/usr/bin/xterm"),
                                 QStringLiteral("/Fotos/IMG_0815.jpg"), QStringLiteral("fr"), true,
                                 QStringLiteral("/tmp/t/%f.txt"), QStringLiteral("/tmp/t/IMG_0815.txt"));
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(p.program, QStringLiteral("/usr/bin/xterm"));
    // Everything after "-e" belongs to the terminal's command, so ExifTool's path and options
    // follow it. ExifTool itself replaces %f by the picture's base name, which turns /tmp/t/%f.txt
    // into /tmp/t/IMG_0815.txt.
    EXPECT_EQ(p.arguments, (QStringList{"-e", "/usr/bin/exiftool", "-lang", "fr", "-a", "-u", "-g1", "-k", "-w!",
                                        "/tmp/t/%f.txt", "/Fotos/IMG_0815.jpg"}));

    // Without a terminal the run stays hidden, and "-k" would wait for a key nobody can press.
    const auto hidden = ExifRun::plan(QStringLiteral("/usr/bin/exiftool"), QString(), QStringLiteral("/F/a.jpg"),
                                      QStringLiteral("de"), true, QStringLiteral("txt"), QStringLiteral("/F/a.txt"));
    EXPECT_FALSE(hidden.visible);
    EXPECT_EQ(hidden.program, QStringLiteral("/usr/bin/exiftool"));
    EXPECT_FALSE(hidden.arguments.contains(QStringLiteral("-k")));
}

TEST(ExifRun, OnlyAHiddenRunIsJudgedByExifToolsExitCode)
{
    const auto hidden = ExifRun::plan(QStringLiteral("/usr/bin/exiftool"), QString(), QStringLiteral("/F/a.jpg"),
                                      QStringLiteral("de"), false, QStringLiteral("txt"), QStringLiteral("/F/a.txt"));
    const auto shown = ExifRun::plan(QStringLiteral("/usr/bin/exiftool"), QStringLiteral("/usr/bin/xterm"),
                                     QStringLiteral("/F/a.jpg"), QStringLiteral("de"), true, QStringLiteral("txt"),
                                     QStringLiteral("/F/a.txt"));
    const ProcessResult ok{ProcessStatus::Finished, 0, {}, {}, {}};
    const ProcessResult failed{ProcessStatus::Finished, 1, {}, {}, {}};
    // The exit code is 0 here too, so only the status tells this from a success.
    const ProcessResult timedOut{ProcessStatus::TimedOut, 0, {}, {}, {}};
    EXPECT_TRUE(ExifRun::succeeded(hidden, ok));
    EXPECT_FALSE(ExifRun::succeeded(hidden, failed));
    EXPECT_FALSE(ExifRun::succeeded(hidden, timedOut));
    // The code of a shown run is the terminal's, so a 1 says nothing about ExifTool.
    EXPECT_TRUE(ExifRun::succeeded(shown, failed));
    EXPECT_FALSE(ExifRun::succeeded(shown, timedOut));
}

TEST(TagscopeSettings, NumbersAreReadLeniently)
{
    struct Case { const char *text; std::optional<double> value; };
    // Blanks around a number are dropped, and comma and point both mark decimals. 1e400 is beyond
    // the range of a double (about 1.8e308) and gives no value instead of infinity.
    const Case cases[] = {
        {"12360", 12360.0}, {" 100 ", 100.0}, {"12,5", 12.5}, {"12.5", 12.5}, {"", std::nullopt},
        {"abc", std::nullopt}, {"1e400", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TagscopeSettings::toNumber(QString::fromLatin1(c.text)), c.value) << c.text;
    EXPECT_EQ(TagscopeSettings::toWholeNumber(QStringLiteral("2")), 2);
    EXPECT_EQ(TagscopeSettings::toWholeNumber(QStringLiteral("x")), std::nullopt);
}
