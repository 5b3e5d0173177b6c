#pragma once
#include <QObject>
#include <QTimer>

class clsCPULoad;

// WaitForIdleCPU: reads the meter once, then once a second until its average of the last
// ten readings is below the threshold. Timer-driven, so events keep running meanwhile.
class WaitForIdleCPU : public QObject
{
    Q_OBJECT
public:
    static constexpr int Samples = 10;
    static constexpr int ReadingIntervalMs = 1000;

    // Sets the meter's StackSize to Samples.
    WaitForIdleCPU(clsCPULoad &meter, QObject *parent = nullptr);

    void setReadingIntervalMs(int ms) { m_timer.setInterval(ms); }
    // Starts waiting; `finished` comes (queued) at once for a threshold of 0 or less.
    void start(int threshold);
    bool isWaiting() const { return m_timer.isActive(); }
    // The readings taken so far in this wait (the first one included).
    int readings() const { return m_readings; }

Q_SIGNALS:
    void finished();

private:
    void reading();

    clsCPULoad &m_meter;
    QTimer m_timer;
    int m_threshold = 0;
    int m_readings = 0;
};
