// The chosen picture announces its stages in order, and only the newest choice's preview.
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

#include "platform/ProcessRunner.h"
#include "raderuzado/core/CurrentPicture.h"
#include "TestSupport.h"
#include "fakes/FakeProcessRunner.h"

using PictureDisplay::ShowProcedure;

namespace {

// Every signal of a CurrentPicture as one line: its name and what tells it apart.
class Recorder
{
public:
    // The lambdas hold this recorder's address and have no context object that would end the
    // connection. The recorder therefore must not be moved, and has to exist as long as the
    // watched object can still emit.
    explicit Recorder(CurrentPicture &current)
    {
        QObject::connect(&current, &CurrentPicture::cleared, [this] { lines.append(QStringLiteral("cleared")); });
        QObject::connect(&current, &CurrentPicture::chosen, [this](const CurrentPicture::Choice &c) {
            lines.append(QStringLiteral("chosen ") + c.entry.Wallpaper);
        });
        QObject::connect(&current, &CurrentPicture::previewReady, [this](const QString &path, const QImage &image) {
            lines.append(QStringLiteral("preview ") + name(path));
            lastImage = image;
        });
        QObject::connect(&current, &CurrentPicture::previewFailed, [this](const QString &path, bool keep) {
            lines.append(QStringLiteral("failed ") + name(path) + (keep ? QStringLiteral(" kept") : QString()));
        });
        QObject::connect(&current, &CurrentPicture::panelsReady, [this](const PictureDisplay::StatusPanels &p) {
            // One panel stands for the whole set. Without a text in it the line is just "panels "
            // and doesn't fail.
            lines.append(QStringLiteral("panels ") + p.staExif[7].value_or(QString()));
        });
        QObject::connect(&current, &CurrentPicture::cameraReady, [this](const CameraPanel::Texts &t) {
            // cameraReady comes in two forms: without a camera picture it is recorded with its
            // metering text, with one as "camera". This keeps the two apart in the expected lines.
            const QString metering = t.lblExif[CameraPanel::Messmodus].value_or(QString());
            lines.append(t.cameraPicture.isEmpty() ? QStringLiteral("metering ") + metering : QStringLiteral("camera"));
        });
        QObject::connect(&current, &CurrentPicture::exifReady,
                         [this](const QList<ExifTab::TabRow> &rows, const std::optional<BoxMessage> &) {
                             // Only the number of rows is kept; the optional message that comes
                             // with them is not recorded.
                             lines.append(QStringLiteral("exif ") + QString::number(rows.size()));
                         });
        QObject::connect(&current, &CurrentPicture::exifMissing,
                         [this](const BoxMessage &) { lines.append(QStringLiteral("exif missing")); });
    }
    // Keeps what follows the last slash, so "/tmp/x/Klein.jpg" becomes "Klein.jpg" and the
    // expected lines don't depend on the temporary folder.
    static QString name(const QString &path) { return path.section(u'/', -1); }

    QStringList lines;
    QImage lastImage;
};

class CurrentPictureTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.path() + u'/' + name; }
    void picture(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(40, 90, 160));
        ASSERT_TRUE(image.save(path(name), "JPEG"));
    }
    // Leaves cameraEntry unset; a test that wants the camera stage fills it in itself. The file
    // need not exist, so missing pictures can be chosen too.
    CurrentPicture::Choice choice(const QString &name, ShowProcedure procedure = ShowProcedure::BildWahl) const
    {
        CurrentPicture::Choice c;
        c.procedure = procedure;
        c.entry.Wallpaper = name;
        c.entry.Messmodus = QStringLiteral("Multi-Segment");
        c.path = path(name);
        return c;
    }
    // Every decode ended and its result delivered (or dropped).
    static void settle()
    {
        // The order matters: first the workers have to end, and only then are their results
        // waiting as events that the two calls below deliver. Processing events first could miss a
        // decode that is still running.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(20000));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Members are built in this order and destroyed in reverse. The folder has to exist before
    // programFolder and current use its path, and the recorder needs a finished current to connect
    // to.
    QTemporaryDir dir;
    QString programFolder = dir.path() + u'/';
    CurrentPicture current{programFolder};
    Recorder recorder{current};
};

}  // namespace

TEST_F(CurrentPictureTest, AChoiceAnnouncesItsStagesInOrder)
{
    picture(QStringLiteral("Klein.jpg"), QSize(320, 200));
    TestSupport::writeBytes(path(QStringLiteral("Kaputt.jpg")), "kein Bild");
    struct Case
    {
        QString name;
        ShowProcedure procedure;
        bool camera;
        QStringList lines;
    };
    // Each case lists every line in order. A file that can't be decoded gives a size of 0 x 0 and
    // announces its panels twice, and "Multi-Segment" is shortened to "Multi". The "camera" line
    // comes only where the case sets a camera entry.
    const QList<Case> cases = {
        {QStringLiteral("Klein.jpg"), ShowProcedure::BildWahl, true,
         {"cleared", "chosen Klein.jpg", "preview Klein.jpg", "panels Foto: 320 x 200", "metering Messmodus: Multi",
          "camera"}},
        {QStringLiteral("Kaputt.jpg"), ShowProcedure::WallpaperAnzeigen, false,
         {"cleared", "chosen Kaputt.jpg", "failed Kaputt.jpg", "panels Foto: 0 x 0", "panels Foto: 0 x 0",
          "metering Messmodus: Multi"}},
        // The current wallpaper keeps the preview shown until its own picture is there.
        {QStringLiteral("Kaputt.jpg"), ShowProcedure::WallpaperAktuell, false,
         {"chosen Kaputt.jpg", "failed Kaputt.jpg kept", "panels Foto: 0 x 0", "panels Foto: 0 x 0",
          "metering Messmodus: Multi"}},
    };
    for (const Case &c : cases) {
        // All cases use the same recorder, so the lines of the case before have to go first.
        recorder.lines.clear();
        CurrentPicture::Choice ch = choice(c.name, c.procedure);
        if (c.camera)
            ch.cameraEntry = ch.entry;
        // The lines are compared straight after this call, without settle(): for a small or broken
        // file all stages are announced before show() returns.
        current.show(ch, QSize(160, 100));
        EXPECT_EQ(recorder.lines, c.lines) << c.name.toStdString();
    }
}

TEST_F(CurrentPictureTest, TheNewestChoiceWinsOverAStaleDecode)
{
    picture(QStringLiteral("Gross.jpg"), QSize(3000, 2000));
    picture(QStringLiteral("Klein.jpg"), QSize(320, 160));
    current.show(choice(QStringLiteral("Gross.jpg")), QSize(300, 200));
    // The large picture is still being decoded when show() returns, which is what makes it
    // possible for a newer choice to overtake it.
    EXPECT_TRUE(current.previewLoading());
    EXPECT_FALSE(recorder.lines.contains(QStringLiteral("preview Gross.jpg")));
    // No settle() between the two choices, so the result of the first has not been delivered yet
    // when the second replaces it.
    current.show(choice(QStringLiteral("Klein.jpg")), QSize(300, 200));
    settle();
    EXPECT_FALSE(current.previewLoading());
    EXPECT_FALSE(recorder.lines.contains(QStringLiteral("preview Gross.jpg")));
    EXPECT_EQ(recorder.lines.filter(QStringLiteral("preview ")), QStringList{QStringLiteral("preview Klein.jpg")});
    // The small picture arrives in its own size, although its width of 320 is more than the 300
    // asked for.
    EXPECT_EQ(recorder.lastImage.size(), QSize(320, 160));

    // A cleared choice drops its decode too; alone, the large picture arrives reduced.
    current.show(choice(QStringLiteral("Gross.jpg")), QSize(300, 200));
    current.clear();
    settle();
    // Still the one preview of Klein.jpg from before; the decode ended in settle(), but its result
    // was dropped.
    EXPECT_EQ(recorder.lines.filter(QStringLiteral("preview ")).size(), 1);
    current.show(choice(QStringLiteral("Gross.jpg")), QSize(300, 200));
    settle();
    EXPECT_EQ(recorder.lines.last(), QStringLiteral("preview Gross.jpg"));
    EXPECT_LT(recorder.lastImage.width(), 3000);
}

TEST_F(CurrentPictureTest, TheExifStageLoadsTheSubjectsTextFile)
{
    picture(QStringLiteral("Foto.jpg"), QSize(32, 20));
    // The text file has the picture's base name and lies beside it. Its heading and its one tag
    // make the two rows expected as "exif 2".
    TestSupport::writeBytes(path(QStringLiteral("Foto.txt")),
                            "---- IFD0 ----\r\nSoftware                        : Test\r\n");
    FakeProcessRunner runner;
    current.setProcessRunner(&runner);
    QString subject;
    // The subject is captured by reference and asked for at loading time, so assigning a new path
    // below is enough to change what the next loadExif() works on.
    current.setExifSubject([&subject] { return subject; });

    current.loadExif();  // nothing chosen: nothing runs and nothing is announced
    subject = path(QStringLiteral("Fehlt.jpg"));
    current.loadExif();
    subject = path(QStringLiteral("Foto.jpg"));
    current.loadExif();
    // The first call, with an empty subject, leaves no line. Fehlt.jpg has no text file and gives
    // "exif missing", then Foto.jpg gives its rows.
    EXPECT_EQ(recorder.lines, (QStringList{QStringLiteral("exif missing"), QStringLiteral("exif 2")}));
    // Neither the missing picture nor the one with its text file ready may start a process.
    EXPECT_TRUE(runner.calls.isEmpty());
}
