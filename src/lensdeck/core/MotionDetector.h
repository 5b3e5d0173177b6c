#pragma once
#include <QByteArray>
#include <QImage>
#include <optional>

// The motion detector: two frames one timer tick apart, once every check interval, each
// reduced to a fixed 8-bit palette and compared pixel by pixel.
class MotionDetector
{
public:
    // The count stops past this many differing pixels, whatever the threshold.
    static constexpr int Cap = 100000;

    // The timer's interval for a check interval in seconds: 1000 s or more 5000 ms,
    // 360 s or more 2000 ms, 1 s or more 1000 ms, else 500 ms.
    static int timerIntervalMs(int checkSeconds);
    // The frame as one palette index per pixel, row by row, on a fixed palette (6 levels
    // of each primary, no dithering), so equal pictures give equal bytes.
    static QByteArray reduce(const QImage &frame);
    // Positions where b differs from a (a missing byte of b counts; bytes of b past the
    // end of a do not), counted until the count passes threshold or Cap.
    static int countDifferences(const QByteArray &a, const QByteArray &b, int threshold);

    struct Tick {
        enum Kind { Waiting, FirstFrame, Compared } kind = Waiting;
        int differences = 0;
        bool motion = false;  // more differences than the threshold: take a photo
    };
    // One timer tick at elapsed time nowMs with the frame the camera shows now. A tick
    // within checkSeconds of the last comparison does nothing; otherwise it takes the first
    // frame of a pair or compares the second with it.
    Tick tick(qint64 nowMs, const QImage &frame, int checkSeconds, int threshold);

    bool secondFrameNext() const { return m_zweitesBild; }

private:
    bool m_zweitesBild = false;
    std::optional<qint64> m_letzterVergleich;  // elapsed ms, whole seconds
    QByteArray m_first;
};
