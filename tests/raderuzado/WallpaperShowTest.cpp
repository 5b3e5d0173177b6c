// Hintergrundbild through the command wallpaper back-end: the picture file itself, or a
// reduced copy in the cache folder; the picture stays as it was and no work file is left.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

#include "platform/SettingsStore.h"
#include "platform/WallpaperSetter.h"
#include "raderuzado/core/WallpaperCopy.h"
#include "raderuzado/core/WallpaperShow.h"
#include "ScopedEnv.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

using TestSupport::readBytes;

namespace {

// Hidden files are included so that a work file with a leading dot can't go unnoticed. A folder
// that doesn't exist gives an empty list, just as an empty one does.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Gives each test its own folders, settings and fake wallpaper command. The setter is created with
// a pointer to store, so it's declared after store and is destroyed before it.
class WallpaperShowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The call is static: the stored values don't belong to a single store object, and what an
        // earlier test left would otherwise act as a limit here.
        MemorySettingsStore::clearAll();
        pictures = dir.path() + QStringLiteral("/Bilder/");
        cache = dir.path() + QStringLiteral("/cache/raderuzado-suite/");
        // Only the picture folder is made. The cache folder is left to the code under test, which
        // has to create it when it first needs a copy.
        QDir().mkpath(pictures);
        commands.add(QStringLiteral("setwall"));
        // The command carries arguments of its own. They have to arrive as separate words, with
        // the picture's path added as the last one.
        store.setValue(WallpaperSetter::CommandKey, commands.dir() + QStringLiteral("/setwall --mode fill"));
        setter = WallpaperSetter::create(&store);
        // Stops the test if another back-end was picked, because the later checks read only what
        // the fake command received.
        ASSERT_EQ(setter->backendName(), QStringLiteral("command"));
    }

    // A picture of the given size in the picture folder; returns its bytes.
    QByteArray picture(const QString &name, QSize size, const char *format)
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        EXPECT_TRUE(image.save(pictures + name, format));
        // The bytes of the file are kept, not its pixels, so a test also notices a picture that
        // was saved again and merely looks the same.
        return readBytes(pictures + name);
    }

    // The default numbers differ so that the outcome shows what happened: 3 means the entry's
    // number was taken over, 7 that the current one was kept.
    WallpaperShow::Outcome run(const QString &entry, int tab = 1, int number = 3, int current = 7)
    {
        // A new object for each call, so whatever one run must know about the one before has to
        // come from the settings, the setter or the cache folder.
        WallpaperShow show(store, *setter, cache);
        WallpaperShow::Request r;
        r.tab = tab;
        r.pictureFolder = pictures;
        r.entryText = entry;
        r.entryNumber = number;
        r.AktuelleBildNr = current;
        return show.run(r);
    }

    // One flat list over all calls so far: last() is the path given most recently, and count() of
    // a path tells how often it was set.
    QStringList wallpapers() const { return commands.argsOf(QStringLiteral("setwall")); }

    // Declared first, so the variable is in place before the other members are built and is given
    // up only after they are gone.
    ScopedEnv backend{"SUITE_WALLPAPER_BACKEND", "command"};
    QTemporaryDir dir;
    TestSupport::FakeCommands commands;
    MemorySettingsStore store{QStringLiteral("Raderuzado")};
    std::unique_ptr<WallpaperSetter> setter;
    QString pictures;
    QString cache;
};

}  // namespace

TEST_F(WallpaperShowTest, WithoutLimitThePictureFileItselfIsSet)
{
    const QByteArray bytes = picture(QStringLiteral("Strand.jpg"), {400, 300}, "JPEG");
    const WallpaperShow::Outcome out = run(QStringLiteral("Strand.jpg"));
    EXPECT_FALSE(out.error.isSet());
    EXPECT_TRUE(out.accepted);
    EXPECT_EQ(wallpapers(), (QStringList{QStringLiteral("--mode"), QStringLiteral("fill"), pictures + QStringLiteral("Strand.jpg")}));
    EXPECT_EQ(out.AktuelleBildNr, 3);
    EXPECT_EQ(readBytes(pictures + QStringLiteral("Strand.jpg")), bytes);
    EXPECT_EQ(filesIn(pictures), QStringList{QStringLiteral("Strand.jpg")});
    EXPECT_TRUE(filesIn(cache).isEmpty());
}

TEST_F(WallpaperShowTest, WithLimitAReducedCopyInTheCacheIsSet)
{
    // PNG too: the rule measures every type the reader knows.
    for (const char *format : {"JPEG", "PNG"}) {
        // Gives "Berg.jpeg" and "Berg.png". The copy ends in ".jpg" and holds JPEG data for both.
        const QString name = QStringLiteral("Berg.") + QString::fromLatin1(format).toLower();
        const QByteArray bytes = picture(name, {800, 600}, format);
        store.setValue(QStringLiteral("maxBildhohe"), QStringLiteral("300"));
        store.setValue(QStringLiteral("maxBildhochProportional"), QStringLiteral("1"));
        const WallpaperShow::Outcome out = run(name);
        ASSERT_FALSE(out.error.isSet()) << out.error.description.toStdString();
        EXPECT_TRUE(out.notes.isEmpty());
        const QString copy = wallpapers().last();
        EXPECT_EQ(copy, out.wallpaper);
        EXPECT_TRUE(copy.startsWith(cache + WallpaperCopy::Prefix)) << copy.toStdString();
        EXPECT_TRUE(copy.endsWith(QStringLiteral(".jpg")));
        QImageReader reader(copy);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        // The flag keeps the proportions: 300 of 600 pixels in height is one half, so the width of
        // 800 becomes 400.
        EXPECT_EQ(reader.size(), QSize(400, 300));
        // In the second round this also shows that the copy from the first round was removed, as
        // only the new one may be left.
        EXPECT_EQ(readBytes(pictures + name), bytes);
        // The copy is the one file in the cache; nothing was written beside the picture.
        EXPECT_EQ(filesIn(cache), QStringList{QFileInfo(copy).fileName()});
        EXPECT_FALSE(filesIn(pictures).join(u' ').contains(QStringLiteral("temp")));
    }
    EXPECT_EQ(filesIn(pictures).size(), 2);
}

TEST_F(WallpaperShowTest, EachCopyGetsANewNameAndTheOldOneGoesAfterTheNextIsSet)
{
    picture(QStringLiteral("A.jpg"), {600, 400}, "JPEG");
    store.setValue(QStringLiteral("maxBildbreite"), QStringLiteral("300"));
    const QString first = run(QStringLiteral("A.jpg")).wallpaper;
    const QString second = run(QStringLiteral("A.jpg")).wallpaper;
    EXPECT_NE(first, second);
    // The first copy may go only because the second has already been set.
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_EQ(filesIn(cache), QStringList{QFileInfo(second).fileName()});
    // Without the proportional flag only the width is cut, from 600 to 300, and the height stays
    // at 400.
    EXPECT_EQ(QImageReader(second).size(), QSize(300, 400));

    // Without a limit the picture itself takes the copy's place, and the copy goes.
    store.setValue(QStringLiteral("maxBildbreite"), QString());
    EXPECT_EQ(run(QStringLiteral("A.jpg")).wallpaper, pictures + QStringLiteral("A.jpg"));
    EXPECT_TRUE(filesIn(cache).isEmpty());
}

TEST_F(WallpaperShowTest, ARefusedWallpaperKeepsTheOldCopyAndTheNumber)
{
    picture(QStringLiteral("A.jpg"), {600, 400}, "JPEG");
    store.setValue(QStringLiteral("maxBildbreite"), QStringLiteral("300"));
    const QString shown = run(QStringLiteral("A.jpg")).wallpaper;

    // Adds the command again under the same name, now with exit code 1, which the setter must take
    // as a refusal.
    commands.add(QStringLiteral("setwall"), 1);
    // Entry 5 is asked for while 3 is current. Taking over 5 would claim a picture that was never
    // shown.
    const WallpaperShow::Outcome out = run(QStringLiteral("A.jpg"), 1, 5, 3);
    EXPECT_FALSE(out.accepted);
    EXPECT_EQ(out.AktuelleBildNr, 3);
    ASSERT_EQ(out.notes.size(), 1);
    EXPECT_TRUE(out.notes[0].prompt.startsWith(QStringLiteral("Das Wallpaper konnte nicht gesetzt werden:")));
    // The refused run had made a copy too. It is the new one that must go, since the desktop still
    // uses the old file.
    EXPECT_EQ(filesIn(cache), QStringList{QFileInfo(shown).fileName()});
}

TEST_F(WallpaperShowTest, AFailedConversionSetsThePictureItself)
{
    const QByteArray bytes = picture(QStringLiteral("A.jpg"), {600, 400}, "JPEG");
    store.setValue(QStringLiteral("maxBildbreite"), QStringLiteral("300"));
    // A plain file where a parent folder is needed makes creating the cache fail for every user,
    // which missing write permission would not do.
    TestSupport::writeBytes(dir.path() + QStringLiteral("/blocked"), "a file, no folder");
    // Built by hand because run() always passes the fixture's cache folder.
    WallpaperShow show(store, *setter, dir.path() + QStringLiteral("/blocked/cache/"));
    WallpaperShow::Request r;
    r.pictureFolder = pictures;
    r.entryText = QStringLiteral("A.jpg");
    r.entryNumber = 2;
    const WallpaperShow::Outcome out = show.run(r);
    // A failed copy is only a note, not an error: the picture is then set at its full size and its
    // number is taken over as usual.
    ASSERT_EQ(out.notes.size(), 1);
    EXPECT_TRUE(out.notes[0].prompt.startsWith(QStringLiteral("Fehler!\r\n")));
    EXPECT_EQ(out.notes[0].title, QStringLiteral("Titel"));
    EXPECT_EQ(out.notes[0].style, 4);
    EXPECT_EQ(wallpapers().last(), pictures + QStringLiteral("A.jpg"));
    EXPECT_EQ(out.AktuelleBildNr, 2);
    EXPECT_EQ(readBytes(pictures + QStringLiteral("A.jpg")), bytes);
}

TEST_F(WallpaperShowTest, TabsAndSelection)
{
    picture(QStringLiteral("A.jpg"), {60, 40}, "JPEG");
    // Tabs 4 and 6 hold no pictures: nothing happens.
    for (int tab : {4, 6}) {
        const WallpaperShow::Outcome out = run(QStringLiteral("A.jpg"), tab);
        EXPECT_FALSE(out.ran);
        EXPECT_FALSE(out.error.isSet());
    }
    EXPECT_TRUE(wallpapers().isEmpty());
    // Search list, history and month list set the picture but keep AktuelleBildNr.
    for (int tab : {2, 3, 5}) {
        // Here 9 is the entry's number and 4 the current one, so getting 4 back proves that these
        // tabs don't move it, although the picture was set.
        const WallpaperShow::Outcome out = run(QStringLiteral("A.jpg"), tab, 9, 4);
        EXPECT_TRUE(out.accepted);
        EXPECT_EQ(out.AktuelleBildNr, 4);
    }
    EXPECT_EQ(wallpapers().count(pictures + QStringLiteral("A.jpg")), 3);
    // No selection, a missing file, an unreadable picture under a limit: the error box.
    EXPECT_EQ(run(QString(), 1, 0).error.number, 91);
    EXPECT_EQ(run(QStringLiteral("fehlt.jpg")).error.number, 53);
    // The file exists, so this isn't the missing-file case above. It fails only when the limit of
    // 20 makes its size necessary.
    TestSupport::writeBytes(pictures + QStringLiteral("kaputt.jpg"), "no picture at all");
    store.setValue(QStringLiteral("maxBildhohe"), QStringLiteral("20"));
    const WallpaperShow::Outcome broken = run(QStringLiteral("kaputt.jpg"));
    EXPECT_EQ(broken.error.number, 481);
    EXPECT_EQ(broken.error.title, QStringLiteral("frmWallpapers_Hintergrundbild"));
    // A flag without its limit: the error box, nothing set.
    store.setValue(QStringLiteral("maxBildhohe"), QString());
    // The width limit is needed for this case: with both limits empty the flags are ignored and
    // the file itself is set. The height flag is then left without its height.
    store.setValue(QStringLiteral("maxBildbreite"), QStringLiteral("20"));
    store.setValue(QStringLiteral("maxBildhochProportional"), QStringLiteral("1"));
    EXPECT_EQ(run(QStringLiteral("A.jpg")).error.number, 13);
    // Still the three calls from tabs 2, 3 and 5, so none of the error cases reached the command.
    EXPECT_EQ(wallpapers().count(pictures + QStringLiteral("A.jpg")), 3);
    EXPECT_TRUE(filesIn(cache).isEmpty());
}

TEST_F(WallpaperShowTest, GnomeGetsTheCopyInBothKeys)
{
    ScopedEnv gnome("SUITE_WALLPAPER_BACKEND", "gnome");
    commands.add(QStringLiteral("gsettings"));
    // The setter from SetUp was made for the command back-end, so changing the variable has no
    // effect until a new one is created.
    setter = WallpaperSetter::create(&store);
    picture(QStringLiteral("Küste am Abend.jpg"), {600, 400}, "JPEG");
    store.setValue(QStringLiteral("maxBildhohe"), QStringLiteral("200"));
    const WallpaperShow::Outcome out = run(QStringLiteral("Küste am Abend.jpg"));
    ASSERT_TRUE(out.accepted);
    // This back-end is given a file URI, percent-encoded, and not a plain path. Light and dark
    // mode have a key each, and both must get the same URI.
    const QString uri = QUrl::fromLocalFile(out.wallpaper).toString(QUrl::FullyEncoded);
    EXPECT_EQ(commands.argsOf(QStringLiteral("gsettings")),
              (QStringList{QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"), QStringLiteral("picture-uri"), uri,
                           QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"),
                           QStringLiteral("picture-uri-dark"), uri}));
}

TEST_F(WallpaperShowTest, SampleCollectionThroughTheCommandBackEnd)
{
    const QDir data(qEnvironmentVariable("SUITE_DATA"));
    const QStringList samples = data.entryList({QStringLiteral("*.jpg")}, QDir::Files);
    // An empty sample folder has to fail the test, or the loops below would pass without checking
    // anything.
    ASSERT_FALSE(samples.isEmpty());
    for (const QString &name : samples)
        ASSERT_TRUE(QFile::copy(data.filePath(name), pictures + name));
    const QString first = samples.first();
    const QSize own = QImageReader(pictures + first).size();

    EXPECT_EQ(run(first).wallpaper, pictures + first);
    // Whole-number division, repeated in the check below, so an odd height such as 301 gives 150
    // in both places.
    store.setValue(QStringLiteral("maxBildhohe"), QString::number(own.height() / 2));
    store.setValue(QStringLiteral("maxBildhochProportional"), QStringLiteral("1"));
    const WallpaperShow::Outcome out = run(first);
    ASSERT_TRUE(out.accepted);
    EXPECT_EQ(wallpapers().last(), out.wallpaper);
    EXPECT_EQ(QImageReader(out.wallpaper).size().height(), own.height() / 2);
    // Compared with the untouched originals, since the repository's samples were copied and only
    // the copies were worked on.
    for (const QString &name : samples)
        EXPECT_EQ(readBytes(pictures + name), readBytes(data.filePath(name))) << name.toStdString();
    EXPECT_EQ(filesIn(pictures).size(), samples.size());
}
