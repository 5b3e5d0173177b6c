/*
 * Forms photo names from a time or a ring number and replaces characters that file names cannot
 * hold. fileName joins the parts and cleans the result, and unused then looks for a free variant.
 * The ring keeps the last number given out, so both of its advancing methods step first and return
 * afterwards.
 */
#include "lensdeck/core/PhotoNames.h"

#include <QLocale>

namespace PhotoNames {

QString dateTimeText(const QDateTime &when)
{
    const QLocale c = QLocale::c();
    // The comparison includes milliseconds: half a second past midnight still gets the long form
    // with 00:00:00.
    if (when.time() == QTime(0, 0, 0))
        return c.toString(when.date(), QStringLiteral("dd.MM.yyyy"));
    return c.toString(when, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString dateName(const QDateTime &when)
{
    return dateTimeText(when).replace(u':', u'-');
}

QString staticName(int number)
{
    return QStringLiteral("lensdeck") + QString::number(number);
}

QString safeFileName(const QString &name)
{
    static const QString bad = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (const QChar ch : name)
        out += (ch.unicode() < 0x20 || ch.unicode() == 0x7F || bad.contains(ch)) ? QChar(u'_') : ch;
    // A name that is only dots would name a folder.
    if (!out.isEmpty() && out.count(u'.') == out.size())
        out.replace(u'.', u'_');
    return out;
}

QString fileName(const QString &host, const QString &name)
{
    // Cleaning comes after joining, so odd characters in the host name are replaced too.
    return safeFileName(host + u' ' + name + QStringLiteral(".jpg"));
}

QString unused(const QString &fileName, const std::function<bool(const QString &)> &exists)
{
    if (!exists(fileName))
        return fileName;
    const QString stem = fileName.endsWith(QStringLiteral(".jpg")) ? fileName.chopped(4) : fileName;
    // There is no upper limit: exists must say false for some number, or the search does not end.
    for (int n = 2;; ++n) {
        const QString candidate = stem + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").jpg");
        if (!exists(candidate))
            return candidate;
    }
}

}  // namespace PhotoNames

int StaticNameRing::next(int count)
{
    ++m_nr;
    // A count lowered during a run also starts over: from 7 with count 3, the step to 8 gives 1.
    if (m_nr > qMax(1, count))
        m_nr = 1;
    return m_nr;
}

int StaticNameRing::advanceForQuestion()
{
    ++m_nr;
    // This wraps after 31 whatever count next is given.
    if (m_nr >= 32)
        m_nr = 1;
    return m_nr;
}
