// Every view of a picture, offscreen: phone pictures stand upright and every picture keeps
// its shape in the thumbnails, the single picture, the enlarged view, the full screen and
// the slide show.
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "GlassfoldWindowFixture.h"
#include "OrientedPicture.h"
#include "glassfold/ui/ZoomImage.h"
#include "glassfold/ui/frmDiashow.h"
#include "glassfold/ui/frmGlassfoldVollbild.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/PictureZoom.h"

namespace {

struct Sample
{
    QString name;
    QSize upright;
    int orientation;
};
// Sorted as the list sorts them. Two are larger than the offscreen screen.
const Sample Samples[] = {
    {QStringLiteral("a6.jpg"), {300, 400}, 6},
    {QStringLiteral("b_tall.jpg"), {600, 1100}, 1},
    {QStringLiteral("c8.jpg"), {400, 300}, 8},
    {QStringLiteral("d_wide.jpg"), {1400, 500}, 1},
    {QStringLiteral("e3.jpg"), {200, 120}, 3},
};

// The shown size has the picture's shape, to the pixel.
::testing::AssertionResult sameShape(QSize shown, QSize upright)
{
    if (shown.isEmpty())
        return ::testing::AssertionFailure() << "nothing shown";
    const double expected = double(shown.height()) * upright.width() / upright.height();
    if (std::abs(shown.width() - expected) <= 1.0 || std::abs(shown.height() - double(shown.width()) * upright.height() / upright.width()) <= 1.0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown " << shown.width() << "x" << shown.height() << " for "
                                         << upright.width() << "x" << upright.height();
}

class UprightViews : public GlassfoldWindowFixture
{
protected:
    void SetUp() override
    {
        GlassfoldWindowFixture::SetUp();
        for (const Sample &s : Samples)
            OrientedPicture::write(pictures + s.name, s.upright, s.orientation);
    }

    DialogSeam seam;  // a question that a fault brings up is answered, not waited for
};

}  // namespace

TEST_F(UprightViews, ThumbnailsSinglePictureAndEnlargedView)
{
    auto w = newWindow();
    openPicture(*w, Samples[0].name);
    for (int i = 0; i < int(std::size(Samples)); ++i) {
        const Sample &s = Samples[i];
        QLabel *thumb = cell(*w, i);
        ASSERT_TRUE(thumb->isVisibleTo(w.get())) << qPrintable(s.name);
        EXPECT_TRUE(sameShape(thumb->size(), s.upright)) << qPrintable(s.name);
        EXPECT_TRUE(OrientedPicture::isUpright(thumb->pixmap().toImage())) << qPrintable(s.name);

        w->pages().Image1_MouseUp(i, Qt::LeftButton, {});
        w->zoom().mnuBildVergroessern_Click();
        auto *enlarged = w->findChild<ZoomImage *>(QStringLiteral("Image2"));
        EXPECT_TRUE(sameShape(enlarged->size(), s.upright)) << qPrintable(s.name);
        EXPECT_TRUE(OrientedPicture::isUpright(enlarged->picture())) << qPrintable(s.name);
        QTest::keyClick(w->findChild<QWidget *>(QStringLiteral("Picture2")), Qt::Key_Escape);
    }

    w->pages().Image1_MouseUp(0, Qt::LeftButton, {});
    w->pages().mnuBilder_Click(1);
    for (int i = 0; i < int(std::size(Samples)); ++i) {
        ASSERT_TRUE(filled(*w));
        const Sample &s = Samples[i];
        QLabel *single = cell(*w, 217);
        ASSERT_TRUE(single->isVisibleTo(w.get())) << qPrintable(s.name);
        EXPECT_TRUE(sameShape(single->size(), s.upright)) << qPrintable(s.name);
        EXPECT_TRUE(OrientedPicture::isUpright(single->pixmap().toImage())) << qPrintable(s.name);
        // Nothing of it lies under the file list or the status bar.
        EXPECT_LT(single->geometry().right(), w->findChild<QWidget *>(QStringLiteral("filBilder"))->x())
            << qPrintable(s.name);
        EXPECT_LT(single->geometry().bottom(), w->findChild<QWidget *>(QStringLiteral("staBar"))->y())
            << qPrintable(s.name);
        if (i + 1 < int(std::size(Samples)))
            w->pages().filBilder_KeyUp(Qt::Key_Right);
    }
}

TEST_F(UprightViews, FullScreenAndSlideShow)
{
    QStringList files;
    for (const Sample &s : Samples)
        files << s.name;
    state.AktuellerPfad = pictures;
    state.CmdIntervall = QStringLiteral("3");  // the show starts at once, with no pause
    state.CmdBildwechsel = QStringLiteral("0");
    state.CmdDauerlauf = QStringLiteral("0");
    state.CmdStatusleiste = QStringLiteral("0");
    state.CmdErstesBild = QStringLiteral("0");  // from the current picture
    for (const Sample &s : Samples) {
        state.AktuellerDateiname = s.name;
        auto *full = new frmGlassfoldVollbild(state, files, false);
        full->Form_Load();
        // The fitted picture, or the fill picture for one larger than the screen.
        for (const char *layer : {"Image1", "Image3"}) {
            auto *shown = full->findChild<QLabel *>(QLatin1String(layer));
            if (!shown->isVisible())
                continue;
            EXPECT_TRUE(sameShape(shown->size(), s.upright)) << qPrintable(s.name) << " " << layer;
            EXPECT_TRUE(OrientedPicture::isUpright(shown->pixmap().toImage())) << qPrintable(s.name);
        }
        delete full;

        auto *show = new frmDiashow(state, files, settings);
        show->setClock([] { return 100.0; });
        show->Form_Load();
        show->tick();
        auto *picture = show->findChild<QLabel *>(QStringLiteral("Picture1"));
        EXPECT_TRUE(picture->isVisible()) << qPrintable(s.name);
        EXPECT_TRUE(sameShape(picture->size(), s.upright)) << qPrintable(s.name);
        EXPECT_TRUE(OrientedPicture::isUpright(picture->pixmap().toImage())) << qPrintable(s.name);
        delete show;
    }
}
