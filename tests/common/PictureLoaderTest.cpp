/*
 * Tests loading a picture from a file name, with its German error texts, and reading a picture's
 * size without loading it. The fixture writes real, damaged or mislabelled files into a temporary
 * folder, and the tests compare the returned image and the error text with what is expected. A
 * null image with an empty error means that no name was given; otherwise a null image comes with a
 * text.
 */
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/modDesktop2.h"
#include "common/core/modDesktop3.h"
#include "TestSupport.h"

using modDesktop2::LoadPictureEx;

namespace {

// Ends with a line break because the text for the decoder's status is appended to it.
const QString BitmapFailed = QStringLiteral("Bitmap kann nicht aus Bild-Datei erstellt werden\r\n");
const QString PlainFailed = QStringLiteral("Laden des Bildes scheitert (Loadpicture)");

class PictureLoader : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.path() + u'/' + name; }
    // Without an image it writes a plain one of 40 x 30 pixels. The format is passed separately
    // from the name, so a file can hold something other than its extension says.
    QString picture(const QString &name, const char *format, QImage image = QImage()) const
    {
        if (image.isNull()) {
            image = QImage(40, 30, QImage::Format_RGB32);
            image.fill(qRgb(200, 30, 10));
        }
        // EXPECT is needed here: a failing ASSERT returns without a value, which a function
        // returning QString does not allow.
        EXPECT_TRUE(image.save(path(name), format)) << name.toStdString();
        return path(name);
    }
    QString bytes(const QString &name, const QByteArray &data) const
    {
        TestSupport::writeBytes(path(name), data);
        return path(name);
    }
    // GoogleTest builds a new fixture for each test, so files never carry over from one test to
    // the next.
    QTemporaryDir dir;
};

}  // namespace

TEST_F(PictureLoader, FailuresInTheOrderOfTheChecks)
{
    // The name that is too short has to be relative, since a full path would be long enough. The
    // loop below uses EXPECT only, so the old folder is restored even after a failure.
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(dir.path());
    bytes(QStringLiteral("a.jp"), QByteArray(100, 'x'));  // exists, but the name is too short
    QDir().mkpath(path(QStringLiteral("ordner.jpg")));
    // The rows show which check wins. The empty "leer.txt" is reported as empty and not as
    // unsupported, so size comes before type. Nine bytes still count as empty, while ten reach the
    // decoder and fail there.
    struct Case {
        QString file;
        QString error;
    } cases[] = {
        {QStringLiteral("a.jp"), QStringLiteral("Ungeeigneter Dateiname")},
        {QStringLiteral(" a.jp "), QStringLiteral("Ungeeigneter Dateiname")},
        {path(QStringLiteral("fehlt.jpg")), QStringLiteral("Datei nicht vorhanden/verfügbar")},
        {path(QStringLiteral("ordner.jpg")), QStringLiteral("Datei nicht vorhanden/verfügbar")},
        {bytes(QStringLiteral("neun.jpg"), QByteArray(9, 'x')), QStringLiteral("Leere Datei")},
        {bytes(QStringLiteral("leer.txt"), QByteArray()), QStringLiteral("Leere Datei")},
        {bytes(QStringLiteral("text.txt"), QByteArray(50, 'x')), QStringLiteral("Bildformat wird nicht unterstützt")},
        {bytes(QStringLiteral("bild.jpgx"), QByteArray(50, 'x')), QStringLiteral("Bildformat wird nicht unterstützt")},
        {bytes(QStringLiteral("zehn.jpg"), QByteArray(10, 'x')), BitmapFailed + QStringLiteral("unbekanntes Bildformat")},
        {bytes(QStringLiteral("junk.PNG"), QByteArray(300, '\x17')), BitmapFailed + QStringLiteral("unbekanntes Bildformat")},
        {bytes(QStringLiteral("junk.bmp"), QByteArray(300, '\x17')), PlainFailed},
        // No reader for Windows metafiles: a clear text, never a crash.
        {bytes(QStringLiteral("bild.emf"), QByteArray::fromHex("0100000084000000") + QByteArray(200, '\0')), PlainFailed},
        {bytes(QStringLiteral("bild.WMF"), QByteArray::fromHex("d7cdc69a0000") + QByteArray(200, '\0')), PlainFailed},
    };
    for (const Case &c : cases) {
        // Starting with an old text shows that the call replaces it and does not leave or extend
        // it.
        QString err = QStringLiteral("alt");
        const QImage image = LoadPictureEx(c.file, err);
        EXPECT_TRUE(image.isNull()) << c.file.toStdString();
        EXPECT_EQ(err, c.error) << c.file.toStdString();
    }
    QDir::setCurrent(oldCurrent);
}

TEST_F(PictureLoader, EmptyNameIsNoFailure)
{
    // A name of blanks is treated like an empty one. The old error text must be cleared as well,
    // since the caller could not otherwise tell this from a failure.
    for (const QString &name : {QString(), QStringLiteral("   ")}) {
        QString err = QStringLiteral("alt");
        EXPECT_TRUE(LoadPictureEx(name, err).isNull());
        EXPECT_EQ(err, QString());
    }
}

TEST_F(PictureLoader, LoadsEveryTypeOfTheTable)
{
    // Icons and cursors get a small opaque image of their own in place of the default one.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(qRgba(0, 0, 255, 255));
    const QString files[] = {
        picture(QStringLiteral("a.jpg"), "jpg"),
        picture(QStringLiteral("b.JPEG"), "jpg"),
        picture(QStringLiteral("c.jpe"), "jpg"),
        picture(QStringLiteral("d.jfif"), "jpg"),
        picture(QStringLiteral("e.png"), "png"),
        bytes(QStringLiteral("f.gif"), QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b")),
        picture(QStringLiteral("g.tif"), "tiff"),
        picture(QStringLiteral("h.Tiff"), "tiff"),
        picture(QStringLiteral("i.bmp"), "bmp"),
        picture(QStringLiteral("j.dib"), "bmp"),
        picture(QStringLiteral("k.ico"), "ico", icon),
        picture(QStringLiteral("l.cur"), "cur", icon),
        // The decoder goes by content, as the Windows loaders did.
        picture(QStringLiteral("m-eigentlich-png.jpg"), "png"),
        // Dot files are simply files here.
        picture(QStringLiteral(".versteckt.png"), "png"),
    };
    // The mixed-case extensions in the list show that the type lookup ignores case.
    for (const QString &file : files) {
        QString err = QStringLiteral("alt");
        const QImage image = LoadPictureEx(file, err);
        EXPECT_FALSE(image.isNull()) << file.toStdString();
        EXPECT_EQ(err, QString()) << file.toStdString();
    }
    QString err;
    // Blanks around the name are removed before the file is opened; the size proves that the
    // intended picture was loaded.
    EXPECT_EQ(LoadPictureEx(QStringLiteral("  ") + files[0] + QStringLiteral("  "), err).size(), QSize(40, 30));
    EXPECT_EQ(err, QString());
}

TEST_F(PictureLoader, BitmapsThroughGdipGetTheBitmapTexts)
{
    // The same broken file is loaded twice, and only the fourth argument differs. It selects which
    // of the two error texts the caller sees.
    const QString junk = bytes(QStringLiteral("junk.rle"), QByteArray(64, '\x01'));
    QString err;
    LoadPictureEx(junk, err, false, false);
    EXPECT_EQ(err, PlainFailed);
    LoadPictureEx(junk, err, false, true);
    EXPECT_EQ(err, BitmapFailed + QStringLiteral("unbekanntes Bildformat"));
}

TEST_F(PictureLoader, TransparentPngShowsBlack)
{
    // White with alpha 0 is the telling pixel: merely dropping the alpha channel would show it
    // white, while blending onto black gives black.
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(255, 255, 255, 0));
    image.setPixel(2, 0, qRgba(200, 100, 50, 255));
    image.setPixel(3, 0, qRgba(200, 100, 0, 128));
    const QString file = picture(QStringLiteral("transparent.png"), "png", image);
    QString err;
    const QImage loaded = LoadPictureEx(file, err);
    ASSERT_FALSE(loaded.isNull()) << err.toStdString();
    EXPECT_FALSE(loaded.hasAlphaChannel());
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(loaded.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(loaded.pixel(2, 0), qRgb(200, 100, 50));
    // Half-transparent red over black is 200 * 128 / 255, about 100; the tolerance allows for
    // rounding in the blend.
    EXPECT_NEAR(qRed(loaded.pixel(3, 0)), 100, 1);
}

TEST_F(PictureLoader, LargePhotosLoadOversizedOnesAreOutOfMemory)
{
    QImage photo(7000, 5500, QImage::Format_RGB32);  // 38.5 megapixels, 154 MB decoded
    photo.fill(qRgb(90, 120, 200));
    QImageWriter writer(path(QStringLiteral("gross.jpg")), "jpg");
    // Low quality keeps the file small; the test is about the decoded size.
    writer.setQuality(10);
    ASSERT_TRUE(writer.write(photo));
    // Frees the 154 MB before the loader needs the same amount again.
    photo = QImage();
    QString err;
    EXPECT_EQ(LoadPictureEx(path(QStringLiteral("gross.jpg")), err).size(), QSize(7000, 5500));
    EXPECT_EQ(err, QString());

    // A PNG header that claims 30000 x 30000 pixels (3.6 GB).
    const QString huge = bytes(QStringLiteral("riesig.png"),
                               QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200007530000075300802000000e9456fed"
                                                   "0000001149444154789c63601805a360140c77000003e80001b3a6d346"
                                                   "0000000049454e44ae426082"));
    // The size alone must lead to the refusal, reported as lack of memory like any other load
    // error and not by an exception or a crash.
    EXPECT_TRUE(LoadPictureEx(huge, err).isNull());
    EXPECT_EQ(err, BitmapFailed + QStringLiteral("Speichermangel"));
    // Reading the size needs no pixel memory, so it works for a picture that cannot be loaded.
    EXPECT_EQ(modDesktop3::PictureSizeFromFile(huge), QSize(30000, 30000));
}

TEST_F(PictureLoader, UnreadableFileIsAccessDenied)
{
    const QString file = picture(QStringLiteral("gesperrt.png"), "png");
    // The file stays in place and keeps its content; only the right to read it is taken away, so
    // the error can come from nothing else.
    QFile::setPermissions(file, QFileDevice::WriteOwner);
    // Some accounts, such as root, can read the file regardless. The loader would then succeed, so
    // the test is skipped.
    if (QFile(file).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read every file";
    QString err;
    EXPECT_TRUE(LoadPictureEx(file, err).isNull());
    EXPECT_EQ(err, BitmapFailed + QStringLiteral("Zugriff verweigert"));
}

TEST(GdipStatusText, Table)
{
    // Codes without a text of their own, such as 6 and 14 to 16, give an empty string, as do
    // values outside the table like -1. Code 0 means success and has no text either.
    const std::pair<int, const char *> cases[] = {
        {-1, ""}, {0, ""}, {1, "fehlerhafte Initialisierung"}, {2, "Ungeeigneter Parameter"},
        {3, "Speichermangel"}, {4, "GDIPlus ist noch beschäftigt"}, {5, "Buffer zu klein"}, {6, ""},
        {7, "Windows32-Fehler"}, {8, "Falscher interner Zustand"}, {9, "Abbruch der Operation"},
        {10, "Datei nicht gefunden"}, {11, "Wert-Überlauf"}, {12, "Zugriff verweigert"},
        {13, "unbekanntes Bildformat"}, {14, ""}, {15, ""}, {16, ""},
        {17, "GDIPlus-Version wird nicht unterstützt"}, {18, "Keine GDIPlus-Verbindung"},
        {19, "Eigenschaft nicht gefunden"}, {20, "Eigenschaft wird nicht unterstützt"}, {21, ""},
    };
    for (const auto &[code, text] : cases)
        EXPECT_EQ(modDesktop2::GdipStatusText(code), QString::fromUtf8(text)) << code;
}

TEST_F(PictureLoader, SizesFromPictureAndFromHeader)
{
    QImage big(1200, 800, QImage::Format_RGB32);
    big.fill(Qt::gray);
    const QString jpg = picture(QStringLiteral("gross.jpg"), "jpg", big);
    EXPECT_EQ(modDesktop3::PictureSizeFromFile(jpg), QSize(1200, 800));
    EXPECT_EQ(modDesktop3::PictureSizeFromFile(picture(QStringLiteral("k.png"), "png")), QSize(40, 30));
    // A default QSize is -1 x -1 and counts as invalid, which is how an unreadable or absent file
    // can be told from a real size.
    EXPECT_FALSE(modDesktop3::PictureSizeFromFile(bytes(QStringLiteral("junk.jpg"), QByteArray(300, 'x'))).isValid());
    EXPECT_FALSE(modDesktop3::PictureSizeFromFile(path(QStringLiteral("fehlt.jpg"))).isValid());

    // The header is enough: a JPEG cut after its first kilobytes still tells its size.
    const QByteArray cut = TestSupport::readBytes(jpg).left(700);
    EXPECT_EQ(modDesktop3::PictureSizeFromFile(bytes(QStringLiteral("cut.jpg"), cut)), QSize(1200, 800));

    // 7 and 9 are arbitrary marks: a null image must leave the caller's values alone and not set
    // them to 0.
    float w = 7, h = 9;
    modDesktop3::PictureSizePixels(QImage(), w, h);
    EXPECT_EQ(w, 7.0f);
    EXPECT_EQ(h, 9.0f);
    QString err;
    modDesktop3::PictureSizePixels(LoadPictureEx(jpg, err), w, h);
    EXPECT_EQ(w, 1200.0f);
    EXPECT_EQ(h, 800.0f);
}
