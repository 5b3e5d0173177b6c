// Save as, paste, print and the wallpaper of the main window, offscreen.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "fakes/FakeWallpaperSetter.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/PictureOutput.h"
#include "GlassfoldWindowFixture.h"
#include "platform/SettingsStore.h"
#include "platform/WallpaperSetter.h"

namespace {

// Replaces the save dialog by three members: saveChoice and saveFilter are what the user picks,
// offered is the name the program suggested. The replacement reads them at each call, so a test
// can change them after start().
class SaveCommands : public GlassfoldWindowFixture
{
protected:
    void SetUp() override
    {
        GlassfoldWindowFixture::SetUp();
        picture(QStringLiteral("b.png"), {400, 300}, Qt::darkBlue);
    }
    std::unique_ptr<frmGlassfold1> start()
    {
        auto w = newWindow();
        w->output().saveDialog = [this](const QString &, const QString &name) -> std::optional<PictureOutput::SaveChoice> {
            // Noted before the cancel check, so a cancelled dialog also leaves the suggested name
            // behind.
            offered = name;
            if (!saveChoice)
                return std::nullopt;
            // Plain joining: pictures has to end with a slash.
            return PictureOutput::SaveChoice{pictures + *saveChoice, saveFilter};
        };
        openPicture(*w, QStringLiteral("b.png"));
        return w;
    }

    // No value means that the dialog was cancelled.
    std::optional<QString> saveChoice;
    // Counts from 1 in the order of the dialog's filters: 1 bmp, 2 jpg, 3 gif, 4 png.
    int saveFilter = 1;
    QString offered;
};

}  // namespace

TEST_F(SaveCommands, SaveAsWritesTheChosenTypeAndAsksBeforeOverwriting)
{
    auto w = start();
    w->output().mnuSpeichernBMP_Click();  // cancelled: nothing, not even the folder setting
    EXPECT_EQ(settings.value(QStringLiteral("BMPpfad"), QStringLiteral("none")), QStringLiteral("none"));

    // Name and filter disagree on purpose: the filter decides the type, so b.png with filter 2 is
    // written as b.jpg.
    saveChoice = QStringLiteral("b.png");
    saveFilter = 2;
    w->output().mnuSpeichernBMP_Click();
    EXPECT_EQ(offered, QStringLiteral("b.png"));
    EXPECT_EQ(QImageReader(pictures + QStringLiteral("b.jpg")).format(), QByteArray("jpeg"));

    // A hidden target is seen too; "Nein" keeps it.
    QFile hidden(pictures + QStringLiteral(".h.gif"));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.write("keep");
    // Closed so that the text is on disk before the command runs and the same QFile can be opened
    // for reading afterwards.
    hidden.close();
    saveChoice = QStringLiteral(".h.gif");
    saveFilter = 3;
    DialogSeam seam({QStringLiteral("Nein")});
    w->output().mnuSpeichernBMP_Click();
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].defaultButton, 2);
    ASSERT_TRUE(hidden.open(QIODevice::ReadOnly));
    EXPECT_EQ(hidden.readAll(), QByteArray("keep"));
}

TEST_F(SaveCommands, TheSaveDialogNamesEachTypeWithItsPatternOnce)
{
    auto w = start();
    // Without the replacement the command opens the real file dialog. It is modal, so the timer
    // below reads its filters and rejects it while the click is still waiting.
    w->output().saveDialog = nullptr;
    QStringList filters;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            filters = d->nameFilters();
            d->reject();
        }
    });
    poll.start(20);
    w->output().mnuSpeichernBMP_Click();
    // If the dialog never appeared, filters is still empty and this comparison fails.
    EXPECT_EQ(filters, (QStringList{QStringLiteral("Bitmap (*.bmp)"), QStringLiteral("JEPG (*.jpg)"),
                                    QStringLiteral("GIF (*.gif)"), QStringLiteral("PNG (*.png)")}));
}

TEST_F(SaveCommands, PasteSavesAsNonameWithTheTypesExtension)
{
    auto w = start();
    // The clipboard belongs to the whole application, so an image left by another test has to go
    // first.
    QGuiApplication::clipboard()->clear();
    {
        DialogSeam seam;
        w->output().mnuBildEinfuegen_Click();
        ASSERT_EQ(seam.requests().size(), 1);
        EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("Die Zwischenablage enthält kein Bild."));
    }
    // The size differs from the 400 x 300 of the open b.png, so the check of the saved file shows
    // that the pasted image was written and not the open one.
    QImage pasted(QSize(20, 10), QImage::Format_RGB32);
    pasted.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(pasted);
    // The name has no extension; filter 1, the default, adds .bmp.
    saveChoice = QStringLiteral("noname 0");
    w->output().mnuBildEinfuegen_Click();
    EXPECT_EQ(offered, QStringLiteral("noname 0"));
    EXPECT_EQ(QImage(pictures + QStringLiteral("noname 0.bmp")).size(), QSize(20, 10));
    EXPECT_TRUE(w->folders().File1().contains(QStringLiteral("noname 0.bmp")));
}

TEST_F(SaveCommands, PrintFitsThePictureInsideTheMargins)
{
    // Written over b.png before start(), which opens that file.
    QImage big(QSize(3000, 2000), QImage::Format_RGB32);
    big.fill(Qt::black);
    ASSERT_TRUE(big.save(pictures + QStringLiteral("b.png"), "PNG"));
    auto w = start();
    const QString pdf = dir.path() + QStringLiteral("/out.pdf");
    w->output().printerDialog = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The printer's own margins are set to zero, so the border measured below has to come from
        // the printing code.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
        return true;
    };
    w->output().mnuBildDrucken_Click();
    ASSERT_TRUE(QFile::exists(pdf));
    // Needs the command line tools pdfinfo and pdftoppm; if one cannot be started,
    // waitForFinished() returns false and the test fails.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(10000));
    QByteArray pages;
    for (const QByteArray &line : info.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:"))
            pages = line.mid(6).trimmed();
    EXPECT_EQ(pages, QByteArray("1"));
    QProcess render;
    // At 36 dpi one pixel is half a millimetre or more, which keeps the scan short; -singlefile
    // leaves the page number out of the name, giving page.png.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, dir.path() + QStringLiteral("/page")});
    ASSERT_TRUE(render.waitForFinished(10000));
    const QImage page(dir.path() + QStringLiteral("/page.png"));
    ASSERT_FALSE(page.isNull());
    // Grows to the bounding box of the black picture: uniting the null rectangle with the first
    // dark pixel gives just that pixel. Grey 128 is the limit, so faint edge pixels do not count.
    QRect dark;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                dark |= QRect(x, y, 1, 1);
    // 36 * 1000 / 1440 is 25 pixels, less one for rounding at the edge: 24.
    const int margin = 36 * 1000 / 1440 - 1;  // 1000 twips at 36 dpi
    ASSERT_FALSE(dark.isEmpty());
    EXPECT_GE(dark.left(), margin);
    EXPECT_GE(dark.top(), margin);
    EXPECT_LE(dark.right(), page.width() - margin);
    EXPECT_LE(dark.bottom(), page.height() - margin);
    EXPECT_GT(dark.width(), page.width() / 2);  // fitted, not tiny
}

TEST_F(SaveCommands, WallpaperCopyGoesToTheCacheAndIsSet)
{
    auto w = start();
    FakeWallpaperSetter setter;
    // The fake only notes the paths, so the desktop of the machine running the test stays as it
    // is.
    w->output().wallpaperSetter = &setter;
    // Exit, and Escape or closing the box (the empty answer), set nothing.
    for (const QString &no : {QStringLiteral("Exit"), QString()}) {
        DialogSeam seam({no});
        w->output().mnuDesktopHintergrundbild_Click();
        EXPECT_EQ(seam.requests().size(), 1);
        EXPECT_TRUE(setter.paths.isEmpty()) << no.toStdString();
    }
    // The picture is set as a BMP copy: b.png becomes b.bmp under the cache folder, in its full
    // size.
    DialogSeam seam({QStringLiteral("Ok")});
    w->output().mnuDesktopHintergrundbild_Click();
    ASSERT_EQ(setter.paths.size(), 1);
    const QString cache = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    EXPECT_TRUE(setter.paths[0].startsWith(cache + QStringLiteral("/raderuzado-suite/")));
    EXPECT_TRUE(setter.paths[0].endsWith(QStringLiteral("/b.bmp")));
    EXPECT_EQ(QImage(setter.paths[0]).size(), QSize(400, 300));
}
