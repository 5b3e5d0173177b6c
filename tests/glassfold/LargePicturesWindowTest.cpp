// Camera photos too large to decode whole under a memory limit: every view that fits the
// picture to the screen decodes it at the size it shows, keeps its shape and orientation,
// and a picture that cannot be shown at all says so in the window.
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "GlassfoldWindowFixture.h"
#include "TestSupport.h"
#include "TiffBuilder.h"
#include "glassfold/core/UprightPicture.h"
#include "glassfold/ui/ZoomImage.h"
#include "glassfold/ui/frmDiashow.h"
#include "glassfold/ui/frmGlassfoldVollbild.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/PictureZoom.h"

namespace {

void put16(QByteArray &out, int value)
{
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}

// A plain grey baseline JPEG of any size, built directly: every 8x8 block is the same, so
// it costs two bits of scan data and the file stays small however many pixels it claims.
QByteArray greyJpeg(QSize size)
{
    QByteArray out = QByteArray::fromHex("ffd8");
    out += QByteArray::fromHex("ffdb0043") + QByteArray(1, '\0') + QByteArray(64, '\1');  // quantisation: all 1
    out += QByteArray::fromHex("ffc0000b08");                                              // one grey component
    put16(out, size.height());
    put16(out, size.width());
    out += QByteArray::fromHex("01011100");
    // Huffman tables with a single one-bit code each: DC difference 0 and end of block.
    out += QByteArray::fromHex("ffc40014" "00" "01000000000000000000000000000000" "00");
    out += QByteArray::fromHex("ffc40014" "10" "01000000000000000000000000000000" "00");
    out += QByteArray::fromHex("ffda0008010100003f00");
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    out += QByteArray(int(blocks / 4), '\0');
    if (blocks % 4)
        out.append(char(0xFF >> (2 * (blocks % 4))));  // the last byte's unused bits are ones
    out += QByteArray::fromHex("ffd9");
    return out;
}

// As greyJpeg, stored turned: its EXIF orientation 6 turns it back to `upright`.
QByteArray turnedGreyJpeg(QSize upright)
{
    TiffBuilder b(true);
    const int ifd0 = b.addIfd();
    b.shorts(ifd0, 274, {6});
    return TiffBuilder::splice(greyJpeg(upright.transposed()), b.build());
}

// A PNG header that claims 30000 x 30000 pixels (3.6 GB): no decoder here reads it reduced.
const QByteArray HugePng = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200007530000075300802000000e9456fed"
    "0000001149444154789c63601805a360140c77000003e80001b3a6d346"
    "0000000049454e44ae426082");

struct Case
{
    QString name;
    QSize upright;  // empty: too large to show in any view
};
// Sorted as the list sorts them.
const Case Cases[] = {
    {QStringLiteral("a_54mp.jpg"), {9000, 6000}},        // above Qt's own 128 MB
    {QStringLiteral("b_300mp_turned.jpg"), {20000, 15000}},  // above the suite's limit, stored turned
    {QStringLiteral("c_huge.png"), {}},
};

::testing::AssertionResult sameShape(QSize shown, QSize upright)
{
    if (shown.isEmpty())
        return ::testing::AssertionFailure() << "nothing shown";
    const double expected = double(shown.height()) * upright.width() / upright.height();
    if (std::abs(shown.width() - expected) <= 2.0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown " << shown.width() << "x" << shown.height() << " for "
                                         << upright.width() << "x" << upright.height();
}

// Decoded no larger than the screen, never at the picture's own size.
::testing::AssertionResult decodedForScreen(QSize decoded, const QWidget *on)
{
    const QSize screen = on->screen()->size() * on->devicePixelRatioF();
    if (!decoded.isEmpty() && decoded.width() <= screen.width() + 1 && decoded.height() <= screen.height() + 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "decoded " << decoded.width() << "x" << decoded.height();
}

class LargePictures : public GlassfoldWindowFixture
{
protected:
    void SetUp() override
    {
        GlassfoldWindowFixture::SetUp();
        TestSupport::writeBytes(pictures + Cases[0].name, greyJpeg(Cases[0].upright));
        TestSupport::writeBytes(pictures + Cases[1].name, turnedGreyJpeg(Cases[1].upright));
        TestSupport::writeBytes(pictures + Cases[2].name, HugePng);
        for (const Case &c : Cases)
            files << c.name;
    }

    QStringList files;
    DialogSeam seam;  // a box that a fault brings up is answered, not waited for
};

}  // namespace

TEST_F(LargePictures, SinglePictureAndEnlargedViewDecodeAtTheShownSize)
{
    auto w = newWindow();
    openPicture(*w, Cases[0].name);
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        const Case &c = Cases[i];
        w->pages().Image1_MouseUp(i, Qt::LeftButton, {});
        w->zoom().mnuBildVergroessern_Click();
        auto *enlarged = w->findChild<ZoomImage *>(QStringLiteral("Image2"));
        if (c.upright.isEmpty()) {
            EXPECT_TRUE(enlarged->picture().isNull()) << qPrintable(c.name);
            EXPECT_EQ(enlarged->note(), UprightPicture::tooLargeText({30000, 30000}));
        } else {
            EXPECT_TRUE(sameShape(enlarged->size(), c.upright)) << qPrintable(c.name);
            EXPECT_TRUE(sameShape(enlarged->picture().size(), c.upright)) << qPrintable(c.name);
            EXPECT_TRUE(decodedForScreen(enlarged->picture().size(), w.get())) << qPrintable(c.name);
            EXPECT_EQ(enlarged->note(), QString());
        }
        QTest::keyClick(w->findChild<QWidget *>(QStringLiteral("Picture2")), Qt::Key_Escape);
    }

    w->pages().Image1_MouseUp(0, Qt::LeftButton, {});
    w->pages().mnuBilder_Click(1);
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        ASSERT_TRUE(filled(*w));
        const Case &c = Cases[i];
        QLabel *single = cell(*w, 217);
        ASSERT_TRUE(single->isVisibleTo(w.get())) << qPrintable(c.name);
        if (c.upright.isEmpty()) {
            // Said where the picture would be, in a window laid out as for the picture.
            EXPECT_EQ(single->text(), UprightPicture::tooLargeText({30000, 30000}));
            EXPECT_EQ(single->textFormat(), Qt::PlainText);
            EXPECT_GT(single->width(), 100);
            EXPECT_GT(single->height(), 100);
        } else {
            EXPECT_TRUE(sameShape(single->size(), c.upright)) << qPrintable(c.name);
            EXPECT_TRUE(sameShape(single->pixmap().size(), c.upright)) << qPrintable(c.name);
            EXPECT_TRUE(decodedForScreen(single->pixmap().size(), w.get())) << qPrintable(c.name);
        }
        if (i + 1 < int(std::size(Cases)))
            w->pages().filBilder_KeyUp(Qt::Key_Right);
    }
}

TEST_F(LargePictures, FullScreenAndSlideShowDecodeAtTheScreenSize)
{
    state.AktuellerPfad = pictures;
    state.CmdIntervall = QStringLiteral("3");  // the show starts at once, with no pause
    state.CmdBildwechsel = QStringLiteral("0");
    state.CmdDauerlauf = QStringLiteral("0");
    state.CmdStatusleiste = QStringLiteral("0");
    state.CmdErstesBild = QStringLiteral("0");  // from the current picture
    for (const Case &c : Cases) {
        state.AktuellerDateiname = c.name;
        auto full = std::make_unique<frmGlassfoldVollbild>(state, files, false);
        full->Form_Load();
        ASSERT_TRUE(full->isVisible()) << qPrintable(c.name);  // not closed with an error box
        auto *note = full->findChild<QLabel *>(QStringLiteral("note"));
        auto *fill = full->findChild<QLabel *>(QStringLiteral("Image3"));
        if (c.upright.isEmpty()) {
            ASSERT_NE(note, nullptr);
            EXPECT_TRUE(note->isVisible());
            EXPECT_EQ(note->text(), UprightPicture::tooLargeText({30000, 30000}));
            EXPECT_EQ(note->textFormat(), Qt::PlainText);
        } else {
            // Larger than the screen both ways: filled to the screen, from a picture of its shape.
            EXPECT_TRUE(note == nullptr || !note->isVisible());
            EXPECT_TRUE(fill->isVisible()) << qPrintable(c.name);
            EXPECT_TRUE(sameShape(fill->pixmap().size(), c.upright)) << qPrintable(c.name);
            EXPECT_LE(fill->pixmap().width(), 2 * full->width() * full->devicePixelRatioF()) << qPrintable(c.name);
        }
        full.reset();

        auto show = std::make_unique<frmDiashow>(state, files, settings);
        show->setClock([] { return 100.0; });
        show->Form_Load();
        show->tick();
        auto *picture = show->findChild<QLabel *>(QStringLiteral("Picture1"));
        EXPECT_TRUE(picture->isVisible()) << qPrintable(c.name);
        if (c.upright.isEmpty()) {
            EXPECT_EQ(picture->text(), UprightPicture::tooLargeText({30000, 30000}));
            EXPECT_EQ(picture->textFormat(), Qt::PlainText);
        } else {
            EXPECT_TRUE(sameShape(picture->size(), c.upright)) << qPrintable(c.name);
            EXPECT_TRUE(sameShape(picture->pixmap().size(), c.upright)) << qPrintable(c.name);
            EXPECT_TRUE(decodedForScreen(picture->pixmap().size(), show.get())) << qPrintable(c.name);
        }
    }
}

TEST_F(LargePictures, NaturalSizeBeyondTheLimitShowsReducedAndSaysSo)
{
    // A limit so low that the 54-megapixel picture fits it only at a quarter of its sides.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);
    auto w = newWindow();
    openPicture(*w, Cases[0].name);
    w->pages().Image1_MouseUp(0, Qt::LeftButton, {});
    w->zoom().mnuOriginalgroesse_Click();
    auto *natural = w->findChild<ZoomImage *>(QStringLiteral("Image2"));
    EXPECT_EQ(natural->note(), UprightPicture::shownReducedText({9000, 6000}));
    EXPECT_EQ(natural->picture().size(), QSize(2250, 1500));
    EXPECT_TRUE(sameShape(natural->size(), {9000, 6000}));
    EXPECT_GT(natural->width(), 2250);  // drawn at the picture's own size
    QTest::keyClick(w->findChild<QWidget *>(QStringLiteral("Picture2")), Qt::Key_Escape);

    // The enlarged view needs no more than it shows; a zoom step beyond it decodes again.
    QImageReader::setAllocationLimit(limit);
    w->zoom().mnuBildVergroessern_Click();
    const QSize enlarged = natural->picture().size();
    EXPECT_EQ(natural->note(), QString());
    EXPECT_TRUE(decodedForScreen(enlarged, w.get()));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w->findChild<QWidget *>(QStringLiteral("Picture2")), Qt::Key_Space);
    EXPECT_GT(natural->picture().width(), enlarged.width());
    EXPECT_GE(natural->picture().width() + 2, natural->width() * natural->devicePixelRatioF());
    EXPECT_TRUE(sameShape(natural->picture().size(), {9000, 6000}));
}
