/*
 * Keeps every file name in one shared buffer and has a row hold only the place of its name, an
 * index into the table of distinct codes and the tick. Appending finds or adds the code, then puts
 * the name at the end of the buffer; reading cuts it out again. Code indexes stay valid until
 * clear(), because codes are only added in between.
 */
#include "dawnshift/core/ChoiceRows.h"

#include <QLatin1StringView>

void ChoiceRows::clear()
{
    m_names.clear();
    m_items.clear();
    m_codes.clear();
    m_codeIndex.clear();
    m_lastCode = 0;
}

QString ChoiceRows::wallpaper(qsizetype i) const
{
    const Item &item = m_items.at(i);
    return m_names.sliced(item.nameFrom, item.nameLength);
}

quint32 ChoiceRows::codeIndex(const QString &parameter)
{
    // Neighbouring rows mostly share their code: the code of the row before is tried first.
    if (m_lastCode < m_codes.size() && m_codes.at(m_lastCode) == parameter)
        return m_lastCode;
    const auto it = m_codeIndex.constFind(parameter);
    if (it != m_codeIndex.cend()) {
        m_lastCode = it.value();
    } else {
        m_lastCode = quint32(m_codes.size());
        m_codes.append(parameter);
        m_codeIndex.insert(parameter, m_lastCode);
    }
    return m_lastCode;
}

void ChoiceRows::append(QStringView wallpaper, const QString &parameter, bool checked)
{
    // The row is recorded before its name is appended, so the buffer's present size is where the
    // name starts: after a lone "a.jpg" the next row gets nameFrom 5.
    m_items.append({m_names.size(), quint32(wallpaper.size()), codeIndex(parameter), checked});
    m_names.append(wallpaper);
}

void ChoiceRows::appendLatin1(QByteArrayView wallpaper, const QString &parameter, bool checked)
{
    m_items.append({m_names.size(), quint32(wallpaper.size()), codeIndex(parameter), checked});
    m_names.append(QLatin1StringView(wallpaper));
}

void ChoiceRows::setWallpaper(qsizetype i, QStringView wallpaper)
{
    // The old name's characters stay unused in the buffer; names are rarely replaced.
    Item &item = m_items[i];
    item.nameFrom = m_names.size();
    item.nameLength = quint32(wallpaper.size());
    m_names.append(wallpaper);
}
