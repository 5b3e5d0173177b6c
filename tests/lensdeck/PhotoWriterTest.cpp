// A photo's files: the JPEG, the queue copy for the uploader, the web page, and a frame
// kept when its JPEG could not be written.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lensdeck/core/PhotoWriter.h"
#include "TestSupport.h"

namespace {

struct PhotoWriterTest : ::testing::Test
{
    QTemporaryDir dir;
    QString program = dir.path() + QStringLiteral("/program/");
    QString queue = program + QStringLiteral("PhotoTemp/");
    QString pictures = dir.path() + QStringLiteral("/Bilder/");
    QDateTime clock = QDateTime(QDate(2026, 12, 16), QTime(17, 13, 30));
    PhotoWriter writer{{program, queue, [this] { return clock; }, QStringLiteral("cam")}};

    void SetUp() override
    {
        QDir().mkpath(queue);
        QDir().mkpath(pictures);
    }
    PhotoWriter::Request request(bool ftp = false)
    {
        QImage frame(64, 48, QImage::Format_RGB32);
        frame.fill(Qt::darkCyan);
        PhotoWriter::Request r;
        r.frame = frame;
        r.pictureFolder = pictures;
        r.quality = 80;
        r.queueCopy = ftp;
        return r;
    }
    QStringList queued() const { return QDir(queue).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QStringList saved() const { return QDir(pictures).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// A frame whose JPEG is far larger than a save file's buffer, so that a write limit
// below its size hits a write and not only the final flush.
QImage noisyFrame()
{
    QImage img(800, 600, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return img;
}

// Runs `step` in a child process whose files may grow to `limit` bytes only, the way a
// full disk refuses the rest of a file; SIGXFSZ is ignored so the writes fail with
// EFBIG. `step` returns what went wrong ("" for nothing).
QString inChildWithFileLimit(rlim_t limit, const std::function<QString()> &step)
{
    int channel[2];
    if (pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{limit, RLIM_INFINITY};
        QString failure = setrlimit(RLIMIT_FSIZE, &small) == 0 ? step() : QStringLiteral("setrlimit");
        const QByteArray report = failure.toUtf8();
        const bool sent = write(channel[1], report.constData(), size_t(report.size())) == report.size();
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    QByteArray report;
    char buf[4096];
    for (ssize_t n; (n = read(channel[0], buf, sizeof buf)) > 0;)
        report.append(buf, n);
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("child ended badly: ") + QString::fromUtf8(report);
    return QString::fromUtf8(report);
}

}  // namespace

TEST_F(PhotoWriterTest, TwoPhotosInOneSecondGetDistinctNamesAndAQueueCopyEach)
{
    const PhotoWriter::Result a = writer.take(request(true));
    const PhotoWriter::Result b = writer.take(request(true));
    EXPECT_TRUE(a.errors.isEmpty()) << a.errors.join(u'\n').toStdString();
    EXPECT_EQ(a.fotoName, QStringLiteral("cam 16.12.2026 17-13-30.jpg"));
    EXPECT_EQ(b.fotoName, QStringLiteral("cam 16.12.2026 17-13-30 (2).jpg"));
    EXPECT_EQ(QImageReader(a.path).format(), QByteArray("jpeg"));
    EXPECT_EQ(QImage(b.path).size(), QSize(64, 48));
    // Complete copies only: no hidden part file stays behind.
    EXPECT_EQ(queued(), (QStringList{b.fotoName, a.fotoName}));  // in name order
    EXPECT_EQ(TestSupport::readBytes(queue + a.fotoName), TestSupport::readBytes(a.path));
}

TEST_F(PhotoWriterTest, AQueueCopyReplacesAnOlderOneAndNeverAppearsHalfWritten)
{
    TestSupport::writeBytes(queue + QStringLiteral("x.jpg"), "old");
    TestSupport::writeBytes(dir.path() + QStringLiteral("/new.jpg"), "new photo");
    EXPECT_TRUE(PhotoWriter::queueFile(dir.path() + QStringLiteral("/new.jpg"), queue, QStringLiteral("x.jpg")).isEmpty());
    EXPECT_EQ(TestSupport::readBytes(queue + QStringLiteral("x.jpg")), QByteArray("new photo"));
    EXPECT_EQ(queued(), QStringList{QStringLiteral("x.jpg")});
    // A source that cannot be read leaves nothing in the queue, not even an empty file.
    EXPECT_FALSE(PhotoWriter::queueFile(dir.path() + QStringLiteral("/missing.jpg"), queue, QStringLiteral("y.jpg")).isEmpty());
    EXPECT_EQ(queued(), QStringList{QStringLiteral("x.jpg")});
}

TEST_F(PhotoWriterTest, AFailedSaveIsReportedAndTheFrameWrittenByTheNextPhoto)
{
    QDir(pictures).removeRecursively();
    const PhotoWriter::Result failed = writer.take(request(true));
    EXPECT_TRUE(failed.path.isEmpty());
    ASSERT_EQ(failed.errors.size(), 1);
    EXPECT_TRUE(failed.errors.first().startsWith(QStringLiteral("Speichern gescheitert")));
    EXPECT_EQ(writer.keptFrames(), 1);
    EXPECT_TRUE(queued().isEmpty());

    QDir().mkpath(pictures);
    clock = clock.addSecs(1);
    const PhotoWriter::Result next = writer.take(request(true));
    EXPECT_TRUE(next.errors.isEmpty());
    EXPECT_EQ(writer.keptFrames(), 0);
    EXPECT_EQ(QDir(pictures).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("cam 16.12.2026 17-13-30.jpg"), QStringLiteral("cam 16.12.2026 17-13-31.jpg")}));
    EXPECT_EQ(queued().size(), 2);
}

TEST_F(PhotoWriterTest, NoFrameIsReportedNotWritten)
{
    PhotoWriter::Request r = request();
    r.frame = QImage();
    const PhotoWriter::Result got = writer.take(r);
    EXPECT_TRUE(got.path.isEmpty());
    EXPECT_EQ(got.errors, QStringList{QStringLiteral("Die Kamera liefert kein Bild.")});
    EXPECT_EQ(writer.keptFrames(), 0);  // nothing to try again
}

TEST_F(PhotoWriterTest, StaticNamesUpdateTheWebPageHereAndInTheQueue)
{
    const QByteArray page = "<p>Bild12 x</p>\r\n<p>Bild1 x</p>\r\n";
    TestSupport::writeBytes(program + QStringLiteral("webcam.html"), page);
    PhotoWriter::Request r = request(true);
    r.staticNames = true;
    r.staticNumber = 1;
    const PhotoWriter::Result got = writer.take(r);
    EXPECT_EQ(got.fotoName, QStringLiteral("cam lensdeck1.jpg"));
    const QByteArray expected = "<p>Bild12 x</p>\r\n<p>Bild1 vom 16.12.2026 17:13:30</p>\r\n";
    EXPECT_EQ(TestSupport::readBytes(program + QStringLiteral("webcam.html")), expected);
    EXPECT_EQ(TestSupport::readBytes(queue + QStringLiteral("webcam.html")), expected);

    // No entry for the number: the page stays as it is and nothing is queued for it.
    r.staticNumber = 5;
    writer.take(r);
    EXPECT_EQ(TestSupport::readBytes(program + QStringLiteral("webcam.html")), expected);
    // The ring comes round: the same static name replaces the earlier photo.
    r.staticNumber = 1;
    EXPECT_EQ(writer.take(r).fotoName, QStringLiteral("cam lensdeck1.jpg"));
    EXPECT_EQ(QDir(pictures).entryList(QDir::Files).size(), 2);
}

TEST_F(PhotoWriterTest, ADiskThatRefusesTheRestOfAPhotoLeavesNoPartOfItAndKeepsTheFrame)
{
    struct Case
    {
        const char *what;
        QImage frame;
    };
    QImage plain(64, 48, QImage::Format_RGB32);
    plain.fill(Qt::darkCyan);
    // A small photo fits whole into a save file's buffer, a large one does not: the disk
    // refuses the one at the end, the other on the way.
    const Case cases[] = {{"small", plain}, {"large", noisyFrame()}};
    for (const Case &c : cases) {
        QDir(pictures).removeRecursively();
        QDir(queue).removeRecursively();
        QDir().mkpath(pictures);
        QDir().mkpath(queue);
        clock = QDateTime(QDate(2026, 12, 16), QTime(17, 13, 30));
        PhotoWriter photos{{program, queue, [this] { return clock; }, QStringLiteral("cam")}};
        PhotoWriter::Request r = request(true);
        r.frame = c.frame;
        QByteArray jpeg;
        {
            // Encoded here first, so that the child loads no plug-in of its own.
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter encoder(&buffer, "jpeg");
            encoder.setQuality(r.quality);
            ASSERT_TRUE(encoder.write(r.frame));
        }
        const QString failure = inChildWithFileLimit(rlim_t(jpeg.size() / 3), [&]() -> QString {
            const PhotoWriter::Result full = photos.take(r);
            QStringList wrong;
            if (full.errors.isEmpty() || !full.errors.first().startsWith(QStringLiteral("Speichern gescheitert")))
                wrong << QStringLiteral("not reported: ") + full.errors.join(u'|');
            if (!full.path.isEmpty())
                wrong << QStringLiteral("reported as written: ") + full.path;
            if (photos.keptFrames() != 1)
                wrong << QStringLiteral("frame not kept");
            if (!saved().isEmpty() || !queued().isEmpty())
                wrong << QStringLiteral("left behind: ") + (saved() + queued()).join(u'|');
            // Room again: the next photo writes the kept frame first, whole, and queues both.
            const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &room);
            clock = clock.addSecs(1);
            const PhotoWriter::Result next = photos.take(request(true));
            if (!next.errors.isEmpty())
                wrong << QStringLiteral("after room: ") + next.errors.join(u'|');
            if (photos.keptFrames() != 0)
                wrong << QStringLiteral("frame still kept");
            return wrong.join(u'\n');
        });
        EXPECT_TRUE(failure.isEmpty()) << c.what << ": " << failure.toStdString();
        const QString first = QStringLiteral("cam 16.12.2026 17-13-30.jpg");
        EXPECT_EQ(saved(), (QStringList{first, QStringLiteral("cam 16.12.2026 17-13-31.jpg")})) << c.what;
        EXPECT_EQ(queued(), saved()) << c.what;
        EXPECT_EQ(QImage(pictures + first).size(), c.frame.size()) << c.what;
        EXPECT_EQ(TestSupport::readBytes(queue + first), TestSupport::readBytes(pictures + first)) << c.what;
    }
}
