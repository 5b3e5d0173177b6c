#include "lensdeck/core/MotionDetector.h"

#include <QList>

namespace {

QList<QRgb> fixedPalette()
{
    QList<QRgb> table;
    table.reserve(216);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table.append(qRgb(r * 51, g * 51, b * 51));
    return table;
}

}  // namespace

int MotionDetector::timerIntervalMs(int checkSeconds)
{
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
    static const QList<QRgb> palette = fixedPalette();
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, palette,
                                               Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray bytes;
    bytes.reserve(qsizetype(indexed.width()) * indexed.height());
    for (int y = 0; y < indexed.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(indexed.constScanLine(y)), indexed.width());
    return bytes;
}

int MotionDetector::countDifferences(const QByteArray &a, const QByteArray &b, int threshold)
{
    int n = 0;
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype k = 0; k < a.size(); ++k) {
        if (k >= common || a.at(k) != b.at(k)) {
            ++n;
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
    const QByteArray second = frame.isNull() ? m_first : reduce(frame);
    t.kind = Tick::Compared;
    t.differences = countDifferences(m_first, second, threshold);
    m_letzterVergleich = (nowMs + 500) / 1000 * 1000;
    t.motion = t.differences > threshold;
    return t;
}
