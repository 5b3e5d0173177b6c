/*
 * Opens the two Exif windows, frmExifReader and frmExifExReader, on a tagged picture and compares
 * their lists, labels and stored geometry with what is expected. The fixture writes the picture
 * and puts its folder and name into a GlassfoldState, which each window receives together with a
 * settings store. A window fills its list when it is activated or when its fill method is called
 * directly; geometry is read when it is built and written when it is closed. Tests therefore set
 * state and settings before they create a window.
 */
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmExifExReader.h"
#include "glassfold/ui/frmExifReader.h"
#include "platform/SettingsStore.h"
#include "TestSupport.h"
#include "TiffBuilder.h"
#include "fakes/MemorySettingsStore.h"

namespace {

// A small encoded picture with a camera's Exif data spliced in, big-endian like most
// cameras write it.
QByteArray taggedJpeg(const QByteArray &make = "NIKON CORPORATION")
{
    QImage img(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(40 + x / 2, 90 + y / 2, 160));
    QByteArray encoded;
    QBuffer buf(&encoded);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 85);

    TiffBuilder b(false);
    const int ifd0 = b.addIfd();
    const int ifd1 = b.addIfd();
    const int sub = b.addIfd(false);
    b.ascii(ifd0, 271, make);
    b.ascii(ifd0, 272, "NIKON D750");
    b.rational(ifd0, 282, 300, 1);
    b.shorts(ifd0, 296, {2});
    b.ascii(ifd0, 305, "Ver.1.10");
    b.ascii(ifd0, 306, "2023:07:14 19:02:11");
    b.shorts(ifd0, 531, {2});
    b.ascii(ifd0, 33432, "Anna Berger");
    b.setExifIfd(ifd0, sub);
    b.rational(ifd1, 282, 72, 1);
    b.shorts(ifd1, 259, {6});
    b.longs(ifd1, 513, {4242});
    b.rational(sub, 33434, 1, 250);
    b.rational(sub, 33437, 28, 10);
    b.shorts(sub, 34850, {3});
    b.shorts(sub, 34855, {400});
    b.entry(sub, 36864, 7, 4, "0230");
    b.ascii(sub, 36867, "2023:07:14 18:30:05");
    b.ascii(sub, 36868, "2023:07:14 18:30:05");
    // The length is given because the last byte is zero and would otherwise be taken for the end
    // of the string.
    b.entry(sub, 37121, 7, 4, QByteArray("\x01\x02\x03\x00", 4));
    // Type 10 is TIFF's signed rational. -1 is passed as its 32-bit pattern, 4294967295, and has
    // to come back as -1/3 and not as 4294967295/3.
    b.rational(sub, 37380, quint32(-1), 3, 10);
    b.shorts(sub, 37383, {5});
    b.shorts(sub, 37385, {16});
    b.rational(sub, 37386, 50, 1);
    b.entry(sub, 40960, 7, 4, "0100");
    b.shorts(sub, 40961, {1});
    b.longs(sub, 40962, {160});
    b.longs(sub, 40963, {120});
    return TiffBuilder::splice(encoded, b.build());
}

QString cell(QTreeWidget *list, int row, int column)
{
    return list->topLevelItem(row)->text(column);
}

// Writes a window's picture where SUITE_SCREENSHOT_DIR points, for a person to look at.
void screenshot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        w->grab().save(dir + u'/' + name);
    }
}

// The activation has to be delivered before a test looks at the list, which is why the events are
// processed here and not left to a later event loop.
void activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
}

class ExifWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Values stored by an earlier test would replace the first-start size that the geometry
        // test expects.
        MemorySettingsStore::clearAll();
        TestSupport::writeBytes(dir.filePath(QStringLiteral("DSC_0815.jpg")), taggedJpeg());
        state.AktuellerPfad = dir.path() + u'/';
        state.AktuellerDateiname = QStringLiteral("DSC_0815.jpg");
    }
    QTemporaryDir dir;
    GlassfoldState state;
    MemorySettingsStore settings{QStringLiteral("Glassfold")};
};

}  // namespace

TEST_F(ExifWindowsTest, ShortTableShowsTheTaggedValues)
{
    frmExifReader w(state, settings);
    activate(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Exif Reader"));
    EXPECT_EQ(w.lblBildname->text(), QStringLiteral("DSC_0815.jpg"));
    ASSERT_EQ(w.lvwExif->topLevelItemCount(), 37);
    EXPECT_EQ(w.lvwExif->headerItem()->text(0), QStringLiteral("Bezeichnung"));
    EXPECT_EQ(w.lvwExif->headerItem()->text(1), QStringLiteral("Wert"));
    EXPECT_EQ(cell(w.lvwExif, 0, 0), QStringLiteral("Make"));
    // The file is big-endian, so the table's value still ends in a zero character; the cell must
    // show it without.
    EXPECT_EQ(cell(w.lvwExif, 0, 1), QStringLiteral("NIKON CORPORATION"));
    EXPECT_EQ(cell(w.lvwExif, 1, 1), QStringLiteral("NIKON D750"));
    EXPECT_EQ(cell(w.lvwExif, 6, 1), QStringLiteral("400"));
    EXPECT_EQ(cell(w.lvwExif, 7, 1), QStringLiteral("1/250 sec"));
    EXPECT_EQ(cell(w.lvwExif, 8, 1), QStringLiteral("2.8"));
    EXPECT_EQ(cell(w.lvwExif, 9, 1), QStringLiteral("Blende"));
    EXPECT_EQ(cell(w.lvwExif, 13, 1), QStringLiteral("2023:07:14 18:30:05"));
    EXPECT_EQ(cell(w.lvwExif, 17, 1), QStringLiteral("-1/3"));
    EXPECT_EQ(cell(w.lvwExif, 19, 1), QStringLiteral("All"));
    EXPECT_EQ(cell(w.lvwExif, 22, 1), QStringLiteral("50/1"));
    EXPECT_EQ(cell(w.lvwExif, 32, 1), QStringLiteral("3"));
    EXPECT_TRUE(w.lvwExif->topLevelItem(0)->font(0).bold());
    EXPECT_TRUE(w.lvwExif->topLevelItem(0)->font(1).bold());
    EXPECT_FALSE(w.lvwExif->topLevelItem(2)->font(0).bold());

    // Activation refills from the file, never doubling the rows.
    w.ExifReader();
    EXPECT_EQ(w.lvwExif->topLevelItemCount(), 37);
    screenshot(&w, QStringLiteral("exif-short.png"));
}

TEST_F(ExifWindowsTest, ButtonOpensTheFullTableModallyOverTheShortOne)
{
    frmExifReader w(state, settings);
    activate(&w);
    EXPECT_EQ(w.cmdExifExtentions->text(), QStringLiteral("alle..."));
    EXPECT_EQ(w.cmdExifExtentions->toolTip(), QStringLiteral(" gesamte Exif anzeigen "));

    QStringList seen;
    int rows = 0;
    bool modal = false;
    QWidget *parent = nullptr;
    // click() does not return while the modal window is open, so the checks are queued first and
    // run inside that window's event loop. If no such window is found, rows stays 0 and the count
    // check below fails. Results are copied into locals because the window may be gone after
    // click() returns.
    QTimer::singleShot(0, [&] {
        auto *full = qobject_cast<frmExifExReader *>(QApplication::activeModalWidget());
        if (!full)
            return;
        modal = full->isModal();
        parent = full->parentWidget();
        // Lets the window handle its show and activation, so the list is filled before it is
        // counted.
        QApplication::processEvents();
        rows = full->lvwExifEx->topLevelItemCount();
        for (int i = 0; i < rows; ++i)
            seen << cell(full->lvwExifEx, i, 0) + u'=' + cell(full->lvwExifEx, i, 1);
        screenshot(full, QStringLiteral("exif-full.png"));
        full->lvwExifEx->scrollToItem(full->lvwExifEx->topLevelItem(80));
        screenshot(full, QStringLiteral("exif-full-ifd1.png"));
        // Ends the modal loop; without it click() would not return.
        full->close();
    });
    w.cmdExifExtentions->click();
    EXPECT_TRUE(modal);
    EXPECT_EQ(parent, &w);
    ASSERT_EQ(rows, 124);
    EXPECT_EQ(seen[0], "Pfad=" + state.AktuellerPfad);
    EXPECT_EQ(seen[1], QStringLiteral("Bildname=DSC_0815.jpg"));
    EXPECT_TRUE(seen.contains(QStringLiteral("FNumber=28/10")));
    EXPECT_TRUE(seen.contains(QStringLiteral("ExposureProgram=3")));
    // IFD0's value, although IFD1 holds 72/1; the 4242 checked next exists only in IFD1.
    EXPECT_TRUE(seen.contains(QStringLiteral("XResolution2=300/1")));
    EXPECT_TRUE(seen.contains(QStringLiteral("JPEGInterchangeFormat=4242")));
    EXPECT_TRUE(seen.contains(QStringLiteral("ExifImageWidth=160")));
    // contains compares whole entries, so this one matches only if the cell is empty.
    EXPECT_TRUE(seen.contains(QStringLiteral("InteroperabilityIndex=")));
    // Closing stored the full table's geometry.
    EXPECT_TRUE(settings.contains(QStringLiteral("ExifExHeight")));
}

TEST_F(ExifWindowsTest, GeometryIsKeptInTwips)
{
    {
        // The inner block destroys the first window, so the second one can get its geometry only
        // from the store.
        frmExifReader w(state, settings);
        // First start: 6150 x 5865 twips.
        EXPECT_EQ(w.size(), QSize(410, 391));
        w.show();
        w.move(150, 120);
        w.resize(500, 450);
        w.close();
    }
    // 15 twips make a pixel: 150 x 15 = 2250, 120 x 15 = 1800, 500 x 15 = 7500, 450 x 15 = 6750.
    EXPECT_EQ(settings.value(QStringLiteral("ExifLeft"), {}), QStringLiteral("2250"));
    EXPECT_EQ(settings.value(QStringLiteral("ExifTop"), {}), QStringLiteral("1800"));
    EXPECT_EQ(settings.value(QStringLiteral("ExifWidth"), {}), QStringLiteral("7500"));
    EXPECT_EQ(settings.value(QStringLiteral("ExifHeight"), {}), QStringLiteral("6750"));
    {
        frmExifReader w(state, settings);
        EXPECT_EQ(w.size(), QSize(500, 450));
        EXPECT_EQ(w.pos(), QPoint(150, 120));
        // The list follows the window: outer size less its place and margins.
        w.show();
        QApplication::processEvents();
        const QSize outer = w.frameGeometry().size();
        // The division comes last and cuts off the rest: for an outer width of 500, (7500 - 75 -
        // 250) / 15 = 478.33, so 478; for a height of 450, (6750 - 1125 - 600) / 15 = 335.
        EXPECT_EQ(w.lvwExif->width(), (outer.width() * 15 - 75 - 250) / 15);
        EXPECT_EQ(w.lvwExif->height(), (outer.height() * 15 - 1125 - 600) / 15);
        EXPECT_EQ(w.lblBildname->width(), w.lvwExif->width());
    }

    // "groß" is no number and leaves the height alone, while "7500,0" is read with a decimal
    // comma: 7500 / 15 = 500 pixels.
    settings.setValue(QStringLiteral("ExifExHeight"), QStringLiteral("groß"));
    settings.setValue(QStringLiteral("ExifExWidth"), QStringLiteral("7500,0"));
    frmExifExReader full(state, settings);
    EXPECT_EQ(full.height(), 352);  // designed height kept
    EXPECT_EQ(full.width(), 500);
    full.show();
    QApplication::processEvents();
    EXPECT_EQ(full.size(), QSize(500, 352));
    // The list starts 5 pixels in and is 14 narrower and 7 lower than the window: 500 - 14 = 486,
    // 352 - 7 = 345.
    EXPECT_EQ(full.lvwExifEx->geometry(), QRect(5, 5, 486, 345));
    full.resize(8, 4);  // too small for the margins: the list keeps its size
    QApplication::processEvents();
    // 8 - 14 and 4 - 7 are negative, so there is no valid new size to give the list.
    EXPECT_EQ(full.lvwExifEx->size(), QSize(486, 345));
}

TEST_F(ExifWindowsTest, ClosingWritesGlassfoldsSettingsFile)
{
    // Uses the store that SettingsStore::open gives in place of the in-memory one. The second open
    // happens while the first store is still alive, so what close() wrote must be readable without
    // destroying it.
    auto store = SettingsStore::open(QStringLiteral("Glassfold"));
    {
        frmExifReader w(state, *store);
        w.show();
        w.move(30, 45);
        w.close();
    }
    auto again = SettingsStore::open(QStringLiteral("Glassfold"));
    EXPECT_EQ(again->value(QStringLiteral("ExifLeft")), QStringLiteral("450"));
    EXPECT_EQ(again->value(QStringLiteral("ExifTop")), QStringLiteral("675"));
    EXPECT_EQ(again->value(QStringLiteral("ExifWidth")), QStringLiteral("6150"));
    EXPECT_EQ(again->value(QStringLiteral("ExifHeight")), QStringLiteral("5865"));
}

TEST_F(ExifWindowsTest, PictureWithoutExifShowsCaptionsOnly)
{
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::gray);
    img.save(dir.filePath(QStringLiteral("plain.png")));
    state.AktuellerDateiname = QStringLiteral("plain.png");
    frmExifReader w(state, settings);
    activate(&w);
    ASSERT_EQ(w.lvwExif->topLevelItemCount(), 37);
    // This covers the exposure time too, whose " sec" is left out when the file has no Exif data.
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(cell(w.lvwExif, i, 1), QString()) << i;
    frmExifExReader full(state, settings);
    full.ExifReaderExtension();
    ASSERT_EQ(full.lvwExifEx->topLevelItemCount(), 124);
    EXPECT_EQ(cell(full.lvwExifEx, 1, 1), QStringLiteral("plain.png"));
}

TEST_F(ExifWindowsTest, NamesAndValuesFromTheFileAreNeverMarkup)
{
    // Taken as rich text, the image would be read from /dev/zero without end.
    const QByteArray make = "<h1>x</h1><img src=\"/dev/zero\">";
    // A slash can't be part of a file name, so the markup here does without closing tags and a
    // device path.
    const QString name = QStringLiteral("<b>Bild<img src=zero>.jpg");
    TestSupport::writeBytes(dir.filePath(name), taggedJpeg(make));
    state.AktuellerDateiname = name;
    frmExifReader w(state, settings);
    activate(&w);
    EXPECT_EQ(w.lblBildname->text(), name);
    EXPECT_EQ(cell(w.lvwExif, 0, 1), QString::fromLatin1(make));
    // text() returns the string it was given under either format, so the format itself is checked,
    // for labels at any depth in the window. Labels without text are passed over.
    for (const QLabel *label : w.findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
    }
    // Grabbing draws the window, which is when markup would be laid out and its image loaded.
    EXPECT_FALSE(w.grab().isNull());

    frmExifExReader full(state, settings);
    full.ExifReaderExtension();
    EXPECT_EQ(cell(full.lvwExifEx, 1, 1), name);
    EXPECT_FALSE(full.grab().isNull());
}
