/*
 * Measures processor load as a moving average. Value() reads the counters, compares them with the
 * previous reading kept in m_last, and puts the resulting percentage into a ring of samples whose
 * running sum gives the average. A load therefore needs two successful readings, and the counters'
 * absolute values never matter, only their growth.
 */
#include "dawnshift/core/clsCPULoad.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QByteArray readProcStat()
{
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // /proc files report no size: read the first line, which is the all-processor one.
    return file.readLine(4096);
}

}  // namespace

clsCPULoad::clsCPULoad(StatReader reader) : m_reader(reader ? std::move(reader) : StatReader(readProcStat))
{
    // Gives the ring its slots before AddSample can index it.
    setStackSize(5);
}

void clsCPULoad::setStackSize(int n)
{
    if (n < 1)
        return;
    // Drops the samples but not m_last, so the next Value() can yield a load straight away.
    m_samples = QList<int>(n, 0);
    m_first = 0;
    m_count = 0;
    m_sum = 0;
    m_average = 0;
}

int clsCPULoad::Value()
{
    const std::optional<Times> now = parseStat(m_reader());
    if (!now)
        return 0;
    // Replaced even if no load comes of it, while an unreadable text leaves it alone; the next
    // load then spans the gap.
    const std::optional<Times> before = std::exchange(m_last, now);
    if (!before)
        return 0;
    const std::optional<int> load = loadBetween(*before, *now);
    if (!load)
        return 0;
    AddSample(*load);
    return m_average;
}

void clsCPULoad::AddSample(int reading)
{
    const int size = StackSize();
    // A full ring overwrites its oldest sample: 10, 20, 60 with a new 40 changes the sum from 90
    // to 120 and the average from 30 to 40.
    if (m_count == size) {
        m_sum += reading - m_samples[m_first];
        m_samples[m_first] = reading;
        m_first = (m_first + 1) % size;
    } else {
        m_samples[(m_first + m_count) % size] = reading;
        m_sum += reading;
        ++m_count;
    }
    m_average = static_cast<int>(std::nearbyint(static_cast<double>(m_sum) / m_count));
}

std::optional<clsCPULoad::Times> clsCPULoad::parseStat(QByteArrayView text)
{
    // "cpu  user nice system idle iowait irq softirq steal guest guest_nice"; the guest
    // times are already part of user and nice.
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = text.indexOf('\n', pos);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(pos, end - pos);
        pos = end + 1;
        // The blank after "cpu" keeps out the single processors' lines, such as "cpu0".
        if (!line.startsWith("cpu ") && !line.startsWith("cpu\t"))
            continue;
        const QList<QByteArray> fields = line.toByteArray().simplified().split(' ');
        // The label and the first four times are required; later columns that are absent count as
        // 0.
        if (fields.size() < 5)
            return std::nullopt;
        quint64 values[8] = {};
        for (qsizetype i = 1; i < fields.size() && i <= 8; ++i) {
            bool ok = false;
            values[i - 1] = fields[i].toULongLong(&ok);
            if (!ok)
                return std::nullopt;
        }
        Times t;
        for (quint64 v : values)
            t.total += v;
        const quint64 idle = values[3] + values[4];  // idle and waiting for I/O
        t.busy = t.total - idle;
        return t;
    }
    return std::nullopt;
}

std::optional<int> clsCPULoad::loadBetween(const Times &before, const Times &after)
{
    // Without growth there is nothing to divide by, and the unsigned subtraction below would wrap
    // if the total had gone back.
    if (after.total <= before.total)
        return std::nullopt;
    const double total = static_cast<double>(after.total - before.total);
    // Guarded against wrapping likewise. A total up by 200 with busy up by 50 gives 25.
    const double busy = after.busy > before.busy ? static_cast<double>(after.busy - before.busy) : 0.0;
    const double percent = std::min(100.0, 100.0 * busy / total);
    return static_cast<int>(std::nearbyint(percent));
}
