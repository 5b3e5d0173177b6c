#pragma once
#include <QDateTime>

// The time the change loop goes by; tests set it by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    // Local date and time.
    virtual QDateTime now() const = 0;

    // Seconds since midnight, with fractions (what the loop's timer counts).
    double timer() const { return now().time().msecsSinceStartOfDay() / 1000.0; }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
