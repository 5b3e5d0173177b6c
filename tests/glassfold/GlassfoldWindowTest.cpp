// Glassfold's main window, offscreen: start-up, settings, options, status bars, second start.
#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "fakes/FakeSingleInstance.h"
#include "fakes/MemorySettingsStore.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/DisplayOptions.h"
#include "glassfold/ui/frmDiashow.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "glassfold/ui/frmGlassfoldVollbild.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/GlassfoldPlacement.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/PicturePages.h"
#include "glassfold/ui/StatusPanels.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "TiffBuilder.h"

namespace {

QByteArray cameraTiff(bool intel = true)
{
    TiffBuilder b(intel);
    const int ifd0 = b.addIfd();
    const int sub = b.addIfd(false);
    b.ascii(ifd0, 271, "Canon");
    b.ascii(ifd0, 272, "EOS 5D");
    b.setExifIfd(ifd0, sub);
    b.rational(sub, 33434, 1, 250);
    b.rational(sub, 33437, 28, 10);
    b.shorts(sub, 34850, {3});
    b.shorts(sub, 34855, {200});
    b.ascii(sub, 36867, "2023:04:15 18:30:05");
    b.shorts(sub, 37383, {5});
    b.rational(sub, 37386, 45, 10);
    return b.build();
}

QByteArray cameraJpeg()
{
    return TiffBuilder::jpeg(cameraTiff());
}

// Every panel shows its whole text where it fits, else the start of it with an ellipsis.
void expectWholeOrElided(const StatusPanels &bar)
{
    for (int p = 1; p <= bar.panelCount(); ++p) {
        const auto *label = bar.findChild<QLabel *>(bar.objectName() + QString::number(p));
        ASSERT_NE(label, nullptr);
        const QString whole = bar.panelText(p);
        const QString shown = label->text();
        SCOPED_TRACE(whole.toStdString() + " shown as " + shown.toStdString());
        if (shown == whole) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
        } else {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
            EXPECT_TRUE(whole.startsWith(shown.chopped(1)));
        }
    }
}

class GlassfoldWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MemorySettingsStore::clearAll();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        state.ProgrammPfad = dir.path() + QStringLiteral("/program/");
        pictures = dir.path() + QStringLiteral("/Meine Bilder/");
        QDir().mkpath(pictures);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    std::unique_ptr<frmGlassfold1> start(const QStringList &arguments = {}, SingleInstance *instance = nullptr)
    {
        auto w = std::make_unique<frmGlassfold1>(state, settings, instance);
        w->Form_Load(arguments);
        return w;
    }
    template <class T> T *find(frmGlassfold1 &w, const char *name)
    {
        T *child = w.findChild<T *>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QString value(const char *key) { return settings.value(QString::fromLatin1(key), QString()); }

    QTemporaryDir dir;
    QString pictures;
    GlassfoldState state;
    MemorySettingsStore settings{QStringLiteral("Glassfold")};
    DialogSeam seam;
};

}  // namespace

TEST_F(GlassfoldWindow, FirstStartAndFirstCloseWriteTheSettings)
{
    auto w = start();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Glassfold"));
    EXPECT_FALSE(w->folders().OrdnerGeoeffnet());
    EXPECT_EQ(w->pages().BilderProSeite(), 12);
    EXPECT_TRUE(find<QAction>(*w, "mnuBildRahmen")->isChecked());
    EXPECT_TRUE(find<QAction>(*w, "mnuFensterZentrieren")->isChecked());
    EXPECT_FALSE(find<QAction>(*w, "mnuPaintprog1")->isVisible());
    EXPECT_TRUE(find<QAction>(*w, "mnuLaden")->isEnabled());
    EXPECT_TRUE(find<QAction>(*w, "mnuExif")->isEnabled());
    EXPECT_EQ(find<QAction>(*w, "mnuBeenden")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(value("ProgrammName"), QStringLiteral("G l a s s f o l d"));
    w->show();
    const QRect outer = w->placement().outerGeometry();
    w->close();
    EXPECT_TRUE(w->unloadedAlready());
    EXPECT_EQ(value("WindowState"), QStringLiteral("0"));
    EXPECT_EQ(value("GlassfoldFormWidth").toInt(), 11000 / 15 * 15);
    EXPECT_EQ(value("GlassfoldFormHeight").toInt(), 8250 / 15 * 15);
    EXPECT_EQ(value("GlassfoldFormLeft").toInt(), 100 / 15 * 15);

    // The next start takes the same place again.
    auto again = start();
    again->show();
    EXPECT_EQ(again->placement().outerGeometry(), outer);
}

TEST_F(GlassfoldWindow, MaximizedCloseKeepsTheNormalGeometry)
{
    settings.setValue(QStringLiteral("GlassfoldFormLeft"), QStringLiteral("1500"));
    auto w = start();
    w->showMaximized();
    w->mnuBeenden_Click();
    EXPECT_EQ(value("WindowState"), QStringLiteral("2"));
    EXPECT_EQ(value("GlassfoldFormLeft"), QStringLiteral("1500"));
}

TEST_F(GlassfoldWindow, CommandLineOpensTheFolderWithTheStatusBarsFilled)
{
    const QString name = QStringLiteral("Bild_20230415183005.jpg");
    QFile f(pictures + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cameraJpeg());
    f.close();
    auto w = start({pictures + name, QStringLiteral("5/300/1/0/1")});
    EXPECT_TRUE(w->folders().OrdnerGeoeffnet());
    EXPECT_EQ(w->pages().BilderProSeite(), 1);
    EXPECT_EQ(state.AktuellerPfad, pictures);
    EXPECT_EQ(state.CmdIntervall, QStringLiteral("5"));
    EXPECT_EQ(state.CmdErstesBild, QStringLiteral("1"));
    auto *staBar = find<StatusPanels>(*w, "staBar");
    auto *staExif = find<StatusPanels>(*w, "staExif");
    EXPECT_EQ(staBar->panelText(1), name + QStringLiteral("  "));
    EXPECT_EQ(staBar->panelText(2), QStringLiteral("15.04.2023 18:30:05"));
    EXPECT_TRUE(staBar->panelText(3).endsWith(QStringLiteral(" Byte  ")));
    EXPECT_TRUE(staBar->panelText(4).startsWith(QStringLiteral("letzte Änderung: ")));
    EXPECT_EQ(staBar->panelText(5), pictures);
    const QStringList line{QStringLiteral("Kamera: Canon"), QStringLiteral(" Modell: EOS 5D"),
                           QStringLiteral(" Datum: 2023:04:15 18:30:05"), QStringLiteral("ISO: 200"),
                           QStringLiteral("Blende: 2,8"), QStringLiteral("Verschlusszeit: 1/250"),
                           QStringLiteral("Brennweite: 4,5"), QStringLiteral("Messmodus: All"),
                           QStringLiteral("Programm: Blende")};
    for (int p = 1; p <= 9; ++p)
        EXPECT_EQ(staExif->panelText(p), line[p - 1]) << p;

    w->status().staBarClear();
    EXPECT_EQ(staBar->panelText(1), QStringLiteral("Name  "));
    EXPECT_EQ(staExif->panelText(6), QStringLiteral("Verschluss:"));
    w->status().KBMB(1536);
    EXPECT_EQ(staBar->panelText(3), QStringLiteral("2 KB  "));
}

TEST_F(GlassfoldWindow, BigEndianTextsShowWithoutTheirZeroByteAndNarrowPanelsElide)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPEG"));
    const QString name = QStringLiteral("IMG_0001.JPG");
    QFile f(pictures + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TiffBuilder::splice(encoded, cameraTiff(false)));
    f.close();
    auto w = start({pictures + name});
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    auto *staExif = find<StatusPanels>(*w, "staExif");
    EXPECT_EQ(staExif->panelText(1), QStringLiteral("Kamera: Canon"));
    EXPECT_EQ(staExif->panelText(3), QStringLiteral(" Datum: 2023:04:15 18:30:05"));
    for (const int width : {w->width(), 480}) {
        SCOPED_TRACE(width);
        w->resize(width, w->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return staExif->width() <= width; }, 5000));
        expectWholeOrElided(*staExif);
    }

    find<QAction>(*w, "mnuVollbild")->trigger();
    auto *view = w->findChild<frmGlassfoldVollbild *>();
    ASSERT_NE(view, nullptr);
    auto *fullScreenExif = view->findChild<StatusPanels *>(QStringLiteral("staExif"));
    ASSERT_NE(fullScreenExif, nullptr);
    EXPECT_EQ(fullScreenExif->panelText(1), QStringLiteral("Kamera: Canon"));
    EXPECT_EQ(fullScreenExif->panelText(3), QStringLiteral(" Datum: 2023:04:15 18:30:05"));
    expectWholeOrElided(*fullScreenExif);
    view->close();
}

TEST_F(GlassfoldWindow, BorderOptionsAndEqualSize)
{
    auto w = start();
    auto *rahmen3d = find<QAction>(*w, "mnuBildRahmen3d");
    find<QAction>(*w, "mnuBildRahmen")->trigger();
    EXPECT_EQ(w->options().RahmenStil(), 0);
    EXPECT_FALSE(rahmen3d->isEnabled());
    EXPECT_EQ(value("Bilderrahmen"), QStringLiteral("0"));
    w->options().mnuBildRahmen_Click();
    EXPECT_TRUE(rahmen3d->isEnabled());
    EXPECT_TRUE(rahmen3d->isChecked());
    rahmen3d->trigger();
    EXPECT_EQ(w->options().Rahmen3D(), 0);
    EXPECT_FALSE(rahmen3d->isChecked());
    EXPECT_EQ(value("Bilderrahmen3D"), QStringLiteral("0"));
    w->placement().mnuFensterZentrieren_Click();
    EXPECT_EQ(value("FensterZentriert"), QStringLiteral("0"));
    w->options().mnuAlleBilderGleichGross_Click();
    EXPECT_TRUE(find<QAction>(*w, "mnuAlleBilderGleichGross")->isChecked());
    // Never stored: the next start begins unchecked, the stored options come back.
    auto next = start();
    EXPECT_FALSE(find<QAction>(*next, "mnuAlleBilderGleichGross")->isChecked());
    EXPECT_FALSE(find<QAction>(*next, "mnuBildRahmen3d")->isChecked());
    EXPECT_FALSE(find<QAction>(*next, "mnuFensterZentrieren")->isChecked());
}

TEST_F(GlassfoldWindow, AMaximizedStartLaysOutForItsSizeAndSavesTheNormalPlaceItGets)
{
    for (int i = 1; i <= 30; ++i)
        QImage(16, 12, QImage::Format_RGB32).save(pictures + QStringLiteral("b%1.png").arg(i, 2, 10, QLatin1Char('0')));
    settings.setValue(QStringLiteral("WindowState"), QStringLiteral("2"));
    settings.setValue(QStringLiteral("Bilderanzahl"), QStringLiteral("216"));
    auto w = start();
    w->folders().openDialog = [this](const QString &) { return GlassfoldFolderCommands::OpenChoice{pictures + QStringLiteral("b01.png"), 1}; };
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }, 5000));
    EXPECT_EQ(w->placement().outerGeometry(), w->frameGeometry());
    w->folders().mnuLaden_Click();
    const int maximizedCell = w->pages().ZellenGroesse();

    w->showNormal();
    const QRect stored(100 / 15, 100 / 15, 11000 / 15, 8250 / 15);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->frameGeometry() == stored; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->pages().ZellenGroesse() != maximizedCell; }, 5000));
    EXPECT_LT(w->pages().ZellenGroesse(), maximizedCell);  // the smaller window, the smaller cells
    w->setGeometry(50, 40, 600, 450);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry() == QRect(50, 40, 600, 450); }, 5000));
    const QRect placed = w->frameGeometry();
    EXPECT_EQ(w->placement().outerGeometry(), placed);
    w->close();
    EXPECT_EQ(value("WindowState"), QStringLiteral("0"));
    EXPECT_EQ(value("GlassfoldFormWidth").toInt(), placed.width() * 15);
    EXPECT_EQ(value("GlassfoldFormHeight").toInt(), placed.height() * 15);
    EXPECT_EQ(value("GlassfoldFormLeft").toInt(), placed.left() * 15);
}

TEST_F(GlassfoldWindow, TheWindowFitsItsScreenAndSoDoesWhatItSaves)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Landscape but nearly square: sized by the screen's width, it is taller than a wide screen.
    QImage picture(screen.width() * 2, screen.width() * 2 - 40, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(pictures + QStringLiteral("gross.png")));
    for (const bool single : {false, true}) {
        MemorySettingsStore::clearAll();
        // A stored size larger than the screen, as a single picture used to leave behind.
        settings.setValue(QStringLiteral("GlassfoldFormHeight"), QString::number((screen.height() + 600) * 15));
        settings.setValue(QStringLiteral("GlassfoldFormWidth"), QString::number((screen.width() + 200) * 15));
        auto w = start(single ? QStringList{pictures + QStringLiteral("gross.png")} : QStringList{});
        w->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->pages().EinzelbildLaedt(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->placement().outerGeometry() == w->frameGeometry(); }, 5000));
        EXPECT_TRUE(screen.contains(w->frameGeometry())) << single;
        w->close();
        EXPECT_LE(value("GlassfoldFormHeight").toInt(), screen.height() * 15) << single;
        EXPECT_LE(value("GlassfoldFormWidth").toInt(), screen.width() * 15) << single;
    }
}

TEST_F(GlassfoldWindow, FixedStartSize)
{
    auto w = start();
    w->showMaximized();
    w->placement().mnuFormStartFix_Click();  // maximized: only the switch is written
    EXPECT_EQ(value("FormStartFix"), QStringLiteral("true"));
    EXPECT_FALSE(settings.contains(QStringLiteral("FormFixLeft")));
    w->placement().mnuFormStartFix_Click();
    EXPECT_EQ(value("FormStartFix"), QStringLiteral("false"));
    w->showNormal();
    w->move(300, 200);
    w->placement().mnuFormStartFix_Click();
    EXPECT_EQ(value("FormFixLeft").toInt(), w->placement().outerGeometry().left() * 15);
    EXPECT_EQ(value("WindowState"), QStringLiteral("0"));
}

TEST_F(GlassfoldWindow, FontAndColourDialogs)
{
    auto w = start();
    w->options().colorDialog = [] { return std::nullopt; };
    w->options().mnuHintergrundFarbe_Click();
    EXPECT_FALSE(settings.contains(QStringLiteral("Hintergrundfarbe")));
    w->options().colorDialog = [] { return QColor(0x12, 0x34, 0x56); };
    w->options().mnuHintergrundFarbe_Click();
    EXPECT_EQ(value("Hintergrundfarbe"), QString::number(0x563412));

    // A cancelled font dialog writes the unchanged values all the same.
    w->options().fontDialog = [](const DisplayOptions::FontChoice &) { return std::nullopt; };
    w->options().mnuSchrift_Click();
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("Schriftname: Segoe UI\r\nSchriftgröße: 10"));
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("aktuelle Schriftart"));
    EXPECT_EQ(value("ForeColor"), QStringLiteral("11447982"));
    EXPECT_EQ(value("FontItalic"), QStringLiteral("False"));
    w->options().fontDialog = [](const DisplayOptions::FontChoice &startValues) {
        DisplayOptions::FontChoice c = startValues;
        c.font.setPointSizeF(9.75);
        c.font.setItalic(true);
        c.color = QColor(0x10, 0x20, 0x30);
        return std::optional(c);
    };
    w->options().mnuSchrift_Click();
    EXPECT_EQ(value("FontSize"), QStringLiteral("9,75"));
    EXPECT_EQ(value("FontItalic"), QStringLiteral("True"));
    EXPECT_EQ(value("ForeColor"), QString::number(0x302010));
}

TEST_F(GlassfoldWindow, SecondStartAsksTheRunningOneToQuitAndNeverTypesKeys)
{
    FakeSingleInstance later;
    later.primaryAnswer = false;  // another Glassfold runs and never lets go
    auto w = std::make_unique<frmGlassfold1>(state, settings, &later);
    w->quitWaitMs = 50;
    w->Form_Load({});
    EXPECT_EQ(later.sent, QStringList{SingleInstance::Quit});
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests()[0].prompt, QStringLiteral("Glassfold läuft bereits!"));
    EXPECT_EQ(seam.requests()[0].title, QStringLiteral("Hinweis"));

    // The running one, told to quit, saves its state and ends.
    FakeSingleInstance first;
    auto running = std::make_unique<frmGlassfold1>(state, settings, &first);
    running->Form_Load({});
    running->show();
    bool ended = false;
    QObject::connect(running.get(), &frmGlassfold1::unloaded, [&] { ended = true; });
    first.receive(SingleInstance::Quit);
    EXPECT_TRUE(ended);
    EXPECT_EQ(value("WindowState"), QStringLiteral("0"));
    EXPECT_TRUE(first.sent.isEmpty());
}

TEST_F(GlassfoldWindow, ASecondStartToldToQuitWhileWaitingEndsThereAndWritesNothing)
{
    // What the running Glassfold saved as it ended.
    settings.setValue(QStringLiteral("GlassfoldFormWidth"), QStringLiteral("9000"));
    FakeSingleInstance later;
    later.primaryAnswer = false;  // the running one is still on its way out
    auto w = std::make_unique<frmGlassfold1>(state, settings, &later);
    w->quitWaitMs = 30000;
    // The end of the session arrives while the second start waits.
    QTimer::singleShot(0, w.get(), [&w] { w->mnuBeenden_Click(); });
    w->Form_Load({});
    EXPECT_TRUE(w->unloadedAlready());
    EXPECT_TRUE(seam.requests().isEmpty());  // no notice after it was told to quit
    EXPECT_EQ(value("GlassfoldFormWidth"), QStringLiteral("9000"));
    EXPECT_EQ(value("WindowState"), QString());
}

TEST_F(GlassfoldWindow, SlideShowFieldsStartTheShowAndTheFullScreenViewOpensModeless)
{
    const QString name = QStringLiteral("a.jpg");
    QFile f(pictures + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cameraJpeg());
    f.close();
    auto w = start({pictures + name, QStringLiteral("3/0/1/1/1")});
    QApplication::processEvents();
    auto *show = w->findChild<frmDiashow *>();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isVisible());
    EXPECT_NE(show->run().phase(), SlideShow::Run::Phase::Box);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    show->cmdExit_Click();

    // The view closes on a picture it cannot open: give it one it can.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(pictures + name, "JPEG"));
    ASSERT_TRUE(find<QAction>(*w, "mnuVollbild")->isEnabled());
    find<QAction>(*w, "mnuVollbild")->trigger();
    auto *view = w->findChild<frmGlassfoldVollbild *>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->DateiIndex(), 0);
    view->close();
}
