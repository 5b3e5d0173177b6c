/*
 * Checks the texts and pictures the window shows for one list entry, without opening a window. The
 * PictureDisplay tests cover the status panels, from their reset through the entry's values to the
 * EXIF summary, and then the history, the question about a missing picture and the preview. The
 * CameraPanel tests fill the labels from the entry first and then let ExifTool rows complete or
 * replace them. In many of these results a field without a value differs from an empty text: the
 * first leaves what is shown alone, the second clears it.
 */
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "raderuzado/core/CameraPanel.h"
#include "raderuzado/core/ExifSummary.h"
#include "raderuzado/core/PictureDisplay.h"
#include "GermanLocale.h"
#include "TestSupport.h"

using PictureDisplay::ShowProcedure;
using PictureDisplay::StatusPanels;

namespace {

// Every field has a value of its own, so a text in the wrong panel is noticed. The blanks around
// "Blog" are there for the trimming, and no software is set.
PictureEntry sampleEntry()
{
    PictureEntry e;
    e.Wallpaper = QStringLiteral("Abend.jpg");
    e.Parameter = QStringLiteral("SA09");
    e.Info = QStringLiteral("Abend an der Küste");
    e.geoBreite = QStringLiteral("54.1");
    e.geoLang = QStringLiteral("12.2");
    e.Datum = QStringLiteral("14.07.2021");
    e.Internet = QStringLiteral("https://example.org/abend");
    e.Bhf = QStringLiteral("Warnemünde");
    e.KBS = QStringLiteral("205");
    e.Video = QStringLiteral("  Blog  ");
    e.Messmodus = QStringLiteral("Multi-Segment");
    return e;
}

}  // namespace

TEST(PictureDisplay, DateigrossInAGermanLocale)
{
    // Has to live as long as sizes are being formatted: the expected texts carry a decimal comma.
    GermanLocale de;
    // The unit changes at powers of 1000, but the division is by 1024. So 1000 is already KB and
    // gives 1000 / 1024 = 0,98, and 1000000 is MB and gives 1000000 / 1048576 = 0,95. MB is the
    // largest unit here: 5000000000 stays at 4768,37 MB.
    const std::pair<qint64, const char *> cases[] = {
        {999, "999 Byte"},          {1000, "0,98 KB"},        {1023, "1,00 KB"},
        {999999, "976,56 KB"},      {1000000, "0,95 MB"},     {1048576, "1,00 MB"},
        {5000000000, "4768,37 MB"},  // no thousands separator
    };
    for (const auto &[size, text] : cases)
        EXPECT_EQ(PictureDisplay::DATEIGROSS(size), QString::fromUtf8(text)) << size;
}

TEST(PictureDisplay, ResetLeavesTheGroupPanel)
{
    const StatusPanels p = PictureDisplay::StatusleistenLeeren();
    EXPECT_EQ(p.staBar[2], QStringLiteral("Bildgröße:"));
    EXPECT_EQ(p.staBar[8], QStringLiteral("mit Häkchen:"));
    // No value, not an empty text: whoever applies the panels must leave this one as it is.
    EXPECT_FALSE(p.staBar[9].has_value());
    EXPECT_EQ(p.staExif[1], QStringLiteral("Online: "));
    EXPECT_EQ(p.staExif[6], QStringLiteral("geo. Länge:"));
    EXPECT_EQ(p.lblWeb, QStringLiteral("Web:"));
    EXPECT_EQ(p.imgOnline, false);
}

TEST(PictureDisplay, ShownPanelsEndWithTheSummary)
{
    GermanLocale de;
    const PictureEntry e = sampleEntry();
    // BildWahl starts from the reset panels and writes the entry over them. Whatever the entry
    // does not supply keeps its reset caption, which is why "Bild:" and "Software:" are expected
    // below. The length 2048 gives 2048 / 1024 = 2,00 KB.
    const StatusPanels p =
        PictureDisplay::showPanels(ShowProcedure::BildWahl, e, QStringLiteral("/b/Abend.jpg"), 2048, QSize(640, 480));
    EXPECT_EQ(p.staBar[1], QStringLiteral("/b/Abend.jpg"));
    EXPECT_EQ(p.staBar[2], QStringLiteral("2,00 KB"));
    EXPECT_EQ(p.staBar[3], QStringLiteral("14.07.2021"));
    EXPECT_EQ(p.staBar[4], QStringLiteral("SA09"));
    EXPECT_EQ(p.staBar[5], QStringLiteral("Bild:"));  // the counts come from staBarAktuell
    // The label is trimmed before it is shown; the entry holds it with two blanks on either side.
    EXPECT_EQ(p.staExif[1], QStringLiteral("Online: Blog"));
    EXPECT_EQ(p.imgOnline, true);
    EXPECT_EQ(p.staExif[2], QStringLiteral("Software:"));
    EXPECT_EQ(p.staExif[3], QStringLiteral("Bhf: Warnemünde"));
    EXPECT_EQ(p.staExif[5], QStringLiteral("54.1"));  // bare, without "B "
    EXPECT_EQ(p.staExif[6], QStringLiteral("12.2"));
    // These are the dimensions handed in by the caller; the entry itself has none set.
    EXPECT_EQ(p.staExif[7], QStringLiteral("Foto: 640 x 480"));
    EXPECT_EQ(p.staExif4, QStringLiteral("Abend.jpg"));
    EXPECT_EQ(p.lblWeb, QStringLiteral("https://example.org/abend"));

    // WallpaperAktuell does not reset, and an unreadable length keeps the size panel.
    const StatusPanels current =
        PictureDisplay::showPanels(ShowProcedure::WallpaperAktuell, e, QStringLiteral("/b/Abend.jpg"), std::nullopt,
                                   QSize(0, 0));
    // Without a length nothing is written, so the panel goes on showing its former text instead of
    // a false size.
    EXPECT_FALSE(current.staBar[2].has_value());
    // The counterpart of "Software:" above: with no reset, a panel the entry does not fill gets no
    // value at all.
    EXPECT_FALSE(current.staExif[2].has_value());
    // A size of zero is still written, unlike the missing length.
    EXPECT_EQ(current.staExif[7], QStringLiteral("Foto: 0 x 0"));

    // The search-list variant shows the picture list's link.
    PictureEntry other = sampleEntry();
    // The two entries differ only in this link, so the label can tell which of them was read.
    other.Internet = QStringLiteral("https://example.org/andere");
    const StatusPanels search = PictureDisplay::showPanels(ShowProcedure::WallpaperAnzeigenSuchliste, e,
                                                           QStringLiteral("/b/Abend.jpg"), 10, QSize(1, 1), &other);
    EXPECT_EQ(search.lblWeb, QStringLiteral("https://example.org/andere"));
}

TEST(PictureDisplay, OnlineIconOnlyForARealLabel)
{
    PictureEntry e;
    // Blanks only count as no label: after trimming nothing is left, so the icon stays off and the
    // panel reads as it does after a reset.
    e.Video = QStringLiteral("   ");
    ExifSummary::Summary s = ExifSummary::IsoBlendeVerschluss(e);
    EXPECT_EQ(s.panels.staExif[1], QStringLiteral("Online: "));
    EXPECT_EQ(s.panels.imgOnline, false);
    // An empty metering mode still shows its caption, with the blank that would come before the
    // value.
    EXPECT_EQ(s.lblExif13, QStringLiteral("Messmodus: "));
    e.Messmodus = QStringLiteral("multi-segment");  // other letters: not shortened
    EXPECT_EQ(ExifSummary::IsoBlendeVerschluss(e).lblExif13, QStringLiteral("Messmodus: multi-segment"));
}

TEST(PictureDisplay, CountsHistoryAndTheMissingPicture)
{
    const StatusPanels counts = PictureDisplay::countPanels(3, 1, 12, 0);
    // The arguments fill panels 5 to 8 in order: current row, selected, total, ticked.
    EXPECT_EQ(counts.staBar[5], QStringLiteral("Bild 3"));
    EXPECT_EQ(counts.staBar[6], QStringLiteral("1 markiert"));
    EXPECT_EQ(counts.staBar[7], QStringLiteral("12 Bilder"));
    EXPECT_EQ(counts.staBar[8], QStringLiteral("0 mit Häkchen"));
    // With no current row the panel is left alone; a row of 0 is not used to say so.
    EXPECT_FALSE(PictureDisplay::countPanels(std::nullopt, 0, 0, 0).staBar[5].has_value());
    EXPECT_FALSE(PictureDisplay::countedList(4).has_value());
    // Rows count from 1, so the last valid number equals the count. The pairs below try zero, one
    // past the end, an empty list and a negative number.
    EXPECT_EQ(PictureDisplay::wallpaperAktuellRow(3, 3), 3);
    for (const auto &[number, count] : {std::pair{0, 3}, std::pair{4, 3}, std::pair{1, 0}, std::pair{-1, 3}})
        EXPECT_FALSE(PictureDisplay::wallpaperAktuellRow(number, count).has_value()) << number << "/" << count;

    // An entry needs all three: the BildWahl procedure, the flag set and a name that is not empty.
    // Each of the next three lines breaks one of them.
    EXPECT_EQ(PictureDisplay::historyEntry(ShowProcedure::BildWahl, true, QStringLiteral("a.jpg")), QStringLiteral("a.jpg"));
    EXPECT_FALSE(PictureDisplay::historyEntry(ShowProcedure::BildWahl, false, QStringLiteral("a.jpg")).has_value());
    EXPECT_FALSE(PictureDisplay::historyEntry(ShowProcedure::BildWahl, true, QString()).has_value());
    EXPECT_FALSE(PictureDisplay::historyEntry(ShowProcedure::WallpaperAnzeigen, true, QStringLiteral("a.jpg")).has_value());

    const BoxMessage q = PictureDisplay::missingPictureQuestion(QStringLiteral("/b/weg.jpg"));
    EXPECT_EQ(q.prompt, QStringLiteral("Bild nicht gefunden!\r\n\r\n/b/weg.jpg\r\n\r\nBild aus der Liste entfernen?"));
    EXPECT_EQ(q.style, 22);
    EXPECT_EQ(q.title, QStringLiteral("lvwBilder_Click"));
    // Removal needs an explicit "Ja". An empty answer counts as no, so the entry is kept.
    for (const char *answer : {"", "Nein", "Exit"})
        EXPECT_FALSE(PictureDisplay::removeMissingEntry(QString::fromUtf8(answer))) << answer;
    EXPECT_TRUE(PictureDisplay::removeMissingEntry(QStringLiteral("Ja")));
}

TEST(PictureDisplay, PreviewDecodesReducedAndKnowsTheFullSize)
{
    QTemporaryDir dir;
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    const QString jpg = dir.filePath(QStringLiteral("gross.jpg"));
    ASSERT_TRUE(big.save(jpg, "JPG"));
    // Fitted into the box, the picture would be 400 x 300. An eighth is 500 x 375 and still covers
    // that, so no larger decoding is needed. The full size is reported separately because the
    // reduced image no longer shows it.
    const PictureDisplay::Preview p = PictureDisplay::loadPreview(jpg, QSize(400, 400));
    EXPECT_EQ(p.pixels, QSize(4000, 3000));
    EXPECT_EQ(p.image.size(), QSize(500, 375));  // the eighth that covers the box, not the whole picture
    // Here the fitted size is 1000 x 750. An eighth would be too small and would have to be blown
    // up, so a quarter is decoded.
    EXPECT_EQ(PictureDisplay::loadPreview(jpg, QSize(1000, 1000)).image.size(), QSize(1000, 750));

    // Capital letters in the extension change nothing: one loader decides by content.
    QImage small(30, 20, QImage::Format_ARGB32);
    small.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("KLEIN.PNG"));
    ASSERT_TRUE(small.save(png, "PNG"));
    const PictureDisplay::Preview q = PictureDisplay::loadPreview(png, QSize(400, 400));
    EXPECT_EQ(q.pixels, QSize(30, 20));
    EXPECT_EQ(q.image.size(), QSize(30, 20));  // never decoded larger than it is

    // The name says JPEG, the content does not. A failed load gives a null image, a size of 0 x 0
    // and an error text, so a caller can test any of them.
    TestSupport::writeBytes(dir.filePath(QStringLiteral("kaputt.jpg")), "kein Bild, nur Text");
    const PictureDisplay::Preview broken = PictureDisplay::loadPreview(dir.filePath(QStringLiteral("kaputt.jpg")), QSize(400, 400));
    EXPECT_TRUE(broken.image.isNull());
    EXPECT_EQ(broken.pixels, QSize(0, 0));
    EXPECT_FALSE(broken.error.isEmpty());
}

TEST(CameraPanel, EmptyEntryShowsUnitsAndBothDefaults)
{
    const CameraPanel::Texts t = CameraPanel::ExifKamera(PictureEntry(), QStringLiteral("/prog/"));
    // Units and prefixes stand even around an empty value. The camera label is a single blank for
    // the same reason: it is the separator between an empty make and an empty model.
    EXPECT_EQ(t.lblExif[CameraPanel::Blende], QStringLiteral("f/"));
    EXPECT_EQ(t.lblExif[CameraPanel::Brennweite], QStringLiteral(" mm"));
    EXPECT_EQ(t.lblExif[CameraPanel::EV], QStringLiteral(" EV"));
    EXPECT_EQ(t.lblExif[CameraPanel::Kamera], QStringLiteral(" "));
    // An empty text, so an old ISO value is cleared. The next two labels get no value because the
    // entry is not their source; ExiftoolDatenabgleich fills them.
    EXPECT_EQ(t.lblExif[CameraPanel::ISO], QString());
    EXPECT_FALSE(t.lblExif[CameraPanel::Hyperfokal].has_value());
    EXPECT_FALSE(t.lblExif[CameraPanel::Weissabgleich].has_value());
    EXPECT_EQ(t.cameraPicture, QStringLiteral("/prog/Kamera_default.jpg"));
    EXPECT_EQ(t.lensPicture, QStringLiteral("/prog/Objektiv_default.jpg"));
}

TEST(CameraPanel, MakeModelAndLensPictures)
{
    QTemporaryDir dir;
    const QString prog = dir.path() + u'/';
    // Picture names are make, blank and model in small letters. The model here already contains
    // the make, so "canon" appears twice, and the lookup relies on the files being named that way.
    TestSupport::writeBytes(prog + QStringLiteral("canon canon eos r6.jpg"), "x");
    TestSupport::writeBytes(prog + QStringLiteral("ef 70-200mm.jpg"), "x");
    TestSupport::writeBytes(prog + QStringLiteral("nikon.jpg"), "x");

    struct Case { QString make, model, lens, label, camera, lensPicture; };
    const Case cases[] = {
        {QStringLiteral("Canon"), QStringLiteral("Canon EOS R6"), QStringLiteral("EF 70-200mm"),
         QStringLiteral("Canon  EOS R6"), QStringLiteral("canon canon eos r6.jpg"), QStringLiteral("ef 70-200mm.jpg")},
        // The make in other letters stays in the model; the same picture is found.
        {QStringLiteral("Canon"), QStringLiteral("CANON EOS R6"), QStringLiteral("EF 24-70mm f/2.8L"),
         QStringLiteral("Canon CANON EOS R6"), QStringLiteral("canon canon eos r6.jpg"),
         QStringLiteral("Objektiv_default.jpg")},  // a "/" finds no picture
        // A make without model: the default, even though "nikon.jpg" is there.
        {QStringLiteral("Nikon"), QString(), QString(), QStringLiteral("Nikon "), QStringLiteral("Kamera_default.jpg"),
         QStringLiteral("Objektiv_default.jpg")},
        {QString(), QStringLiteral("X100"), QString(), QStringLiteral(" X100"), QStringLiteral("Kamera_default.jpg"),
         QStringLiteral("Objektiv_default.jpg")},
    };
    for (const Case &c : cases) {
        PictureEntry e;
        e.Hersteller = c.make;
        e.Kamera = c.model;
        e.Objektiv = c.lens;
        const CameraPanel::Texts t = CameraPanel::ExifKamera(e, prog);
        // The make is cut out of the model only where the letters match: "Canon EOS R6" leaves "
        // EOS R6", and joining it to "Canon" with a blank gives the two blanks expected above.
        EXPECT_EQ(t.lblExif[CameraPanel::Kamera], c.label) << c.model.toStdString();
        // The default's path is returned although this folder holds no such file: only the
        // specific picture is looked for on disk.
        EXPECT_EQ(t.cameraPicture, prog + c.camera) << c.model.toStdString();
        EXPECT_EQ(t.lensPicture, prog + c.lensPicture) << c.lens.toStdString();
    }
    // With an empty make the separating blank stays in front, in the file name as in the label.
    EXPECT_EQ(CameraPanel::cameraPictureName(QString(), QStringLiteral("X100")), QStringLiteral(" x100.jpg"));
}

// A value may come with its unit or without it. Both forms must end with exactly one, and the
// number itself is not rewritten: "35.0" keeps its point and "-0,3" its comma.
TEST(CameraPanel, UnitsAreNeverDoubled)
{
    PictureEntry e;
    e.EV = QStringLiteral("-0,3 EV");
    e.Brennweite = QStringLiteral("35.0 mm");
    CameraPanel::Texts t = CameraPanel::ExifKamera(e, QStringLiteral("/p/"));
    EXPECT_EQ(t.lblExif[CameraPanel::EV], QStringLiteral("-0,3 EV"));
    EXPECT_EQ(t.lblExif[CameraPanel::Brennweite], QStringLiteral("35.0 mm"));
    e.EV = QStringLiteral("-0,3");
    e.Brennweite = QStringLiteral("35");
    t = CameraPanel::ExifKamera(e, QStringLiteral("/p/"));
    EXPECT_EQ(t.lblExif[CameraPanel::EV], QStringLiteral("-0,3 EV"));
    EXPECT_EQ(t.lblExif[CameraPanel::Brennweite], QStringLiteral("35 mm"));
}

TEST(CameraPanel, ExiftoolDatenabgleichRules)
{
    using ExifToolText::Row;
    // "label" is the index of the one label checked, "before" its text when the rows arrive and
    // "after" its text once they are applied.
    struct Case { const char *name; QList<Row> rows; int label; QString before; QString after; };
    // Row labels are matched in German and in English, with trailing blanks ignored but letter
    // case respected; values are trimmed. The camera label takes the first match and only while it
    // is empty, whereas lens and shutter speed are overwritten, the last row winning. A blank ISO
    // value keeps "200", but white balance and hyperfocal distance are emptied when no row
    // supplies them, or they would describe the previous picture.
    const Case cases[] = {
        {"a label with blanks after it matches", {{QStringLiteral("Make       "), QStringLiteral(" Canon"), false}},
         CameraPanel::Kamera, QString(), QStringLiteral("Canon")},
        {"small letters do not", {{QStringLiteral("make"), QStringLiteral(" Canon"), false}}, CameraPanel::Kamera,
         QString(), QString()},
        {"make, then model: the make stands",
         {{QStringLiteral("Gerätehersteller"), QStringLiteral(" Canon"), false},
          {QStringLiteral("Kameramodell"), QStringLiteral(" Canon EOS R6"), false}},
         CameraPanel::Kamera, QString(), QStringLiteral("Canon")},
        {"a filled camera label is kept", {{QStringLiteral("Make"), QStringLiteral(" Canon"), false}},
         CameraPanel::Kamera, QStringLiteral("Nikon D750"), QStringLiteral("Nikon D750")},
        {"backslashes removed", {{QStringLiteral("Make"), QStringLiteral(" Can\\on\\"), false}}, CameraPanel::Kamera,
         QString(), QStringLiteral("Canon")},
        {"two lens rows: the last",
         {{QStringLiteral("Lens ID"), QStringLiteral(" EF 50mm"), false},
          {QStringLiteral("Lens ID"), QStringLiteral(" EF 85mm"), false}},
         CameraPanel::Objektiv, QStringLiteral("alt"), QStringLiteral("EF 85mm")},
        {"mm not doubled", {{QStringLiteral("Brennweite"), QStringLiteral(" 35.0 mm"), false}}, CameraPanel::Brennweite,
         QString(), QStringLiteral("35.0 mm")},
        {"mm added once", {{QStringLiteral("Focal Length"), QStringLiteral(" 35"), false}}, CameraPanel::Brennweite,
         QString(), QStringLiteral("35 mm")},
        {"shutter speed", {{QStringLiteral("Belichtungsdauer"), QStringLiteral(" 1/250"), false}},
         CameraPanel::Verschlusszeit, QStringLiteral("1/60"), QStringLiteral("1/250 s")},
        {"aperture", {{QStringLiteral("F-Wert"), QStringLiteral(" 8.0"), false}}, CameraPanel::Blende, QString(),
         QStringLiteral("f/8.0")},
        {"shortened", {{QStringLiteral("Weißabgleich"), QStringLiteral(" Automatische Einstellung"), false}},
         CameraPanel::Weissabgleich, QString(), QStringLiteral("Auto. Einstellung")},
        {"shortened alone", {{QStringLiteral("Exposure Program"), QStringLiteral(" Automatisch"), false}},
         CameraPanel::BelichtProg, QString(), QStringLiteral("Auto.")},
        {"small letters stay", {{QStringLiteral("ISO"), QStringLiteral(" automatisch"), false}}, CameraPanel::ISO,
         QString(), QStringLiteral("automatisch")},
        {"decimal comma", {{QStringLiteral("Hyperfocal Distance"), QStringLiteral(" 5.12 m"), false}},
         CameraPanel::Hyperfokal, QString(), QStringLiteral("5,12 m")},
        {"an empty value never overwrites", {{QStringLiteral("ISO"), QStringLiteral("    "), false}}, CameraPanel::ISO,
         QStringLiteral("200"), QStringLiteral("200")},
        // Labels only ExifTool fills speak of these rows' picture alone.
        {"no white balance row", {{QStringLiteral("ISO"), QStringLiteral(" 100"), false}}, CameraPanel::Weissabgleich,
         QStringLiteral("Auto."), QString()},
        {"no hyperfocal row", {{QStringLiteral("Hyperfocal Distance"), QStringLiteral("  "), false}},
         CameraPanel::Hyperfokal, QStringLiteral("1,60 m"), QString()},
    };
    for (const Case &c : cases) {
        // Fresh targets for each case, so no label filled by one case can decide the next.
        CameraPanel::ExifTargets t;
        t.lblExif[size_t(c.label)] = c.before;
        CameraPanel::ExiftoolDatenabgleich(c.rows, t);
        EXPECT_EQ(t.lblExif[size_t(c.label)], c.after) << c.name;
    }

    CameraPanel::ExifTargets t;
    // Unlike the camera label, an old software text is replaced.
    t.software = QStringLiteral("alt");
    CameraPanel::ExiftoolDatenabgleich({{QStringLiteral("Software"), QStringLiteral(" GIMP 2.10"), false},
                                        {QStringLiteral("Date/Time Original"), QStringLiteral(" 2021:07:14 18:30:05"), false}},
                                       t);
    EXPECT_EQ(t.software, QStringLiteral("GIMP 2.10"));
    EXPECT_EQ(t.fotoErstellDatum, QStringLiteral("2021:07:14 18:30:05"));
    // The same targets again, now with rows that hold no date. The date of the earlier rows must
    // vanish, as it belongs to another picture.
    CameraPanel::ExiftoolDatenabgleich({{QStringLiteral("ISO"), QStringLiteral(" 100"), false}}, t);
    EXPECT_EQ(t.fotoErstellDatum, QString());
}

TEST(CameraPanel, ScrollTargetIsTheIfd0Header)
{
    using ExifToolText::Row;
    // The second row is a decoy: it has the header's text as an ordinary value. Only a row flagged
    // as a header counts, so the result is index 2, counted from 0.
    const QList<Row> rows = {{QString(), QStringLiteral("---- ExifTool ----"), true},
                             {QStringLiteral("Make"), QStringLiteral(" ---- IFD0 ----"), false},
                             {QString(), QStringLiteral("---- IFD0 ----"), true},
                             {QStringLiteral("Make"), QStringLiteral(" Canon"), false}};
    EXPECT_EQ(CameraPanel::ifd0Row(rows), 2);
    // No header found is -1, which cannot be mistaken for the first row.
    EXPECT_EQ(CameraPanel::ifd0Row({}), -1);
}

TEST(CameraPanel, DefaultPicturesShipWithTheProgram)
{
    // The data folder comes from the environment; if the variable is unset or empty, the path is
    // taken relative to the fixtures.
    QString data = qEnvironmentVariable("SUITE_DATA");
    if (data.isEmpty())
        data = TestSupport::fixture(QStringLiteral("../../data"));
    // An image that cannot be loaded has size 0 x 0, so comparing sizes also catches a missing or
    // damaged file. The camera picture is wide and the lens picture tall, with the same two
    // numbers swapped, so mixing them up fails as well.
    EXPECT_EQ(QImage(data + u'/' + CameraPanel::CameraDefault).size(), QSize(111, 77));
    EXPECT_EQ(QImage(data + u'/' + CameraPanel::LensDefault).size(), QSize(77, 111));
}
