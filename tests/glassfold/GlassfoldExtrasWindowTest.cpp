// The file-type dialog and the picture page window, offscreen.
#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <cstring>
#include <gtest/gtest.h>

#include "common/ui/DialogSeam.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/HtmlPicturePage.h"
#include "glassfold/ui/frmBilderWebsite.h"
#include "glassfold/ui/frmDateityp.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "OrientedPicture.h"
#include "platform/DesktopEntry.h"
#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "ScopedEnv.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"
#include "fakes/FakeShell.h"
#include "fakes/MemorySettingsStore.h"

namespace {

// Clicks through two windows as a user would and checks what they leave behind: files in a
// temporary folder, stored settings, recorded message requests and recorded shell calls. The
// dialog tests point the XDG data and config folders into that temporary folder, press a button by
// its object name, then read the desktop entry and mimeapps.list back. The page tests fill a
// folder with pictures, send the window an activation event that makes it write its HTML page, and
// inspect both the page and the view. Members are built in declaration order, so the paths and
// environment are in place before the dialog exists.
class Dateityp : public ::testing::Test
{
protected:
    // Reads the entry from disk anew at each call, so it has to follow the button press that
    // writes it.
    QByteArray desktop() { return TestSupport::readBytes(data + QStringLiteral("/applications/glassfold.desktop")); }
    // click() runs the connected slots before it returns, so results can be checked on the next
    // line. The name must match an existing button, as the pointer is used unchecked.
    void press(const char *button) { dialog.findChild<QPushButton *>(QLatin1String(button))->click(); }

    QTemporaryDir dir;
    QString data = dir.path() + QStringLiteral("/data");
    QString config = dir.path() + QStringLiteral("/config");
    ScopedEnv dataEnv{"XDG_DATA_HOME", QFile::encodeName(data)};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", QFile::encodeName(config)};
    DialogSeam seam;
    FakeProcessRunner runner;
    frmDateityp dialog{nullptr, &runner};
};

}  // namespace

TEST_F(Dateityp, OkAtOnceRegistersBmpAsBildDokument)
{
    press("cmdOK");
    // The fatal check comes first because the lines below index into the list. Exactly one message
    // also rules out an error shown beside the confirmation.
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_EQ(seam.requests().at(0).prompt, QStringLiteral("Dateiverknüpfung angelegt."));
    EXPECT_EQ(seam.requests().at(0).title, QStringLiteral("velmora"));
    EXPECT_EQ(DesktopEntry::value(desktop(), QStringLiteral("Comment")), QStringLiteral("BildDokument"));
    // Only the right side of the association is compared, which leaves the MIME type on the left
    // open.
    EXPECT_TRUE(TestSupport::readBytes(config + QStringLiteral("/mimeapps.list")).contains("=glassfold.desktop"));
}

TEST_F(Dateityp, ChoosingAnEntrySetsItsExtensionAndDescription)
{
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cboBeschreibung"));
    ASSERT_EQ(box->count(), 10);
    box->setCurrentIndex(7);
    // QComboBox emits activated() for a user's choice, not for setCurrentIndex(), so the signal is
    // sent by hand after the index is set.
    Q_EMIT box->activated(7);
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("txtExtension"))->text(), QStringLiteral(".jpeg"));
    press("cmdOK");
    EXPECT_EQ(DesktopEntry::value(desktop(), QStringLiteral("Comment")), QStringLiteral("JPEG - JEPG Dateien"));
    EXPECT_TRUE(DesktopEntry::value(desktop(), QStringLiteral("MimeType")).contains(QLatin1String("image/jpeg;")));
}

TEST_F(Dateityp, AKeyInTheBoxLooksUpTheTextItHeld)
{
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cboBeschreibung"));
    auto *ext = dialog.findChild<QLineEdit *>(QStringLiteral("txtExtension"));
    box->setEditText(QStringLiteral("GIF - Compuserve GIF"));
    // End moves the cursor without changing the text, so the lookup works on exactly what
    // setEditText() put there.
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(ext->text(), QStringLiteral(".gif"));
    box->setEditText(QStringLiteral("Meine Bilder"));
    QTest::keyClick(box, Qt::Key_End);
    // A description that is not in the list leaves the extension alone: .gif from the lookup
    // before stays, it is not cleared.
    EXPECT_EQ(ext->text(), QStringLiteral(".gif"));
}

TEST_F(Dateityp, BadInputIsToldAndWritesNothing)
{
    auto *ext = dialog.findChild<QLineEdit *>(QStringLiteral("txtExtension"));
    // One input per rule: no leading dot, a dot followed by path characters, and nothing at all.
    // The dialog stays usable after a refusal, so the three presses give three messages in this
    // order.
    for (const char *typed : {"bmp", ".b/../x", ""}) {
        ext->setText(QString::fromLatin1(typed));
        press("cmdOK");
    }
    ASSERT_EQ(seam.requests().size(), 3);
    EXPECT_EQ(seam.requests().at(0).prompt, QStringLiteral("Die Extension muss mit einem Punkt . beginnen!"));
    EXPECT_EQ(seam.requests().at(1).title, QStringLiteral("Eingabefehler"));
    EXPECT_EQ(seam.requests().at(2).title, QStringLiteral("Fehlende Eingabe"));
    // QTemporaryDir creates just its own folder. The data and config folders below it would appear
    // with the first write, so their absence shows that nothing was written.
    EXPECT_FALSE(QFileInfo::exists(data));
    EXPECT_FALSE(QFileInfo::exists(config));
}

TEST_F(Dateityp, AFailedWriteIsToldNotConfirmed)
{
    QDir().mkpath(dir.path());
    // A plain file at the config path means no folder can be made there, so mimeapps.list cannot
    // be written.
    TestSupport::writeBytes(config, "a file where the folder belongs");
    press("cmdOK");
    ASSERT_EQ(seam.requests().size(), 1);
    EXPECT_TRUE(seam.requests().at(0).prompt.startsWith(QStringLiteral("Die Dateiverknüpfung konnte nicht")))
        << qPrintable(seam.requests().at(0).prompt);
    EXPECT_TRUE(dialog.findChild<QPushButton *>(QStringLiteral("cmdExit")));
}

namespace {

class BilderWebsite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clearing is static and so reaches beyond this fixture's own store. Without it a
        // width saved by one test could change the page size another one expects.
        MemorySettingsStore::clearAll();
        // The space and the # must be encoded in a URL, and the & in the picture's name must be
        // escaped in HTML. The path ends in a slash because file names are appended to it
        // directly.
        state.AktuellerPfad = dir.path() + QStringLiteral("/Bilder #1/");
        QDir().mkpath(state.AktuellerPfad);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // its picture.
        ASSERT_TRUE(image.save(state.AktuellerPfad + QStringLiteral("a&b.jpg"), "JPEG"));
    }
    QByteArray page() { return TestSupport::readBytes(state.AktuellerPfad + HtmlPicturePage::FileName); }
    // Activation is sent directly, so the tests need no window manager to give the window focus.
    // sendEvent() returns after the event is handled, which is why the event can live on the
    // stack.
    void activate(QWidget &w)
    {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &e);
    }

    QTemporaryDir dir;
    GlassfoldState state;
    MemorySettingsStore settings{QStringLiteral("Glassfold")};
    FakeShell shell;
};

}  // namespace

TEST_F(BilderWebsite, ActivationBuildsAndShowsThePage)
{
    frmBilderWebsite w(state, settings, nullptr, &shell);
    activate(w);
    // The picture is 40 x 30, so a width of 100 gives a height of 100 * 30 / 40 = 75.
    EXPECT_TRUE(page().contains("Height=\"75\" Width=\"100\">")) << page().constData();
    EXPECT_EQ(w.windowTitle(), state.AktuellerPfad + QStringLiteral("HTML_Pics.html"));
    const QString address = settings.value(QStringLiteral("BildPfad"), QString());
    // The setting holds a URL, not a path. An unencoded # would begin the fragment, and
    // toLocalFile() would then lose the rest of the path.
    EXPECT_EQ(QUrl(address).toLocalFile(), state.AktuellerPfad + QStringLiteral("HTML_Pics.html"));
    auto *view = w.findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"));
    EXPECT_TRUE(view->toHtml().contains(QLatin1String("a&amp;b.jpg")));

    w.findChild<QAction *>(QStringLiteral("mnuBrowserAufruf"))->trigger();
    // The shell gets the plain local path, not the encoded URL. Comparing the whole list also
    // proves that it was called once.
    EXPECT_EQ(shell.calls, QStringList(QStringLiteral("openDocument ") + state.AktuellerPfad
                                       + QStringLiteral("HTML_Pics.html")));
}

TEST_F(BilderWebsite, AWidthIsStoredAndAppliedAtOnce)
{
    frmBilderWebsite w(state, settings, nullptr, &shell);
    // No activation comes first, so the page checked below was written by the action itself. The
    // height follows the 4:3 picture: 1024 * 30 / 40 = 768.
    w.findChild<QAction *>(QStringLiteral("mnuBildVorgabe10"))->trigger();
    EXPECT_EQ(settings.value(QStringLiteral("BildVorgabe"), QString()), QStringLiteral("1024"));
    EXPECT_TRUE(page().contains("Height=\"768\" Width=\"1024\">"));
    // A second window on the same settings must take over the stored width when it writes its
    // page, not fall back to 100.
    frmBilderWebsite again(state, settings, nullptr, &shell);
    activate(again);
    EXPECT_TRUE(page().contains("Width=\"1024\">"));
}

TEST_F(BilderWebsite, TheViewLoadsOnlyPicturesOfItsFolder)
{
    // The file lies one level above the picture folder and does exist, so a refusal below cannot
    // come from a missing file.
    TestSupport::writeBytes(dir.path() + QStringLiteral("/secret.jpg"), "outside");
    frmBilderWebsite w(state, settings, nullptr, &shell);
    activate(w);
    auto *view = w.findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"));
    const QUrl inside = QUrl::fromLocalFile(state.AktuellerPfad + QStringLiteral("a&b.jpg"));
    EXPECT_TRUE(view->loadResource(QTextDocument::ImageResource, inside).isValid());
    // Refused in turn: a file outside the folder, a remote address, and a path that begins with
    // the folder's name but leaves it through "..". The last one would pass a plain prefix
    // comparison.
    for (const QUrl &url : {QUrl::fromLocalFile(dir.path() + QStringLiteral("/secret.jpg")),
                            QUrl(QStringLiteral("http://example.com/x.jpg")),
                            QUrl::fromLocalFile(state.AktuellerPfad + QStringLiteral("../secret.jpg"))})
        EXPECT_FALSE(view->loadResource(QTextDocument::ImageResource, url).isValid()) << qPrintable(url.toString());
    // A changed setting never opens anything but the page.
    settings.setValue(QStringLiteral("BildPfad"), QStringLiteral("file:///bin/sh"));
    // The stored address is consulted when the action runs. As it no longer names the page, the
    // shell is not called at all, not even with the right page.
    w.findChild<QAction *>(QStringLiteral("mnuBrowserAufruf"))->trigger();
    EXPECT_TRUE(shell.calls.isEmpty());
}

// A page of many pictures decodes only those in view, each at the size the page shows it
// and upright, off the window's thread; scrolling through it keeps to the memory budget.
TEST_F(BilderWebsite, DecodesOnlyThePicturesInViewAtTheirShownSize)
{
    // Orientation 6 is the EXIF value for a picture to be turned by 90 degrees. The expected
    // height of 133 shows that 300 x 400 is the size after turning.
    OrientedPicture::write(state.AktuellerPfad + QStringLiteral("a0.jpg"), {300, 400}, 6);
    // More pictures in view than the decoding threads take at once.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPEG"));
    // The JPEG is encoded once and its bytes are written 599 times, which is quicker than encoding
    // each file. Three padded digits keep p002 ahead of p010 when sorted.
    for (int i = 1; i < 600; ++i)
        TestSupport::writeBytes(state.AktuellerPfad + QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0')), jpeg);
    const int count = int(HtmlPicturePage::pictureNames(state.AktuellerPfad).size());
    frmBilderWebsite w(state, settings, nullptr, &shell);
    w.resize(1300, 1000);
    w.show();
    activate(w);
    // Before the first paint nothing is pending either, so the count above zero is needed to keep
    // the wait from ending too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.picturesDecoded() > 0 && !w.picturesPending(); }, 20000));
    const int inView = w.picturesDecoded();
    EXPECT_LT(inView, count / 2);
    auto *view = w.findChild<QTextBrowser *>(QStringLiteral("WebBrowser1"));
    // Pictures are decoded in device pixels. At a ratio of 2 a picture shown 100 wide is held 200
    // wide, so the sizes below are scaled by it.
    const double ratio = view->devicePixelRatioF();
    const QPixmap turned = view->loadResource(QTextDocument::ImageResource,
                                              QUrl::fromLocalFile(state.AktuellerPfad + QStringLiteral("a0.jpg")))
                               .value<QPixmap>();
    // 100 * 400 / 300 = 133.3, rounded to 133.
    EXPECT_EQ(turned.size(), QSize(qRound(100 * ratio), qRound(133 * ratio)));
    EXPECT_TRUE(OrientedPicture::isUpright(turned.toImage()));
    // An upper bound of 4 bytes per pixel with each picture counted at the tallest size: at ratio
    // 1 that is 100 * 133 * 4 = 53200 bytes, though most are 75 high.
    EXPECT_LE(w.pictureBytes(), qint64(inView) * qRound(100 * ratio) * qRound(133 * ratio) * 4);

    // Paging through the page decodes each picture once; back at the top nothing is decoded
    // again while the budget holds them all.
    QScrollBar *bar = view->verticalScrollBar();
    const auto settle = [&] {
        // repaint() paints at once, so the pictures newly in view are requested before the wait
        // looks. With update() nothing might be pending yet and the wait would end straight away.
        view->viewport()->repaint();
        return QTest::qWaitFor([&] { return !w.picturesPending(); }, 20000);
    };
    while (bar->value() < bar->maximum()) {
        // The scroll bar clamps the value to its maximum, so the loop ends. A page step is no
        // taller than the view, so no row is jumped over.
        bar->setValue(bar->value() + bar->pageStep());
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(w.picturesDecoded(), count);
    bar->setValue(0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(w.picturesDecoded(), count);

    // A smaller budget lets the pictures drawn longest ago go.
    const qint64 budget = qint64(qRound(100 * ratio) * qRound(75 * ratio)) * 4 * (inView + 2);
    w.setPictureBudget(budget);
    // There is no wait in between: lowering the budget must free memory before the call returns.
    EXPECT_LE(w.pictureBytes(), budget);
}

TEST_F(BilderWebsite, TheMainWindowsEntriesOpenBothWindowsModally)
{
    frmGlassfold1 main(state, settings);
    for (const char *entry : {"mnuDateityp", "mnuWebsiteErstellen"}) {
        auto *a = main.findChild<QAction *>(QLatin1String(entry));
        ASSERT_TRUE(a->isEnabled()) << entry;
        QString opened;
        // trigger() does not return while the modal window is open, so the timer has to be queued
        // beforehand. It fires inside the window's own event loop, notes the name and closes the
        // window. If none is open, the name stays empty and the comparison fails.
        QTimer::singleShot(0, [&opened] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                opened = w->objectName();
                w->close();
            }
        });
        a->trigger();
        EXPECT_EQ(opened, QLatin1String(std::strcmp(entry, "mnuDateityp") == 0 ? "frmDateityp" : "frmBilderWebsite"));
    }
}
