/*
 * Produces 640 x 480 frames on a timer, either a drawn test pattern or pictures read from a
 * folder. Each tick runs advance, which counts m_n up, renews m_frame when due and emits
 * frameChanged. The counter drives both the square's position and the choice of picture, and it
 * carries on from its old value after a stop and restart.
 */
#include "lensdeck/core/GeneratedFrameSource.h"

#include <QDir>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QTimer>

GeneratedFrameSource::GeneratedFrameSource(const QString &folder, int intervalMs, QObject *parent)
    : FrameSource(parent), m_folder(folder)
{
    m_timer = new QTimer(this);
    m_timer->setInterval(intervalMs);
    connect(m_timer, &QTimer::timeout, this, &GeneratedFrameSource::advance);
    // The folder is listed once, here, so files added later are not seen. When nothing matches,
    // m_pictures stays empty and advance draws the pattern.
    if (!m_folder.isEmpty()) {
        const QDir dir(m_folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                                  QStringLiteral("*.JPG"), QStringLiteral("*.PNG")},
                                                 QDir::Files, QDir::Name))
            m_pictures.append(dir.filePath(name));
    }
}

QString GeneratedFrameSource::description() const
{
    return m_folder.isEmpty() ? QStringLiteral("Testbild") : QStringLiteral("Bilder aus ") + QDir::toNativeSeparators(m_folder);
}

void GeneratedFrameSource::start()
{
    // Gives a first frame at once instead of after one interval. frameChanged is emitted inside
    // this call, so a listener must be connected before start to get it.
    if (m_frame.isNull())
        advance();
    m_timer->start();
}

void GeneratedFrameSource::stop()
{
    m_timer->stop();
}

QImage GeneratedFrameSource::pattern(int n, const QDateTime &when)
{
    QImage img(Width, Height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, QColor(0x3a, 0x5f, 0x8f));
    sky.setColorAt(1, QColor(0xd8, 0xbf, 0x9e));
    p.fillRect(img.rect(), sky);
    // Colour bars along the bottom, for judging colours and the JPEG quality.
    static const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
    const int barWidth = Width / 8;
    for (int i = 0; i < 8; ++i)
        p.fillRect(i * barWidth, Height - 60, barWidth, 60, bars[i]);
    // The square crosses the picture in about four seconds at ten frames a second.
    const int travel = Width - 80;
    // One round trip is 2 * 560 = 1120 pixels: n = 35 gives 560, the right edge; n = 40 gives 640
    // and x = 1120 - 640 = 480, on the way back.
    const int step = (n * 16) % (2 * travel);
    const int x = step < travel ? step : 2 * travel - step;
    p.fillRect(x, 180, 80, 80, QColor(0xf4, 0xea, 0xe3));
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"), 20, QFont::Bold);
    p.setFont(font);
    p.drawText(QRect(0, 20, Width, 40), Qt::AlignHCenter,
               QLocale::c().toString(when, QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    font.setPointSize(11);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(0, 70, Width, 30), Qt::AlignHCenter, QStringLiteral("Lensdeck Testbild"));
    return img;
}

void GeneratedFrameSource::advance()
{
    ++m_n;
    if (m_pictures.isEmpty()) {
        m_frame = pattern(m_n, QDateTime::currentDateTime());
    } else {
        // A new picture about every two seconds; between them the same frame stays.
        const int ticksPerPicture = qMax(1, 2000 / qMax(1, m_timer->interval()));
        if (m_frame.isNull() || m_n % ticksPerPicture == 0) {
            // At 20 ticks per picture, tick 1 takes picture 0 and tick 20 picture 1; with three
            // pictures, tick 60 gives 3 % 3 = 0 again.
            QImageReader reader(m_pictures.at((m_n / ticksPerPicture) % m_pictures.size()));
            reader.setAutoTransform(true);
            const QImage picture = reader.read();
            if (!picture.isNull()) {
                QImage frame(Width, Height, QImage::Format_RGB32);
                frame.fill(Qt::black);
                QPainter p(&frame);
                const QImage fitted = picture.scaled(Width, Height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                p.drawImage((Width - fitted.width()) / 2, (Height - fitted.height()) / 2, fitted);
                m_frame = frame;
            }
        }
        // An unreadable picture leaves the previous frame in place; when there is none yet, the
        // pattern fills in.
        if (m_frame.isNull())
            m_frame = pattern(m_n, QDateTime::currentDateTime());
    }
    Q_EMIT frameChanged();
}
