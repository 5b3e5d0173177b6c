#pragma once
#include <QList>
#include <algorithm>
#include <QRandomGenerator>

// Where the random order draws from; tests give a fixed sequence.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A whole number from low to high, both included (low <= high).
    virtual int between(int low, int high) = 0;
};

class SystemRandom : public RandomSource
{
public:
    int between(int low, int high) override { return QRandomGenerator::global()->bounded(low, high + 1); }
};

// Hands out the queued numbers in turn (held into the range), then `low`.
class FakeRandom : public RandomSource
{
public:
    explicit FakeRandom(QList<int> numbers = {}) : queued(std::move(numbers)) {}
    int between(int low, int high) override
    {
        ++draws;
        if (queued.isEmpty())
            return low;
        return std::clamp(queued.takeFirst(), low, high);
    }

    QList<int> queued;
    int draws = 0;
};
