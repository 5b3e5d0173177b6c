/*
 * Creates, splits and edits list rows by collecting views of their texts and having build() copy
 * these into one new buffer.
 */
#include "common/core/ListRow.h"

#include <QVarLengthArray>
#include <algorithm>

RowTexts::RowTexts(const QStringList &texts)
    : m_buf(build(texts.size(), [&](qsizetype i) { return QStringView(texts[i]); }))
{
}

RowTexts::RowTexts(std::initializer_list<QString> texts)
    : m_buf(build(qsizetype(texts.size()), [&](qsizetype i) { return QStringView(texts.begin()[i]); }))
{
}

RowTexts RowTexts::split(QStringView line, QChar separator, qsizetype count)
{
    QVarLengthArray<QStringView, 40> fields;
    qsizetype start = 0;
    // "<=" keeps the empty field after a closing separator: "a;" has size 2, and start 2 still
    // adds "".
    while (fields.size() < count && start <= line.size()) {
        qsizetype end = line.indexOf(separator, start);
        if (end < 0)
            end = line.size();
        fields.append(line.sliced(start, end - start));
        start = end + 1;
    }
    return fromViews(count, [&](qsizetype i) { return i < fields.size() ? fields[i] : QStringView(); });
}

void RowTexts::set(qsizetype i, QStringView text)
{
    if (i < 0)
        return;
    // Setting text 4 in a row of 2 makes n 5; view() gives empty texts for 2 and 3. Each call
    // copies the whole row.
    const qsizetype n = std::max(size(), i + 1);
    // Built from views into the old buffer (text may be one), which stays until the new one is done.
    QString next = build(n, [&](qsizetype k) { return k == i ? text : view(k); });
    m_buf = std::move(next);
}

QStringList RowTexts::toList() const
{
    QStringList list;
    const qsizetype n = size();
    list.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        list.append(value(i));
    return list;
}
