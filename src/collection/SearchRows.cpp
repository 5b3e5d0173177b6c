/*
 * Turns picture entries or plain text lists into rows held in memory, which are then read by a row
 * number starting at 1.
 */
#include "collection/SearchRows.h"

QString SearchRows::entryText(int row) const
{
    return texts(row).first();
}

StringRows::StringRows(const QList<PictureEntry> &entries)
{
    m_rows.reserve(size_t(entries.size()));
    for (const PictureEntry &e : entries)
        m_rows.push_back(e.toRow().texts);
}

StringRows::StringRows(const std::vector<QStringList> &rows)
{
    m_rows.reserve(rows.size());
    for (const QStringList &r : rows)
        m_rows.emplace_back(r);
}

// Asks the entry for its fields by index from 0, so the first column's text lands first.
QStringList StringRows::textsOf(const PictureEntry &entry)
{
    QStringList t;
    t.reserve(PictureEntry::ColumnCount);
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        t.append(entry.field(c));
    return t;
}
