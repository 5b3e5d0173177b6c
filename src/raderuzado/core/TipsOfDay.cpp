/*
 * Reads a tip file into a list and steps through it in a ring. The position counts from 1, and 0
 * stands for no tip, so current gives a text only after a successful load.
 */
#include "raderuzado/core/TipsOfDay.h"

#include "platform/TextFile.h"

bool TipsOfDay::load(const QString &path)
{
    m_tips.clear();
    m_current = 0;
    if (path.isEmpty())
        return false;
    const TextFile::ReadResult read = TextFile::readLines(path);
    if (!read.ok)
        return false;
    m_tips = read.lines;
    // A file that yields no lines still counts as loaded; the number then stays 0.
    next();
    return true;
}

void TipsOfDay::next()
{
    if (m_tips.isEmpty())
        return;
    ++m_current;
    // With three tips the number runs 1, 2, 3, and the 4 that follows becomes 1.
    if (m_current > m_tips.size())
        m_current = 1;
}

std::optional<QString> TipsOfDay::current() const
{
    if (m_current < 1 || m_current > m_tips.size())
        return std::nullopt;
    return m_tips.at(m_current - 1);
}

QString TipsOfDay::missingFileText()
{
    return QStringLiteral("Die Datei ") + FileName + QStringLiteral(" wurde nicht gefunden? ") + QStringLiteral("\r\n\r\n") +
           QStringLiteral("Textdatei mit dem Namen ") + FileName +
           QStringLiteral(" unter Verwendung von NotePad mit 1 Tip pro Zeile erstellen. ") +
           QStringLiteral("Dann im selben Verzeichnis wie die Anwendung ablegen. ");
}
