// The processor-load meter, the threshold of the command line and the wait for an idle
// processor.
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "dawnshift/core/clsCPULoad.h"
#include "dawnshift/core/IdleThreshold.h"
#include "dawnshift/core/WaitForIdleCPU.h"
#include "TestSupport.h"

namespace {

// /proc/stat texts whose successive readings give the loads asked for: each step adds
// 100 ticks, `load` of them busy.
class StatScript
{
public:
    explicit StatScript(QList<int> loads) : m_loads(std::move(loads)) {}
    QByteArray operator()()
    {
        if (m_step > 0 && m_step <= m_loads.size()) {
            m_busy += m_loads[m_step - 1];
            m_idle += 100 - m_loads[m_step - 1];
        }
        ++m_step;
        return "cpu  " + QByteArray::number(m_busy) + " 0 0 " + QByteArray::number(m_idle) + " 0 0 0 0 0 0\ncpu0 1 2 3 4\n";
    }

private:
    QList<int> m_loads;
    int m_step = 0;
    quint64 m_busy = 1000;
    quint64 m_idle = 5000;
};

}  // namespace

TEST(CpuLoad, ParsesTheAllProcessorLineOfProcStat)
{
    const auto t = clsCPULoad::parseStat(TestSupport::readBytes(TestSupport::fixture(QStringLiteral("dawnshift/proc-stat.txt"))));
    ASSERT_TRUE(t.has_value());
    // user nice system idle iowait irq softirq steal: 4705 356 584 3699176 23 23 0 0
    EXPECT_EQ(t->total, 4705u + 356 + 584 + 3699176 + 23 + 23);
    EXPECT_EQ(t->busy, 4705u + 356 + 584 + 23);  // idle and I/O wait are not busy

    EXPECT_FALSE(clsCPULoad::parseStat("cpu0 1 2 3 4 5\nintr 1\n").has_value());  // no all-processor line
    EXPECT_FALSE(clsCPULoad::parseStat("cpu  1 2 x 4 5\n").has_value());
    EXPECT_FALSE(clsCPULoad::parseStat("").has_value());
    EXPECT_EQ(clsCPULoad::parseStat("cpu  10 0 10 80\n")->total, 100u);  // an old kernel's four fields
}

TEST(CpuLoad, LoadBetweenTwoReadings)
{
    EXPECT_EQ(clsCPULoad::loadBetween({100, 1000}, {125, 1100}), 25);
    EXPECT_EQ(clsCPULoad::loadBetween({100, 1000}, {100, 1100}), 0);
    EXPECT_EQ(clsCPULoad::loadBetween({0, 0}, {5, 8}), 62);  // 62.5: halves to even
    EXPECT_FALSE(clsCPULoad::loadBetween({100, 1000}, {100, 1000}).has_value());  // no time passed
}

TEST(CpuLoad, AveragesTheLastReadingsOfTheRing)
{
    clsCPULoad meter(StatScript({100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(meter.StackSize(), 5);
    meter.setStackSize(10);
    EXPECT_EQ(meter.Value(), 0);  // the first reading only starts the meter
    QList<int> averages;
    for (int i = 0; i < 11; ++i)
        averages << meter.Value();
    // 100,100,0,0,0 -> 100,100,67,50,40; the eleventh reading pushes the first 100 out.
    EXPECT_EQ(averages, (QList<int>{100, 100, 67, 50, 40, 33, 29, 25, 22, 20, 10}));
}

TEST(CpuLoad, NewStackSizeEmptiesTheRing)
{
    clsCPULoad meter(StatScript({100, 0, 0}));
    meter.Value();
    EXPECT_EQ(meter.Value(), 100);
    meter.setStackSize(2);
    EXPECT_EQ(meter.StackSize(), 2);
    EXPECT_EQ(meter.Value(), 0);  // 100 is gone: only the new 0 counts
    meter.setStackSize(0);        // ignored
    EXPECT_EQ(meter.StackSize(), 2);
}

TEST(CpuLoad, AMeterThatCannotReadGivesZero)
{
    clsCPULoad meter([] { return QByteArray(); });
    meter.setStackSize(10);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(meter.Value(), 0);
}

TEST(IdleThreshold, CommandLines)
{
    using K = IdleThreshold::Kind;
    const struct
    {
        const char *line;
        K kind;
        int percent;
    } cases[] = {
        {"", K::NoWait, 0},
        {"  ", K::NoWait, 0},
        {"30", K::Wait, 30},
        {"\"30\"", K::Wait, 30},     // quoted like the bare number
        {"\"3\"0", K::Wait, 30},     // every quote goes, wherever it stands
        {"12.5", K::Wait, 12},       // halves to even
        {"13.5", K::Wait, 14},
        {"25 Prozent", K::Wait, 25},
        {"12,5", K::Wait, 12},       // the point is the only decimal sign
        {"100", K::Wait, 100},
        // A threshold no load can go below would wait for ever: no wait.
        {"0", K::NoWait, 0},
        {"0.4", K::NoWait, 0},
        {"-5", K::NoWait, 0},
        {"abc", K::NoWait, 0},
        {"32767", K::Wait, 32767},
        {"32768", K::Error, 0},      // beyond 16 bits
        {"-40000", K::Error, 0},
    };
    for (const auto &c : cases) {
        const IdleThreshold t = IdleThreshold::parse(QString::fromUtf8(c.line));
        EXPECT_EQ(t.kind, c.kind) << c.line;
        EXPECT_EQ(t.percent, c.percent) << c.line;
    }
    const IdleThreshold overflow = IdleThreshold::parse(QStringLiteral("99999"));
    EXPECT_EQ(overflow.errorNumber, 6);
    EXPECT_EQ(overflow.errorText, QStringLiteral("Überlauf"));
}

TEST(WaitForIdleCPU, ReadsUntilTheAverageIsBelowTheThreshold)
{
    // Busy for four readings, then idle: the ten-reading average falls below 50 only
    // once more idle than busy readings are held.
    clsCPULoad meter(StatScript({100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0}));
    WaitForIdleCPU wait(meter);
    EXPECT_EQ(meter.StackSize(), WaitForIdleCPU::Samples);
    wait.setReadingIntervalMs(1);
    QSignalSpy finished(&wait, &WaitForIdleCPU::finished);
    wait.start(50);
    EXPECT_TRUE(wait.isWaiting());
    ASSERT_TRUE(finished.wait(30000));
    // First reading, then averages 100,100,100,100,80,67,57,50,44: below 50 at the ninth.
    EXPECT_EQ(wait.readings(), 10);
}

TEST(WaitForIdleCPU, NoThresholdFinishesWithoutReading)
{
    int reads = 0;
    clsCPULoad meter([&] {
        ++reads;
        return QByteArray("cpu  1 0 0 1\n");
    });
    WaitForIdleCPU wait(meter);
    QSignalSpy finished(&wait, &WaitForIdleCPU::finished);
    wait.start(0);
    EXPECT_EQ(finished.size(), 0);  // queued, as from the event loop
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(reads, 0);
}

TEST(WaitForIdleCPU, AMeterThatCannotMeasureMeetsAnyThresholdAtOnce)
{
    clsCPULoad meter([] { return QByteArray(); });
    WaitForIdleCPU wait(meter);
    wait.setReadingIntervalMs(1);
    QSignalSpy finished(&wait, &WaitForIdleCPU::finished);
    wait.start(30);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(wait.readings(), 2);
}
