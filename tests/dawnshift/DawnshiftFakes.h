#pragma once
// Stand-ins for Dawnshift's clock, questions and random draws.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "dawnshift/core/Clock.h"
#include "dawnshift/core/Prompts.h"
#include "dawnshift/core/RandomSource.h"

class FakeClock : public Clock
{
public:
    explicit FakeClock(const QDateTime &start = {}) : m_now(start) {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &value) { m_now = value; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

// Records every question and answers from queues ("" once a queue is empty).
class FakePrompts : public Prompts
{
public:
    QString message(const Message &m) override
    {
        messages.append(m);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        inputs.append({prompt, title, defaultText});
        return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
    }

    QList<Message> messages;
    QStringList answers;
    QList<QStringList> inputs;  // prompt, title, default text
    QStringList inputAnswers;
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
