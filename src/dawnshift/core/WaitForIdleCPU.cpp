/*
 * Polls the load meter with a single-shot timer that reading() arms again until the average falls
 * below the threshold, then emits finished.
 */
#include "dawnshift/core/WaitForIdleCPU.h"

#include "dawnshift/core/clsCPULoad.h"

WaitForIdleCPU::WaitForIdleCPU(clsCPULoad &meter, QObject *parent) : QObject(parent), m_meter(meter)
{
    m_meter.setStackSize(Samples);
    m_timer.setSingleShot(true);
    m_timer.setInterval(ReadingIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &WaitForIdleCPU::reading);
}

void WaitForIdleCPU::start(int threshold)
{
    m_threshold = threshold;
    m_readings = 0;
    if (threshold <= 0) {
        // Queued, so finished never arrives while the caller is still inside start().
        QMetaObject::invokeMethod(this, &WaitForIdleCPU::finished, Qt::QueuedConnection);
        return;
    }
    // The first reading only starts the meter: a load needs two readings.
    m_meter.Value();
    ++m_readings;
    m_timer.start();
}

void WaitForIdleCPU::reading()
{
    ++m_readings;
    // The average covers the loads gathered so far, so the second reading can already end the
    // wait.
    if (m_meter.Value() < m_threshold) {
        Q_EMIT finished();
        return;
    }
    m_timer.start();
}
