// Save as: the target name, the types and the conversion of each type.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/PictureConversion.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/SaveAs.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

using TestSupport::readBytes;

TEST(SaveAs, TargetNameReplacesWhatFollowsTheLastDot)
{
    struct Case
    {
        const char *chosen;
        const char *extension;
        const char *target;
    };
    // Only a dot inside the file name, and not at its start, begins an extension. An empty result
    // means that there is no usable name: the path ends in a slash, is empty, or holds a tab or
    // line break.
    const Case cases[] = {
        {"/b/IMG_1.jpg", "png", "/b/IMG_1.png"},
        {"/b/IMG_1.jpg", "heif", "/b/IMG_1.heif"},
        {"/b/IMG_1.jpeg", "png", "/b/IMG_1.png"},
        {"/b/Urlaub", "png", "/b/Urlaub.png"},
        {"/b/Urlaub.", "jpg", "/b/Urlaub.jpg"},
        {"/b/Ur.laub.tif", "bmp", "/b/Ur.laub.bmp"},
        {"/b.alt/Urlaub", "png", "/b.alt/Urlaub.png"},  // a dot in a folder is no extension
        {"/b/.versteckt", "png", "/b/.versteckt.png"},
        {"/b/", "png", ""},
        {"", "png", ""},
        {"/b/Abend\tTAB.jpg", "png", ""},  // a name no list could hold
        {"/b/a\nb.jpg", "png", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SaveAs::targetName(QString::fromUtf8(c.chosen), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.target))
            << c.chosen;
}

TEST(SaveAs, TypesAndFilters)
{
    EXPECT_EQ(SaveAs::nameFilters(),
              (QStringList{QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("JEPG (*.jpg)"), QStringLiteral("GIF (*.gif)"),
                           QStringLiteral("PNG (*.png)"), QStringLiteral("HEIF (*.heif)"), QStringLiteral("DNG (*.dng)"),
                           QStringLiteral("ARW (*.arw)")}));
    // Types are numbered from 1 in the order of the filters above, so reordering them changes the
    // numbers. An unknown filter gives 0, and a number past the seventh type gives a null pointer
    // that callers have to check.
    EXPECT_EQ(SaveAs::typeOfFilter(QStringLiteral("PNG (*.png)")), 4);
    EXPECT_EQ(SaveAs::typeOfFilter(QStringLiteral("Alle (*)")), 0);
    EXPECT_EQ(SaveAs::type(2)->extension, QStringLiteral("jpg"));
    EXPECT_EQ(SaveAs::type(8), nullptr);
    // The closing slash is kept, so a file name can be appended directly.
    EXPECT_EQ(SaveAs::chosenFolder(QStringLiteral("/a/b/IMG_1.png")), QStringLiteral("/a/b/"));

    // The sizes are free text: "1600 px" counts as 1600 and "abc" as 0, which leaves that side
    // open. Size and quality apply to JPEG alone; PNG gets 0 x 0 and -1 from the same values.
    const SaveAs::JpegValues jpeg{QStringLiteral("1600 px"), QStringLiteral("abc"), 85};
    const SaveAs::Conversion c = SaveAs::conversionFor(*SaveAs::type(2), jpeg);
    EXPECT_EQ(c.size, QSize(1600, 0));
    EXPECT_EQ(c.quality, 85);
    const SaveAs::Conversion png = SaveAs::conversionFor(*SaveAs::type(4), jpeg);
    EXPECT_EQ(png.size, QSize(0, 0));
    EXPECT_EQ(png.quality, -1);
}

TEST(SaveAs, JpegValuesRoundTripThroughTheSettings)
{
    // Values left by another test would hide the defaults read below, so the shared store is
    // emptied first.
    MemorySettingsStore::clearAll();
    MemorySettingsStore store(QStringLiteral("Raderuzado"));
    SaveAs::JpegValues v = SaveAs::JpegValues::read(store);
    EXPECT_EQ(v.width, QStringLiteral("1920"));
    EXPECT_EQ(v.height, QStringLiteral("1080"));
    EXPECT_EQ(v.quality, 100);
    v = {QString(), QStringLiteral("800"), 85};
    v.store(store);
    EXPECT_EQ(store.value(QStringLiteral("JPEGwidth"), QString()), QString());
    // The keys must stay spelt exactly as here, or values already stored would no longer be found.
    EXPECT_EQ(store.value(QStringLiteral("JPEGheigth"), QString()), QStringLiteral("800"));
    EXPECT_EQ(store.value(QStringLiteral("JPEGkompression"), QString()), QStringLiteral("85"));
    // A width stored as empty stays empty and becomes 0; it does not fall back to 1920. Only a
    // missing key brings the default.
    EXPECT_EQ(SaveAs::JpegValues::read(store).size(), QSize(0, 800));
}

TEST(SaveAs, ExistingTargetsIncludeHiddenFilesAndDanglingLinks)
{
    QTemporaryDir dir;
    const QString hidden = dir.path() + QStringLiteral("/.Bild.png");
    TestSupport::writeBytes(hidden, "x");
    EXPECT_TRUE(SaveAs::targetExists(hidden));
    const QString link = dir.path() + QStringLiteral("/link.png");
    // The link points to nothing. QFileInfo::exists() follows links and would report no file, so
    // the link itself has to be looked for as well.
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/nowhere"), link));
    EXPECT_TRUE(SaveAs::targetExists(link));
    EXPECT_FALSE(SaveAs::targetExists(dir.path() + QStringLiteral("/neu.png")));
    const BoxMessage q = SaveAs::overwriteQuestion(hidden);
    EXPECT_EQ(q.prompt, QStringLiteral("Soll die vorhandene Datei überschrieben werden?\r\n\r\n") + hidden);
    EXPECT_EQ(q.style, 22);
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(q.title, QStringLiteral("Sicherheitsabfrage"));
}

TEST(PictureConversion, EveryWritableTypeAndTheOthersFail)
{
    QTemporaryDir dir;
    const QString source = dir.path() + QStringLiteral("/IMG_1.jpg");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    ASSERT_TRUE(image.save(source, "JPEG"));
    // Kept to show at the end that none of the conversions touched the source.
    const QByteArray bytes = readBytes(source);

    for (const char *format : {"bmp", "png", "jpeg"}) {
        const QString target = dir.path() + QStringLiteral("/out.") + QString::fromLatin1(format);
        // An empty text means success; anything else is the error to show. The size 0 x 0 keeps
        // the picture's own.
        EXPECT_EQ(PictureConversion::convert(source, target, format, QSize(0, 0)), QString()) << format;
        QImageReader reader(target);
        EXPECT_EQ(reader.format(), QByteArray(format));
        EXPECT_EQ(reader.size(), QSize(300, 200));
        // An existing file is replaced as well.
        EXPECT_EQ(PictureConversion::convert(source, target, format, QSize(150, 0), 90), QString()) << format;
        // A side of 0 follows from the other: 150 is half of 300, so the height becomes 100.
        EXPECT_EQ(QImageReader(target).size(), QSize(150, 100));
    }
    // Sizes above the original are honoured too: twice the width gives twice the height.
    EXPECT_EQ(PictureConversion::convert(source, dir.path() + QStringLiteral("/big.jpg"), "jpeg", QSize(600, 0)), QString());
    EXPECT_EQ(QImageReader(dir.path() + QStringLiteral("/big.jpg")).size(), QSize(600, 400));

    // Types Qt cannot write here end with a text and write nothing.
    for (const char *format : {"heif", "dng", "arw"}) {
        const QString target = dir.path() + QStringLiteral("/out.") + QString::fromLatin1(format);
        const QString error = PictureConversion::convert(source, target, format, QSize(0, 0));
        // The text has to name the type in capitals, so that the user sees which one failed.
        EXPECT_TRUE(error.contains(QString::fromLatin1(format).toUpper())) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    // A failure leaves an existing target whole.
    const QString kept = dir.path() + QStringLiteral("/kept.png");
    TestSupport::writeBytes(kept, "old");
    // The source does not exist, so the call fails before the old file may be replaced.
    EXPECT_FALSE(PictureConversion::convert(dir.path() + QStringLiteral("/none.jpg"), kept, "png", QSize()).isEmpty());
    EXPECT_EQ(readBytes(kept), QByteArray("old"));
    EXPECT_EQ(readBytes(source), bytes);
    // Hidden files are listed as well, so a forgotten temporary file shows up after successes and
    // failures alike.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("tmp")), QStringList());
}
