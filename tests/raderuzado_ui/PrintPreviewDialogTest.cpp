// The print preview: its values, the fixed order of the adjustments, the option and
// scroll-bar rule, the eye button, and printing to a PDF file.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "controls/CommandButton.h"
#include "raderuzado/core/PrintPreview.h"
#include "raderuzado/ui/frmDruckvorschau.h"
#include "raderuzado/ui/WallpaperCommands.h"
#include "WallpaperUiFixture.h"
#include "WindowFixture.h"

namespace {

// The expected pictures are not stored anywhere: adjusted() computes them from the dialog's own
// snapshot with PrintPreview::applyAll(), and the tests compare them with what the dialog
// previews, shows or prints.
class PrintPreviewDialog : public WallpaperUiFixture
{
protected:
    std::unique_ptr<frmDruckvorschau> open(const QString &entry = QStringLiteral("see.jpg"))
    {
        return std::make_unique<frmDruckvorschau>(store(), pictures, entry, &window);
    }

    // Aborts the run when the control is missing, so the helpers built on it use the result
    // without a null check.
    template <class T>
    static T *control(const frmDruckvorschau &d, const QString &name)
    {
        T *found = d.findChild<T *>(name);
        if (!found)
            qFatal("The print preview has no %s", qPrintable(name));
        return found;
    }
    static QLabel *label(const frmDruckvorschau &d, int i) { return control<QLabel>(d, QStringLiteral("lblAlle%1").arg(i)); }
    static QRadioButton *option(const frmDruckvorschau &d, int i)
    {
        return control<QRadioButton>(d, QStringLiteral("optAlle%1").arg(i));
    }
    static QScrollBar *scrollBar(const frmDruckvorschau &d) { return control<QScrollBar>(d, QStringLiteral("hscAlle")); }

    // The values come in the order of the control numbers, which adjusted() expects too:
    // brightness, contrast, saturation, temperature, vibrance, sharpening. On screen, vibrance
    // stands above temperature.
    static QStringList labels(const frmDruckvorschau &d)
    {
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts << label(d, i)->text();
        return texts;
    }

    // The snapshot with these values applied in the fixed order.
    static QImage adjusted(const frmDruckvorschau &d, const std::array<int, 6> &values)
    {
        // applyAll() changes the picture in place, so it works on a copy and the snapshot stays
        // usable for the next comparison.
        QImage image = d.snapshotImage().copy();
        PrintPreview::applyAll(image, values);
        return image;
    }

    // The pixmap may come back in another pixel format, and QImage's comparison treats pictures of
    // different formats as unequal, so it is converted first.
    static QImage shown(const frmDruckvorschau &d)
    {
        return control<QLabel>(d, QStringLiteral("picVorschau"))->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

TEST_F(PrintPreviewDialog, FirstOpeningShowsTheDefaultsApplied)
{
    picture(QStringLiteral("see.jpg"), {400, 300});
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Druckvorschau - Velmora"));
    EXPECT_EQ(labels(*d), QStringList({"10", "-5", "-3", "0", "2", "0"}));
    EXPECT_TRUE(option(*d, 0)->isChecked());
    // The bar stands at the value of the checked option, here brightness.
    EXPECT_EQ(scrollBar(*d)->value(), 10);
    EXPECT_EQ(scrollBar(*d)->minimum(), -100);
    EXPECT_EQ(scrollBar(*d)->maximum(), 100);
    EXPECT_EQ(scrollBar(*d)->pageStep(), 5);

    // The options from top to bottom: brightness, contrast, saturation, vibrance,
    // temperature, sharpening.
    d->show();  // lays the frame out
    QStringList captions;
    QList<int> ys;
    // 4 comes before 3 because the control numbers do not follow the order on screen.
    for (int i : {0, 1, 2, 4, 3, 5}) {
        captions << option(*d, i)->text();
        ys << option(*d, i)->geometry().y();
    }
    EXPECT_EQ(captions, QStringList({"Helligkeit", "Kontrast", "Sättigung", "Dynamik", "Farbtemperatur", "Schärfen"}));
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    // is_sorted() accepts equal heights; as many different heights as options means that no two
    // share a row.
    EXPECT_EQ(ys.size(), QSet<int>(ys.begin(), ys.end()).size());

    // A 4:3 picture between two bands of the back colour, then adjusted.
    const QImage snapshot = d->snapshotImage();
    ASSERT_EQ(snapshot.size(), QSize(1280, 720));
    // 400 x 300 scaled to a height of 720 is 960 wide, which leaves (1280 - 960) / 2 = 160 pixels
    // on each side, so x = 10 lies in the left band.
    EXPECT_EQ(snapshot.pixel(10, 360), qRgb(0xC4, 0xD8, 0xE8));
    EXPECT_EQ(d->previewImage(), adjusted(*d, {10, -5, -3, 0, 2, 0}));
    // Makes sure the defaults really change pixels; otherwise the check above would also pass if
    // no adjustment did anything.
    EXPECT_NE(d->previewImage(), snapshot);
    EXPECT_EQ(shown(*d), d->previewImage());
    EXPECT_TRUE(seam.requests().isEmpty());
}

TEST_F(PrintPreviewDialog, StoredValuesOutOfRangeOrNoNumbersStillOpenThePreview)
{
    picture(QStringLiteral("see.jpg"), {640, 360});
    // Text that is no number falls back to the default, so "hell" gives 10 and "x7" gives 0.
    // Numbers beyond the range are cut to its ends, so 250 gives 100 and -400 gives -100. The two
    // values not stored here keep their defaults 0 and 2.
    store().setValue(QStringLiteral("HellAlle"), QStringLiteral("hell"));
    store().setValue(QStringLiteral("KontrastAlle"), QStringLiteral("250"));
    store().setValue(QStringLiteral("SättigungAlle"), QStringLiteral("-400"));
    store().setValue(QStringLiteral("SchärfenAlle"), QStringLiteral("x7"));
    auto d = open();
    EXPECT_EQ(labels(*d), QStringList({"10", "100", "-100", "0", "2", "0"}));
    EXPECT_EQ(scrollBar(*d)->value(), 10);
    EXPECT_FALSE(d->snapshotImage().isNull());
    EXPECT_EQ(d->previewImage(), adjusted(*d, {10, 100, -100, 0, 2, 0}));
    EXPECT_TRUE(seam.requests().isEmpty());
}

TEST_F(PrintPreviewDialog, AnOptionShowsItsValueAndTheNextMoveAppliesIt)
{
    picture(QStringLiteral("see.jpg"), {640, 360});
    auto d = open();
    const QImage before = d->previewImage();

    option(*d, 1)->click();  // Kontrast
    // Choosing the option moves the bar from 10 to -5. That move must not count as a change by the
    // user, so the labels and the preview stay as they were.
    EXPECT_EQ(scrollBar(*d)->value(), -5);
    EXPECT_EQ(labels(*d), QStringList({"10", "-5", "-3", "0", "2", "0"}));
    EXPECT_EQ(d->previewImage(), before);

    scrollBar(*d)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(label(*d, 1)->text(), QStringLiteral("-4"));
    // The preview equals the untouched snapshot with all six values applied once, so a move does
    // not pile up on the previous preview.
    EXPECT_EQ(d->previewImage(), adjusted(*d, {10, -4, -3, 0, 2, 0}));

    // Temperature moves the bar to 0; sharpening stands there too, so no move follows,
    // and the first move of the bar already applies.
    option(*d, 3)->click();
    option(*d, 5)->click();
    EXPECT_EQ(scrollBar(*d)->value(), 0);
    // Skipping the first change after every choice would lose this step, since a scroll bar
    // signals no change when it is set to the value it already has. 0 plus the page step of 5 must
    // give 5.
    scrollBar(*d)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(labels(*d), QStringList({"10", "-4", "-3", "0", "2", "5"}));
    EXPECT_EQ(d->previewImage(), adjusted(*d, {10, -4, -3, 0, 2, 5}));

    // Sharpening below 0 does nothing.
    scrollBar(*d)->setValue(-30);
    EXPECT_EQ(d->previewImage(), adjusted(*d, {10, -4, -3, 0, 2, 0}));
}

TEST_F(PrintPreviewDialog, TheEyeShowsTheUnadjustedPictureWhileHeld)
{
    picture(QStringLiteral("see.jpg"), {640, 360});
    auto d = open();
    auto *eye = control<QLabel>(*d, QStringLiteral("imgAuge"));
    EXPECT_EQ(eye->toolTip(), QStringLiteral(" Vorher / Nachher "));
    const QPoint at = eye->pos();
    // Holding the button shows the snapshot and shifts the eye to the right and down; releasing it
    // must undo both.
    QTest::mousePress(eye, Qt::LeftButton);
    EXPECT_EQ(shown(*d), d->snapshotImage());
    EXPECT_GT(eye->pos().x(), at.x());
    EXPECT_GT(eye->pos().y(), at.y());
    QTest::mouseRelease(eye, Qt::LeftButton);
    EXPECT_EQ(eye->pos(), at);
    EXPECT_EQ(shown(*d), adjusted(*d, {10, -5, -3, 0, 2, 0}));
}

TEST_F(PrintPreviewDialog, NoPictureReportsAndStaysOpen)
{
    // A usable picture lies in the folder, so the failures below come from the entry itself, and
    // no other picture may be shown in its place.
    picture(QStringLiteral("see.jpg"), {64, 36});
    QFile broken(pictures + QStringLiteral("kaputt.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture in here at all");
    broken.close();
    for (const QString &entry : {QString(), QStringLiteral("fehlt.jpg"), QStringLiteral("kaputt.jpg")}) {
        auto d = open(entry);
        EXPECT_TRUE(d->snapshotImage().isNull());
        EXPECT_TRUE(d->previewImage().isNull());
    }
    // One message for each entry, whether it is empty, names a missing file or names a file that
    // cannot be decoded.
    EXPECT_EQ(titles(), QStringList(3, QStringLiteral("frmDruckvorschau_FotoLaden")));
}

TEST_F(PrintPreviewDialog, PrintingSavesTheValuesAndPrintsTheAdjustedPicture)
{
    picture(QStringLiteral("see.jpg"), {640, 480});
    auto d = open();
    option(*d, 4)->click();
    scrollBar(*d)->setValue(40);  // Dynamik

    // Cancel: the values are saved all the same, nothing is printed.
    d->printDialog = [](QPrinter &) { return false; };
    control<CommandButton>(*d, QStringLiteral("cmdDrucken"))->click();
    EXPECT_EQ(setting(QStringLiteral("DynamikAlle")), QStringLiteral("40"));
    // Brightness was never touched, yet it is saved along with the changed vibrance.
    EXPECT_EQ(setting(QStringLiteral("HellAlle")), QStringLiteral("10"));
    EXPECT_TRUE(seam.requests().isEmpty());

    const QString pdf = dir.path() + QStringLiteral("/druck.pdf");
    d->printDialog = [&pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        return true;
    };
    // The answer has to be ready beforehand, because cmdDrucken_Click() asks for it before it
    // returns.
    seam.answer(QStringLiteral("Ok"));
    d->cmdDrucken_Click();
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("Druckvorgang abgeschlossen."));
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Drucken"));
    EXPECT_EQ(seam.requests()[0].style, 1);

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The source is only 640 wide, so a width of 1280 shows that the prepared snapshot size went
    // to the printer.
    EXPECT_TRUE(bytes.contains("/Width 1280")) << "the preview-sized picture";
    // Landscape A4: 842 x 595 points.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 841") || bytes.contains("/MediaBox [0 0 842"));

    // The print carries the adjustments the preview shows.
    EXPECT_EQ(d->printImage(), d->previewImage());
    // Vibrance has control number 4, so its 40 stands in the fifth place.
    EXPECT_EQ(d->printImage(), adjusted(*d, {10, -5, -3, 0, 40, 0}));
    EXPECT_NE(d->printImage(), d->snapshotImage());
}

TEST_F(PrintPreviewDialog, AClickThatCameWhileThePagePrintedDoesNotPrintAgainInsideThePrint)
{
    picture(QStringLiteral("see.jpg"), {64, 48});
    auto d = open();
    d->show();
    auto *button = control<CommandButton>(*d, QStringLiteral("cmdDrucken"));
    bool inFirst = false;
    int asked = 0;
    // Counts calls of the print dialog made while the first cmdDrucken_Click() is still running. A
    // second print started after it has returned would not count.
    int askedInsideTheFirst = 0;
    d->printDialog = [&](QPrinter &printer) {
        ++asked;
        if (inFirst && asked > 1)
            ++askedInsideTheFirst;
        if (asked == 1) {
            // The user clicks again while the page goes to the printer.
            const QPointF at = QRectF(button->rect()).center();
            // The events are only queued here and reach the button when something runs the event
            // loop, which is the moment a nested print could start. postEvent() takes ownership,
            // so they must be created with new.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(button, new QMouseEvent(type, at, button->mapToGlobal(at), Qt::LeftButton,
                                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                    Qt::NoModifier));
        }
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Each call gets its own file, so a second print could not write into the one still open.
        printer.setOutputFileName(dir.path() + QStringLiteral("/druck%1.pdf").arg(asked));
        return true;
    };
    inFirst = true;
    d->cmdDrucken_Click();
    inFirst = false;
    EXPECT_EQ(askedInsideTheFirst, 0);
}

TEST_F(PrintPreviewDialog, ThePageHasTheFittedPictureInsideOneCentimetre)
{
    // An A4 landscape page at 72 dots an inch: 842 x 595 dots, 16840 x 11900 twips.
    QImage page(842, 595, QImage::Format_RGB32);
    // 72 dots an inch are 72 / 0.0254, about 2835 dots a metre.
    page.setDotsPerMeterX(2835);
    page.setDotsPerMeterY(2835);
    page.fill(Qt::white);
    QImage shot(1280, 720, QImage::Format_RGB32);
    shot.fill(qRgb(200, 30, 30));
    {
        // The painter has to end before the page's pixels are read, hence the inner scope.
        QPainter painter(&page);
        frmDruckvorschau::paintPage(painter, page, shot);
    }
    // The page is given in twips. The picture size matches the shot's 16:9 shape, which decides
    // how it fits into the margins.
    const QRect twips = PrintPreview::printPlacement({16840, 11900}, {33867, 19050});
    // An inch has 1440 twips and 72 dots here, so 20 twips make one dot. The 1 cm margin is about
    // 567 twips, which gives 28 after whole-number division.
    const QRect dots(twips.x() / 20, twips.y() / 20, twips.width() / 20, twips.height() / 20);
    EXPECT_EQ(dots.left(), 28);  // 1 cm
    EXPECT_EQ(page.pixel(dots.center()), qRgb(200, 30, 30));
    // The probes sit one dot inside and two dots outside each edge, so rounding at the border
    // itself does not decide the result.
    EXPECT_EQ(page.pixel(dots.left() + 1, dots.top() + 1), qRgb(200, 30, 30));
    EXPECT_EQ(page.pixel(dots.right() - 1, dots.bottom() - 1), qRgb(200, 30, 30));
    EXPECT_EQ(page.pixel(dots.left() - 2, dots.center().y()), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(dots.right() + 2, dots.center().y()), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(dots.center().x(), dots.top() - 2), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(dots.center().x(), dots.bottom() + 2), qRgb(255, 255, 255));
    // Centred: the bands above and below are alike.
    EXPECT_NEAR(dots.top(), page.height() - 1 - dots.bottom(), 2);
}

// These tests need the real main window with its menu and lists, which the fixture above does not
// start.
class PrintPreviewWiring : public WindowFixture
{
};

TEST_F(PrintPreviewWiring, TheMenuEntryOpensThePreviewOfThePictureListsEntry)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    QAction *entry = action("mnuDrucken");
    EXPECT_TRUE(entry->isEnabled());
    QStringList opened;
    bool loaded = false;
    // Replaces the modal display. The dialog is only looked at inside the hook, and what the
    // checks need is copied out.
    window->wallpaper().wallpaperCommands->showDialog = [&](QDialog &dialog) {
        opened << dialog.objectName();
        loaded = !static_cast<frmDruckvorschau &>(dialog).snapshotImage().isNull();
    };
    lvwBilder()->setSelectedItem(2);
    tabBilder()->setSelectedTab(3);  // another tab shown: still the picture list's entry
    entry->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("frmDruckvorschau")});
    EXPECT_TRUE(loaded);
}

TEST_F(PrintPreviewWiring, OnAScreenSmallerThanThePreviewItFitsAndKeepsItsButtonsInView)
{
    copySampleCollection();
    ASSERT_TRUE(start());
    QRect area, shown;
    QSize outerSize;
    QStringList outside;
    // The dialog is really shown here, because its placement on the screen is what counts.
    // Everything is measured before it is closed.
    window->wallpaper().wallpaperCommands->showDialog = [&](QDialog &dialog) {
        dialog.show();
        QApplication::processEvents();
        area = dialog.screen()->availableGeometry();
        shown = dialog.geometry();
        // Includes the window frame, unlike geometry(), so the title bar and borders have to fit
        // as well.
        outerSize = dialog.frameGeometry().size();
        for (const char *name : {"cmdInfo", "cmdDrucken", "cmdExit", "hscAlle"}) {
            auto *w = dialog.findChild<QWidget *>(QString::fromLatin1(name));
            // The control's corner is mapped into the dialog's coordinates, and its whole
            // rectangle must lie inside. A control that is not found is listed as outside too.
            if (!w || !dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())))
                outside << QString::fromLatin1(name);
        }
        dialog.close();
    };
    lvwBilder()->setSelectedItem(1);
    action("mnuDrucken")->trigger();
    // A default QRect is invalid, so this fails if the menu entry never opened the dialog.
    ASSERT_TRUE(area.isValid());
    // The test only proves something on a screen narrower than the preview box, so a larger screen
    // makes it fail rather than pass without meaning.
    ASSERT_LT(area.width(), PrintPreview::BoxPixels.width());  // this screen is too small for the design
    EXPECT_TRUE(area.contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    EXPECT_LE(outerSize.width(), area.width());
    EXPECT_LE(outerSize.height(), area.height());
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u' ').toStdString();
}
