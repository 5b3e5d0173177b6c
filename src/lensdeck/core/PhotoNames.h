#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// How Lensdeck names its photos: "<host> <date> <time>.jpg" or "<host> lensdeck<N>.jpg".
namespace PhotoNames {

// The date and time as the photo names and the web page write them: "16.12.2026 17:13:30",
// the date alone at exactly midnight.
QString dateTimeText(const QDateTime &when);
// The photo's name without ".jpg" for a date-time name: ":" becomes "-".
QString dateName(const QDateTime &when);
QString staticName(int number);
// The file name: host, blank, name, ".jpg", with every character a file name cannot hold
// (on this system or on the Windows shares and FTP servers the photos go to) replaced by "_".
QString fileName(const QString &host, const QString &name);
QString safeFileName(const QString &name);
// fileName itself when exists() says no such file is there, else the first free
// "<stem> (2).jpg", "<stem> (3).jpg", ...
QString unused(const QString &fileName, const std::function<bool(const QString &)> &exists);

}  // namespace PhotoNames

// The ring of static names: 1, 2, ... count, 1, ... from the first photo of a run.
class StaticNameRing
{
public:
    // The number of the next photo; count below 1 counts as 1.
    int next(int count);
    int current() const { return m_nr; }
    // The start-number question: the number it offers (the current one advanced, 32 and
    // more going back to 1), which also stays the current one when it is left empty.
    int advanceForQuestion();
    // The number taken last; the next photo takes the one after it.
    void setCurrent(int nr) { m_nr = nr; }

private:
    int m_nr = 0;
};
