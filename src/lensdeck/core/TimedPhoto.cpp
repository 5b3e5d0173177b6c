#include "lensdeck/core/TimedPhoto.h"

#include <QLocale>

std::optional<QTime> TimedPhoto::parse(const QString &text)
{
    const QString t = text.trimmed();
    for (const QString &format : {QStringLiteral("HH:mm:ss"), QStringLiteral("H:mm:ss"), QStringLiteral("HH:mm"),
                                  QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(t, format);
        if (time.isValid())
            return time;
    }
    // The time as this user's locale writes it ("5:13:30 PM").
    for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
        const QTime time = QLocale::system().toTime(t, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

void TimedPhoto::start(const QString &timeText, const QDateTime &now)
{
    m_time = parse(timeText);
    m_last = now;
}

bool TimedPhoto::tick(const QDateTime &now)
{
    if (!m_last.isValid())
        return false;
    const QDateTime before = m_last;
    m_last = now;
    if (!m_time || now <= before || before.secsTo(now) > MaxGapSeconds)
        return false;
    // The set time on the day of the previous tick or of this one (a tick across midnight).
    for (const QDate day : {before.date(), now.date()}) {
        QDateTime at = now;
        at.setDate(day);
        at.setTime(*m_time);
        if (before < at && at <= now)
            return true;
    }
    return false;
}
