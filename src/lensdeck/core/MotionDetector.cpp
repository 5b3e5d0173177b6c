/*
 * Detects motion by comparing two frames reduced to one palette byte per pixel. tick works in
 * pairs: one call stores the first frame, the next compares against it and notes the time, and
 * further calls do nothing until the check interval has passed.
 */
#include "lensdeck/core/MotionDetector.h"

int MotionDetector::timerIntervalMs(int checkSeconds)
{
    // Tested from the largest down; 0 and negative values reach the final 500.
    if (checkSeconds >= 1000)
        return 5000;
    if (checkSeconds >= 360)
        return 2000;
    if (checkSeconds >= 1)
        return 1000;
    return 500;
}

QByteArray MotionDetector::reduce(const QImage &frame)
{
    if (frame.isNull())
        return {};
    // The palette is the 6 x 6 x 6 cube of the levels 0, 51, ... 255; each channel goes to
    // its nearest level, which is the nearest palette colour without a search.
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(qsizetype(rgb.width()) * rgb.height(), Qt::Uninitialized);
    char *out = bytes.data();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb p = line[x];
            // Adding 25 rounds to the nearest level: 25 gives 0, 26 gives 1, 255 gives 5. The
            // largest index is 5 * 36 + 5 * 6 + 5 = 215, which fits one byte.
            const int r = (qRed(p) + 25) / 51;
            const int g = (qGreen(p) + 25) / 51;
            const int b = (qBlue(p) + 25) / 51;
            *out++ = char(r * 36 + g * 6 + b);
        }
    }
    return bytes;
}

int MotionDetector::countDifferences(const QByteArray &a, const QByteArray &b, int threshold)
{
    int n = 0;
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype k = 0; k < a.size(); ++k) {
        // Bytes of a beyond the end of b count as different, but surplus bytes of b do not; an
        // empty a gives 0.
        if (k >= common || a.at(k) != b.at(k)) {
            ++n;
            // Stops once the limit is passed, so the result is no full count: threshold 20000
            // yields at most 20001.
            if (n > threshold || n > Cap)
                break;
        }
    }
    return n;
}

MotionDetector::Tick MotionDetector::tick(qint64 nowMs, const QImage &frame, int checkSeconds, int threshold)
{
    Tick t;
    if (m_letzterVergleich && nowMs - *m_letzterVergleich <= qint64(checkSeconds) * 1000)
        return t;
    if (!m_zweitesBild) {
        m_zweitesBild = true;
        // A missing frame keeps the one before, as an empty picture box would.
        if (!frame.isNull())
            m_first = reduce(frame);
        t.kind = Tick::FirstFrame;
        return t;
    }
    m_zweitesBild = false;
    // A missing second frame is compared as equal to the first, giving 0 differences.
    const QByteArray second = frame.isNull() ? m_first : reduce(frame);
    t.kind = Tick::Compared;
    t.differences = countDifferences(m_first, second, threshold);
    // Rounded to the nearest second: 12600 becomes 13000, so with a one-second check the next pair
    // starts only after 14000.
    m_letzterVergleich = (nowMs + 500) / 1000 * 1000;
    t.motion = t.differences > threshold;
    return t;
}
