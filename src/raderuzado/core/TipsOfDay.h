#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The tips of the tips window: one tip a line of "TipOfDay.ini" (Windows-1252; empty lines
// are tips too), shown one after the other and from the first again after the last.
class TipsOfDay
{
public:
    static inline const QString FileName = QStringLiteral("TipOfDay.ini");

    // Reads the tips and moves to the first; false when the path is empty or the file is
    // missing or cannot be read (the tips are then empty).
    bool load(const QString &path);
    // The next tip's number, 1 after the last; stays 0 without tips.
    void next();
    // The tip on show; none before the first or without tips.
    std::optional<QString> current() const;
    int number() const { return m_current; }
    int count() const { return int(m_tips.size()); }

    // What the window shows instead of a tip when the file is missing.
    static QString missingFileText();

private:
    QStringList m_tips;
    int m_current = 0;
};
