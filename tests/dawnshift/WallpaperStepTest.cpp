// Setting the chosen picture under the size limits: the picture itself or a converted copy
// in the cache folder, never a work file in the picture folder.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/PictureConversion.h"
#include "dawnshift/core/Prompts.h"
#include "dawnshift/core/WallpaperStep.h"
#include "DawnshiftTestUtil.h"
#include "platform/SettingsStore.h"
#include "platform/WallpaperSetter.h"
#include "fakes/FakeWallpaperSetter.h"
#include "fakes/MemorySettingsStore.h"
#include "DawnshiftFakes.h"

namespace {

// Gives each test its own temporary folder and fakes that record what the step does. Members are
// initialised in the order they are declared, so dir must come before the two paths made from it,
// and settings, setter and prompts before the step that is built on them.
struct StepFixture : ::testing::Test
{
    QTemporaryDir dir;
    QString pictures = dir.path() + QStringLiteral("/Bilder/");
    // Only the path is made here, not the folder, so a copy found in it shows that the run created
    // the folder as well.
    QString cache = dir.path() + QStringLiteral("/cache/");
    MemorySettingsStore settings{QStringLiteral("DawnshiftStep")};
    FakeWallpaperSetter setter;
    FakePrompts prompts;
    WallpaperStep step{settings, setter, prompts, cache};

    StepFixture()
    {
        // A static call, so it is not tied to this one store. The first test counts on the limit
        // keys really being absent.
        MemorySettingsStore::clearAll();
        QDir().mkpath(pictures);
    }
    QString picture(const QString &name, QSize size)
    {
        const QString path = pictures + name;
        DawnshiftTest::writePicture(path, size);
        return path;
    }
    QStringList copies() const { return QDir(cache).entryList(QDir::Files); }
    QStringList pictureFolder() const { return QDir(pictures).entryList(QDir::Files); }
};

}  // namespace

TEST_F(StepFixture, WithoutSettingsALargePictureIsReducedInItsOwnShape)
{
    // Neither limit key is stored. The height goes from 3600 to 2160, a factor of 0.6, and 4800 *
    // 0.6 = 2880 keeps the shape.
    const QString big = picture(QStringLiteral("gross.jpg"), QSize(4800, 3600));
    const WallpaperStep::Outcome out = step.run(big, SizeRule::Variant::ChangeLoop, false, 7);
    EXPECT_TRUE(out.decision.convert);
    ASSERT_EQ(setter.paths.size(), 1);
    const QString copy = setter.paths[0];
    EXPECT_TRUE(copy.startsWith(cache + WallpaperStep::CopyPrefix));
    EXPECT_EQ(DawnshiftTest::pictureSize(copy), QSize(2880, 2160));
    EXPECT_EQ(settings.value(QStringLiteral("BildChangeNr"), {}), QStringLiteral("7"));
    EXPECT_EQ(pictureFolder(), QStringList{QStringLiteral("gross.jpg")});  // no work file
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A smaller picture is set as it is; the copy that is no longer the wallpaper goes.
    const QString small = picture(QStringLiteral("klein.jpg"), QSize(1920, 1080));
    step.run(small, SizeRule::Variant::ChangeLoop, false, 8);
    EXPECT_EQ(setter.paths.last(), small);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(StepFixture, APictureNamedTempBmpIsNeverTouched)
{
    const QByteArray before = "BM not really a bitmap, but the user's file";
    TestSupport::writeBytes(pictures + QStringLiteral("temp.bmp"), before);
    // A height limit next to an empty width limit changes only the height: 300 x 200 becomes 300 x
    // 100, not 150 x 100.
    settings.setValue(QStringLiteral("maxBildhohe"), QStringLiteral("100"));
    settings.setValue(QStringLiteral("maxBildbreite"), QString());
    const QString p = picture(QStringLiteral("bild.png"), QSize(300, 200));
    step.run(p, SizeRule::Variant::ChangeLoop, false, 1);
    EXPECT_EQ(TestSupport::readBytes(pictures + QStringLiteral("temp.bmp")), before);
    EXPECT_EQ(DawnshiftTest::pictureSize(setter.paths.last()), QSize(300, 100));
}

TEST_F(StepFixture, EmptyLimitsSetThePictureItself)
{
    // A key stored as empty means no limit, unlike an absent key, with which a 4800 x 3600 picture
    // is reduced.
    settings.setValue(QStringLiteral("maxBildhohe"), QString());
    settings.setValue(QStringLiteral("maxBildbreite"), QString());
    const QString p = picture(QStringLiteral("bild.jpg"), QSize(5000, 4000));
    step.run(p, SizeRule::Variant::ChangeLoop, false, 3);
    EXPECT_EQ(setter.paths, QStringList{p});
    EXPECT_TRUE(copies().isEmpty());

    // "letztes Wallpaper" converts all the same, at its own size.
    step.run(p, SizeRule::Variant::LastWallpaper, false, 3);
    EXPECT_EQ(DawnshiftTest::pictureSize(setter.paths.last()), QSize(5000, 4000));
}

TEST_F(StepFixture, PauseConvertsButSetsAndSavesNothing)
{
    settings.setValue(QStringLiteral("BildChangeNr"), QStringLiteral("2"));
    const QString p = picture(QStringLiteral("gross.jpg"), QSize(4000, 3000));
    // The third argument is the pause. The 2 stored above must outlive the 9 passed here.
    const WallpaperStep::Outcome out = step.run(p, SizeRule::Variant::ChangeLoop, true, 9);
    EXPECT_TRUE(setter.paths.isEmpty());
    EXPECT_TRUE(out.wallpaper.isEmpty());
    EXPECT_EQ(settings.value(QStringLiteral("BildChangeNr"), {}), QStringLiteral("2"));
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(StepFixture, ARefusedWallpaperKeepsTheOldCopy)
{
    const QString first = picture(QStringLiteral("a.jpg"), QSize(4000, 3000));
    step.run(first, SizeRule::Variant::ChangeLoop, false, 1);
    const QStringList before = copies();
    ASSERT_EQ(before.size(), 1);
    // From here on the setter refuses. The second run must then leave no copy of its own and keep
    // the first one; comparing the names, not just their number, tells the two apart.
    setter.answer = false;
    const QString second = picture(QStringLiteral("b.jpg"), QSize(5000, 3000));
    const WallpaperStep::Outcome out = step.run(second, SizeRule::Variant::ChangeLoop, false, 2);
    EXPECT_FALSE(out.accepted);
    EXPECT_EQ(copies(), before);  // still the wallpaper
}

TEST_F(StepFixture, AFailedConversionIsReportedAndThePictureItselfIsSet)
{
    // With a height limit the loop tries a conversion, which fails because the file holds plain
    // text. The failure does not end the run: a message is shown and the source path is set.
    settings.setValue(QStringLiteral("maxBildhohe"), QStringLiteral("1080"));
    const QString broken = pictures + QStringLiteral("kaputt.jpg");
    TestSupport::writeBytes(broken, "kein Bild");

    step.run(broken, SizeRule::Variant::ChangeLoop, false, 4);
    ASSERT_EQ(prompts.messages.size(), 1);
    // m refers into the message list, so it is used only before the next run, which may append and
    // move the elements; the later checks ask for last() again.
    const Prompts::Message &m = prompts.messages[0];
    EXPECT_TRUE(m.prompt.startsWith(QStringLiteral("Fehler!\r\n")));
    EXPECT_EQ(m.title, QStringLiteral("SubMain"));
    EXPECT_EQ(m.style, 4);
    EXPECT_EQ(m.back, MessageColors::ErrorBack);
    EXPECT_FALSE(m.placed);
    EXPECT_EQ(setter.paths, QStringList{broken});

    step.run(broken, SizeRule::Variant::Reload, false, 4);
    EXPECT_EQ(prompts.messages.last().title, QStringLiteral("mnuWallpaperReload_Click"));
    EXPECT_TRUE(prompts.messages.last().placed);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(StepFixture, LastWallpaperShowsAConversionErrorAndSetsThePictureItself)
{
    const QString broken = pictures + QStringLiteral("kaputt.jpg");
    TestSupport::writeBytes(broken, "kein Bild");
    int calls = 0;
    // Counts the calls and passes them on to the real conversion. The lambda holds calls by
    // reference, so no run may use this converter after the test body ends.
    step.setConverter([&calls](const QString &source, const QString &target, const QByteArray &format, QSize size,
                               int quality) {
        ++calls;
        return PictureConversion::convert(source, target, format, size, quality);
    });
    const WallpaperStep::Outcome out = step.run(broken, SizeRule::Variant::LastWallpaper, false, 4);
    EXPECT_EQ(calls, 1);  // only a "JPEG error" is tried again
    // A shown message is not yet "reported", which stands for giving up: here the picture itself
    // was set and its number saved.
    EXPECT_FALSE(out.reported);
    EXPECT_EQ(setter.paths, QStringList{broken});
    EXPECT_EQ(settings.value(QStringLiteral("BildChangeNr"), {}), QStringLiteral("4"));
    ASSERT_EQ(prompts.messages.size(), 1);
    const Prompts::Message &m = prompts.messages[0];
    EXPECT_TRUE(m.prompt.startsWith(QStringLiteral("Fehler!\r\nBild kann nicht gelesen werden")));
    EXPECT_EQ(m.title, QStringLiteral("frmTrayIcon_mnuLastWallpaper_Click"));
    EXPECT_EQ(m.back, MessageColors::ErrorBack);
    EXPECT_TRUE(m.placed);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(StepFixture, OnlyLastWallpaperTriesAJpegErrorAgainAndGivesUpInTime)
{
    settings.setValue(QStringLiteral("maxBildhohe"), QStringLiteral("32"));  // every variant converts
    const QString p = picture(QStringLiteral("bild.jpg"), QSize(64, 48));
    // A converter that fails answers with an error text. This one contains "JPEG error", the part
    // that allows another attempt.
    const QString jpegError = QStringLiteral("Bild kann nicht gelesen werden: bild.jpg (JPEG error 42)");
    struct Case
    {
        SizeRule::Variant variant;
        int failures;      // the converter fails this often, then works
        int calls;         // expected calls of the converter
        bool copySet;      // the converted copy became the wallpaper
        bool pictureSet;   // the picture itself became the wallpaper
        bool reported;     // the command gave up with its trace
    };
    // The first attempt plus the retries. The case with 2 failures needs at least 2 retries, and
    // 99 failures must cover every attempt, so these cases fit a constant from 2 to 98.
    const int last = 1 + WallpaperStep::LastWallpaperRetries;
    const Case cases[] = {
        {SizeRule::Variant::LastWallpaper, 2, 3, true, false, false},
        {SizeRule::Variant::LastWallpaper, 99, last, false, false, true},
        {SizeRule::Variant::ChangeLoop, 2, 1, false, true, false},
        {SizeRule::Variant::Reload, 2, 1, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(WallpaperStep::errorTitle(c.variant).toStdString() + " failures " + std::to_string(c.failures));
        // The cases share one fixture, so what the case before recorded has to go, or the paths
        // and messages would add up.
        setter.paths.clear();
        prompts.messages.clear();
        int calls = 0;
        // Replaces the converter of the previous round, whose references to calls and c are no
        // longer valid. With 2 failures, calls 1 and 2 return the error and call 3 converts.
        step.setConverter([&](const QString &source, const QString &target, const QByteArray &format, QSize size,
                              int quality) {
            if (++calls <= c.failures)
                return jpegError;
            return PictureConversion::convert(source, target, format, size, quality);
        });
        const WallpaperStep::Outcome out = step.run(p, c.variant, false, 2);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(out.reported, c.reported);
        if (c.copySet) {
            ASSERT_EQ(setter.paths.size(), 1);
            EXPECT_TRUE(setter.paths[0].startsWith(cache + WallpaperStep::CopyPrefix));
            EXPECT_TRUE(prompts.messages.isEmpty());
        } else if (c.pictureSet) {
            EXPECT_EQ(setter.paths, QStringList{p});
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_EQ(prompts.messages[0].prompt, QStringLiteral("Fehler!\r\n") + jpegError);
        } else {
            EXPECT_TRUE(setter.paths.isEmpty());
            ASSERT_EQ(prompts.messages.size(), 1);  // once, after the last attempt
            const Prompts::Message &m = prompts.messages[0];
            EXPECT_EQ(m.title, QStringLiteral("frmTrayIcon_mnuLastWallpaper_Click"));
            EXPECT_TRUE(m.placed);
            // Giving up shows the trace without the "Fehler!" line in front; the path of the
            // picture appears twice, plain and after "sb= ".
            EXPECT_TRUE(m.prompt.startsWith(jpegError + QStringLiteral("\r\n") + p + QStringLiteral("\r\nsb= ") + p));
            EXPECT_TRUE(m.prompt.contains(QStringLiteral("sMsg ") + jpegError));
        }
    }
}
