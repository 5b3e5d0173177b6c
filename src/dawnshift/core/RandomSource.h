#pragma once
#include <QList>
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
