// The single-picture view of the main window, offscreen: opening, zoom, keys and closing.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "common/ui/modFormUtils.h"
#include "GlassfoldWindowFixture.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/PictureZoom.h"
#include "glassfold/ui/ZoomImage.h"
#include "platform/SettingsStore.h"

namespace {

// Drives a real main window through its zoom handlers and reads the outcome from its child
// widgets. start() opens a test picture in a new window, and child() finds the box, the image and
// the scroll bars by object name. The tests then call the handlers directly or send mouse events,
// and compare sizes and positions in pixels. The view has to be open before the zoom and scroll
// keys act. residentKb() supplies the process memory for the deep zoom test.
long residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // Files under /proc report a size of 0, so the text is read to its end in one go. A line such
    // as "VmRSS:   51200 kB" loses its label of 6 characters and the padding; what stands before
    // the next blank is the number.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

class ZoomWindow : public GlassfoldWindowFixture
{
protected:
    std::unique_ptr<frmGlassfold1> start(const QString &file)
    {
        auto w = newWindow();
        openPicture(*w, file);
        return w;
    }
    template <typename T> static T *child(frmGlassfold1 &w, const char *name)
    {
        // Null if no child of that type has the name. The window keeps ownership, so the pointer
        // is valid only while the window lives.
        return w.findChild<T *>(QLatin1String(name));
    }

    DialogSeam seam;
};

}  // namespace

TEST_F(ZoomWindow, NaturalSizeZoomKeysAndClosing)
{
    picture(QStringLiteral("a.png"), {100, 60});
    auto w = start(QStringLiteral("a.png"));
    auto *box = child<QFrame>(*w, "Picture2");
    auto *image = child<QWidget>(*w, "Image2");
    auto *h = child<QScrollBar>(*w, "HScroll1");
    auto *v = child<QScrollBar>(*w, "VScroll1");
    ASSERT_TRUE(box && image && h && v);
    EXPECT_FALSE(w->zoom().EinzelansichtOffen());
    w->zoom().Picture2_KeyDown(Qt::Key_Space);  // closed: the keys do nothing
    EXPECT_FALSE(w->zoom().EinzelansichtOffen());

    ASSERT_TRUE(w->findChild<QAction *>(QStringLiteral("mnuOriginalgroesse"))->isEnabled());
    w->zoom().mnuOriginalgroesse_Click();
    ASSERT_TRUE(w->zoom().EinzelansichtOffen());
    EXPECT_EQ(image->size(), QSize(100, 60));
    // At 96 dots per inch a pixel is 15 twips, so the picture's 60 pixels are the 900. The
    // tolerance of 1 covers rounding to whole pixels.
    EXPECT_NEAR(box->height(), modFormUtils::twipsToPixelsY(900 + 100, w.get()), 1);  // 100 twips more
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->maximum(), 0);

    // Zoom in until the picture is larger than the box; every step keeps the proportions.
    for (int i = 0; i < 20; ++i)
        w->zoom().Picture2_KeyDown(Qt::Key_Space);
    EXPECT_NEAR(double(image->width()) / image->height(), 100.0 / 60, 0.01);
    EXPECT_GT(h->maximum(), 0);
    EXPECT_GT(v->maximum(), 0);

    // The keys scroll and stop at the ends.
    w->zoom().Picture2_KeyDown(Qt::Key_Left);
    EXPECT_EQ(h->value(), 0);
    w->zoom().Picture2_KeyDown(Qt::Key_Right);
    EXPECT_EQ(h->value(), 300);
    // Scrolling moves the image the opposite way inside the box: at 96 dots per inch, 300 twips
    // put its left edge 20 pixels beyond the box's own.
    EXPECT_EQ(image->x(), -modFormUtils::twipsToPixelsX(300, w.get()));
    for (int i = 0; i < 200; ++i)
        w->zoom().Picture2_KeyDown(Qt::Key_PageDown);
    EXPECT_EQ(v->value(), v->maximum());
    EXPECT_NEAR(image->y() + image->height(), box->height(), 1);  // the lower edge is reached

    w->zoom().Picture2_KeyDown(Qt::Key_Return);  // zoom 0
    EXPECT_EQ(image->size(), QSize(100, 60));
    w->zoom().Picture2_KeyDown(Qt::Key_Escape);
    EXPECT_FALSE(w->zoom().EinzelansichtOffen());
    // isVisibleTo() asks for the image's state relative to the window, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(image->isVisibleTo(w.get()));

    // A left click on the picture closes the view too.
    w->zoom().mnuBildVergroessern_Click();
    ASSERT_TRUE(w->zoom().EinzelansichtOffen());
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w->zoom().EinzelansichtOffen());
}

TEST_F(ZoomWindow, EnlargedViewFitsTheWindowWithTheSameProportions)
{
    picture(QStringLiteral("wide.png"), {400, 100});
    auto w = start(QStringLiteral("wide.png"));
    w->zoom().mnuBildVergroessern_Click();
    auto *box = child<QFrame>(*w, "Picture2");
    auto *image = child<QWidget>(*w, "Image2");
    ASSERT_TRUE(w->zoom().EinzelansichtOffen());
    // The box grows by the same amount on both sides and so loses the 4:1 shape; the image inside
    // has to keep it. The tolerance leaves room for whole pixels.
    EXPECT_NEAR(double(image->width()) / image->height(), 4.0, 0.05);
    EXPECT_LE(image->width(), box->width());
    EXPECT_LE(image->height(), box->height());
    EXPECT_GE(image->width(), box->width() - 1);  // fills the box along its long side
}

TEST_F(ZoomWindow, DeepZoomOfALargePictureKeepsMemoryFlat)
{
    picture(QStringLiteral("big.png"), {6000, 400});
    auto w = start(QStringLiteral("big.png"));
    w->zoom().mnuOriginalgroesse_Click();
    ASSERT_TRUE(w->zoom().EinzelansichtOffen());
    auto *h = child<QScrollBar>(*w, "HScroll1");
    auto *image = child<QWidget>(*w, "Image2");
    // Taken once the view is open, so the cost of opening is not counted. At 4 bytes a pixel a
    // scaled copy would need about 2.5 GB, against the 150 MB allowed below.
    const long before = residentKb();
    for (int i = 0; i < 20; ++i) {
        w->zoom().mnuZoomPlus_Click();
        // repaint() draws at once, while update() would only queue a paint event and several steps
        // could merge into one.
        image->repaint();
    }
    // A scaled copy would take 98000 x 6500 pixels; drawing through a transform takes none.
    EXPECT_LT(residentKb() - before, 150 * 1024);
    // The whole width stays reachable: the range is not cut at 16 bits.
    EXPECT_GT(h->maximum(), 32767);
    // At the far end the image has moved left by the whole hidden width, so its right edge has to
    // meet the right edge of the box.
    h->setValue(h->maximum());
    EXPECT_NEAR(image->x() + image->width(), child<QFrame>(*w, "Picture2")->width(), 2);
}

TEST_F(ZoomWindow, TheScrollBarsLieAboveTheBox)
{
    picture(QStringLiteral("a.png"), {3000, 2000});
    auto w = start(QStringLiteral("a.png"));
    w->zoom().mnuOriginalgroesse_Click();
    auto *h = child<QScrollBar>(*w, "HScroll1");
    auto *box = child<QFrame>(*w, "Picture2");
    // Without an overlap, childAt() would find the bar whichever of the two lay on top, and the
    // check below would prove nothing.
    ASSERT_TRUE(h->geometry().intersects(box->geometry()));
    const QPoint middle = h->geometry().center();
    EXPECT_EQ(h->parentWidget()->childAt(middle), h);
}

TEST_F(ZoomWindow, TheViewStaysLeftOfTheListAndAboveTheStatusBar)
{
    picture(QStringLiteral("large.png"), {3000, 2000});
    picture(QStringLiteral("small.png"), {100, 60});
    auto w = start(QStringLiteral("large.png"));
    // A taller bar above the inner area stands for a window manager's title bar and frame.
    QFont font = w->menuBar()->font();
    font.setPixelSize(60);
    w->menuBar()->setFont(font);
    // The size has to change for Qt to send a resize event, which makes the window arrange its
    // parts again under the taller menu bar.
    w->resize(w->width() + 1, w->height());
    auto *staBar = child<QWidget>(*w, "staBar");
    auto *area = staBar->parentWidget();
    // bottom() is y + height - 1, so a bar that ends with the area has its bottom at height() - 1.
    // Nothing may be measured before the layout has settled, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return staBar->geometry().bottom() == area->height() - 1; }, 5000));
    auto *splitter = child<QWidget>(*w, "picScrollH");
    ASSERT_TRUE(splitter->isVisible());

    const QList<void (PictureZoom::*)()> openings{&PictureZoom::mnuBildVergroessern_Click,
                                                  &PictureZoom::mnuOriginalgroesse_Click};
    for (const QString &file : {QStringLiteral("large.png"), QStringLiteral("small.png")}) {
        for (int k = 0; k < openings.size(); ++k) {
            state.AktuellerDateiname = file;
            // large.png is in cell 0 and small.png in cell 1; the clicked cell and the name set
            // just above have to mean the same picture.
            w->pages().Image1_MouseUp(file == QStringLiteral("large.png") ? 0 : 1, Qt::LeftButton, {});
            (w->zoom().*openings[k])();
            for (int zoom = 0; zoom < 3; ++zoom) {
                for (const char *name : {"Picture2", "HScroll1", "VScroll1"}) {
                    const QRect r = child<QWidget>(*w, name)->geometry();
                    const std::string what = file.toStdString() + " " + std::to_string(k) + " " + name;
                    // x + width is the first column to the right of the widget, so it may equal
                    // the splitter's x. The extra 1 allows for rounding from twips.
                    EXPECT_LE(r.x() + r.width(), splitter->x() + 1) << what;
                    EXPECT_LE(r.y() + r.height(), staBar->y() + 1) << what;
                }
                // Zooming comes after the checks, so they see the view as opened, then after one
                // step and after two.
                w->zoom().mnuZoomPlus_Click();
            }
            // Closing here lets the next way of opening start from a closed view.
            w->zoom().Picture2_KeyDown(Qt::Key_Escape);
        }
    }
}

TEST_F(ZoomWindow, ClicksQueuedWhileAPictureIsEnlargedRunAfterTheViewStands)
{
    picture(QStringLiteral("a_wide.png"), {400, 100});
    picture(QStringLiteral("b_tall.png"), {100, 400});
    auto w = start(QStringLiteral("a_wide.png"));
    w->pages().Image1_MouseUp(0, Qt::LeftButton, {});
    // A double click on the tall picture's thumbnail waits in the queue while the wide one
    // is decoded and laid out.
    QLabel *tall = cell(*w, 1);
    ASSERT_EQ(tall->toolTip(), QStringLiteral("b_tall.png"));
    const QPointF at(2, 2);
    // The event queue takes ownership, so both events must come from new. They are delivered only
    // when events are processed. The release lists no held button, because the left one is already
    // up by then.
    QCoreApplication::postEvent(tall, new QMouseEvent(QEvent::MouseButtonRelease, at, tall->mapToGlobal(at),
                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(tall, new QMouseEvent(QEvent::MouseButtonDblClick, at, tall->mapToGlobal(at),
                                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    w->zoom().mnuBildVergroessern_Click();
    auto *image = child<ZoomImage>(*w, "Image2");
    // If the call let the waiting clicks in, the tall picture could be here already. The widget's
    // shape and the loaded picture are both checked, so a mixture of the two fails as well.
    EXPECT_NEAR(double(image->width()) / image->height(), 4.0, 0.05);
    EXPECT_EQ(image->picture().width() > image->picture().height(), true);

    // Then the double click shows the tall picture at its own size, in its own shape.
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->size() == QSize(100, 400); }, 5000))
        << image->width() << "x" << image->height();
    EXPECT_EQ(image->picture().size(), QSize(100, 400));
}
