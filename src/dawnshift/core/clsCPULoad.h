#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>
#include <optional>

// The processor load in percent, from the all-processor line of /proc/stat, smoothed over
// the last StackSize readings. A load needs two readings, so the first one gives 0 and
// adds no sample; a meter that cannot read the counters gives 0 every time, which meets
// any positive threshold at once.
class clsCPULoad
{
public:
    // The text of /proc/stat; tests hand in their own.
    using StatReader = std::function<QByteArray()>;

    // Cumulative processor time of all processors, in clock ticks.
    struct Times
    {
        quint64 busy = 0;
        quint64 total = 0;
    };

    explicit clsCPULoad(StatReader reader = {});

    int StackSize() const { return static_cast<int>(m_samples.size()); }
    // n >= 1 places; empties the ring. Other values are ignored.
    void setStackSize(int n);

    // Takes one reading and returns the rounded average of the samples held.
    int Value();

    // The "cpu" line of /proc/stat; nothing when the text has none.
    static std::optional<Times> parseStat(QByteArrayView text);
    // Whole-number load between two readings; nothing when no processor time passed.
    static std::optional<int> loadBetween(const Times &before, const Times &after);

private:
    void AddSample(int reading);

    StatReader m_reader;
    std::optional<Times> m_last;
    QList<int> m_samples;  // a ring: m_first is the oldest of m_count readings
    int m_first = 0;
    int m_count = 0;
    qint64 m_sum = 0;
    int m_average = 0;
};
