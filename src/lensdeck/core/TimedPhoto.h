#pragma once
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

// The timed photo: fires once when the clock passes the set time of day, however the
// ticks fall and whatever the locale's time format.
class TimedPhoto
{
public:
    // A late tick (a busy machine) still fires; a clock that jumped further than this
    // (a machine waking from sleep) does not take a photo for a time long gone.
    static constexpr qint64 MaxGapSeconds = 120;

    // "HH:mm:ss" as the options store it; "H:mm:ss", "HH:mm" and blanks around are taken
    // too. Nothing for a text that is no time of day (an unfilled "__:__:__").
    static std::optional<QTime> parse(const QString &text);

    // Sets the time (nothing: never fires) and starts watching from now.
    void start(const QString &timeText, const QDateTime &now);
    void stop() { m_last = QDateTime(); }
    bool running() const { return m_last.isValid(); }
    // One tick: true when the set time lies after the previous tick and not after now.
    bool tick(const QDateTime &now);

private:
    std::optional<QTime> m_time;
    QDateTime m_last;
};
