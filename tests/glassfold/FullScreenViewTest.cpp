/*
 * Checks the calculations behind a full-screen picture view without opening a window. For moving
 * through the list, a start index goes into step, which either moves or names the end it ran into;
 * that end selects the question, and wrapAnswer turns the reply into the next index. For drawing,
 * PictureFaktor computes the rectangles of a picture on the screen and shownLayer picks the one to
 * show. The last test covers the EXIF texts, whose values come in through a callback. Everything
 * is passed as arguments, so the cases do not depend on each other.
 */
#include <gtest/gtest.h>

#include "glassfold/core/FullScreenView.h"

using FullScreenView::Wrap;

TEST(FullScreenView, StartIndexFindsTheExactEntryElseTheFirstAndNothingInAnEmptyList)
{
    const QStringList files{"a.jpg", "b.jpg", "c.jpg"};
    EXPECT_EQ(FullScreenView::startIndex(files, "c.jpg"), 2);
    EXPECT_EQ(FullScreenView::startIndex(files, "C.jpg"), 0);  // case differs: not found
    EXPECT_EQ(FullScreenView::startIndex(files, "x.jpg"), 0);
    // The -1 stands for an empty list and is also what step returns for a count of 0.
    EXPECT_EQ(FullScreenView::startIndex({}, "a.jpg"), -1);
}

// step does not wrap by itself. At an end it keeps the index and reports which end was hit: index
// 2 of 3 with +1 stays 2 and asks Wrap::Last. With a single picture, index 0 is both ends and the
// direction decides.
TEST(FullScreenView, StepsStayInsideTheListAndAskAtEitherEnd)
{
    struct Case
    {
        int index, delta, count;
        int expected;
        Wrap ask;
    } cases[] = {
        {1, +1, 3, 2, Wrap::None},
        {1, -1, 3, 0, Wrap::None},
        {2, +1, 3, 2, Wrap::Last},
        {0, -1, 3, 0, Wrap::First},
        {0, +1, 1, 0, Wrap::Last},
        {0, +1, 0, -1, Wrap::None},  // empty list: nothing to show, nothing to ask
    };
    for (const auto &c : cases) {
        const auto s = FullScreenView::step(c.index, c.delta, c.count);
        EXPECT_EQ(s.index, c.expected) << c.index << " " << c.delta;
        EXPECT_EQ(s.ask, c.ask) << c.index << " " << c.delta;
    }
}

// Yes leads to the opposite end and no stays where the question arose: of 4 pictures, Wrap::Last
// gives 0 or 3, and Wrap::First gives 3 or 0.
TEST(FullScreenView, WrapAnswers)
{
    EXPECT_EQ(FullScreenView::wrapAnswer(Wrap::Last, true, 4), 0);
    EXPECT_EQ(FullScreenView::wrapAnswer(Wrap::Last, false, 4), 3);
    EXPECT_EQ(FullScreenView::wrapAnswer(Wrap::First, true, 4), 3);
    EXPECT_EQ(FullScreenView::wrapAnswer(Wrap::First, false, 4), 0);
    EXPECT_EQ(FullScreenView::wrapQuestion(Wrap::Last),
              QStringLiteral("Dies ist das letzte Bild in diesem Ordner!\r\n\r\n"
                             "Soll das erste Bild wieder angezeigt werden?"));
    EXPECT_EQ(FullScreenView::wrapQuestion(Wrap::First),
              QStringLiteral("Dies ist das erste Bild in diesem Ordner!\r\n\r\n"
                             "Soll das letzte Bild wieder angezeigt werden?"));
}

TEST(FullScreenView, FittedViewKeepsTheProportions)
{
    const QSizeF screen(1920, 1080);
    // The smaller of the two ratios wins: 1920/1600 is 1.2 and 1080/1200 is 0.9, so the picture
    // becomes 1440 by 1080, and half of the 480 left over is the margin of 240.
    EXPECT_EQ(FullScreenView::ImageFaktor({1600, 1200}, screen), QRectF(240, 0, 1440, 1080));
    // Here the width limits: 1920/400 is 4.8, so 100 becomes 480 and (1080 - 480) / 2 leaves 300
    // above.
    EXPECT_EQ(FullScreenView::ImageFaktor({400, 100}, screen), QRectF(0, 300, 1920, 480));  // grows
    const auto small = FullScreenView::PictureFaktor({800, 600}, screen);
    // The natural rectangle is centred without scaling: (1920 - 800) / 2 is 560 and (1080 - 600) /
    // 2 is 240.
    EXPECT_EQ(small.natural, QRectF(560, 240, 800, 600));
    EXPECT_FALSE(small.large);
    const auto big = FullScreenView::PictureFaktor({4000, 3000}, screen);
    EXPECT_TRUE(big.large);
    EXPECT_EQ(big.fill, QRectF(240, 0, 1440, 1080));
    EXPECT_FALSE(FullScreenView::PictureFaktor({4000, 500}, screen).large);  // larger one way only
}

// shownLayer looks at the size first: a large picture gets Fill whatever the view, and otherwise
// eingepasst chooses between Fitted and Natural. An empty picture gets no layer.
TEST(FullScreenView, PlacesTheLayersAndAPictureLargerThanTheScreenShowsFilledInEitherView)
{
    using FullScreenView::Layer;
    const QSizeF screen(1920, 1080);
    struct Case
    {
        QSizeF picture;
        bool eingepasst;
        // Turns negative where the picture overhangs the screen, by the same amount on both sides:
        // (1920 - 4000) / 2 is -1040.
        QRectF natural;
        Layer shown;
    } cases[] = {
        {{4000, 3000}, false, {-1040, -960, 4000, 3000}, Layer::Fill},  // larger both ways
        {{4000, 3000}, true, {-1040, -960, 4000, 3000}, Layer::Fill},
        {{3000, 4000}, false, {-540, -1460, 3000, 4000}, Layer::Fill},
        {{4000, 500}, false, {-1040, 290, 4000, 500}, Layer::Natural},
        {{4000, 500}, true, {-1040, 290, 4000, 500}, Layer::Fitted},  // larger one way only
        {{800, 600}, false, {560, 240, 800, 600}, Layer::Natural},
        {{0, 0}, false, {960, 540, 0, 0}, Layer::None},  // no picture
    };
    for (const auto &c : cases) {
        const auto layout = FullScreenView::PictureFaktor(c.picture, screen);
        EXPECT_EQ(layout.natural, c.natural) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(FullScreenView::shownLayer(layout, c.eingepasst), c.shown)
            << c.picture.width() << "x" << c.picture.height() << " " << c.eingepasst;
    }
    // The fill picture keeps the proportions as well: never stretched to the whole screen.
    EXPECT_EQ(FullScreenView::PictureFaktor({3000, 4000}, screen).fill, QRectF(555, 0, 810, 1080));
}

// The exposure is turned over and shown without a "1/": 4/10 gives 10/4, so "2,5", and 3/10 is cut
// to three decimals. An empty value stays empty.
TEST(FullScreenView, ExifLineInGermanShowsTheReciprocalExposure)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    struct Case
    {
        QString value, expected;
    } cases[] = {{"1/250", "250"}, {"10/30", "3"}, {"1/1", "1"}, {"4/10", "2,5"}, {"3/10", "3,333"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(FullScreenView::reciprocalExposure(c.value, de), c.expected) << c.value.toStdString();

    // exifLine asks the callback for each value by tag number. Only two tags are answered here;
    // the invalid QVariant for the others leaves their labels bare.
    const auto line = FullScreenView::exifLine(
        [](int tag) {
            if (tag == 33437)
                return QVariant(QStringLiteral("28/10"));
            if (tag == 271)
                return QVariant(QStringLiteral(" Canon "));
            return QVariant();
        },
        de);
    // All nine labels keep their places whether or not a value came. The blanks around "Canon" are
    // taken off, while those leading two of the labels belong to the labels.
    EXPECT_EQ(line, (QStringList{"Kamera: Canon", " Modell: ", " Datum: ", "ISO: ", "Blende: 2,8",
                                 "Verschlusszeit: ", "Brennweite: ", "Messmodus: ", "Programm: "}));
}
