#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The picture list as Dawnshift's choice uses it: per entry only the file name, the
// parameter code and the tick. The names lie one after another in one buffer and each
// distinct code is kept once, so a list of 200,000 entries costs a few bytes an entry
// besides its names.
class ChoiceRows
{
public:
    struct Row
    {
        QString Wallpaper;
        QString Parameter;
        bool checked = false;
    };

    // A row's file name that can be replaced in place.
    class NameRef
    {
    public:
        operator QString() const { return m_rows->wallpaper(m_row); }
        NameRef &operator=(const QString &name)
        {
            m_rows->setWallpaper(m_row, name);
            return *this;
        }
        friend bool operator==(const NameRef &a, const QString &b) { return QString(a) == b; }

    private:
        friend class ChoiceRows;
        NameRef(ChoiceRows *rows, qsizetype row) : m_rows(rows), m_row(row) {}
        ChoiceRows *m_rows;
        qsizetype m_row;
    };
    struct RowRef
    {
        NameRef Wallpaper;
    };

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    void clear();

    // 0-based, like a list's rows.
    Row operator[](qsizetype i) const { return {wallpaper(i), parameter(i), checked(i)}; }
    RowRef operator[](qsizetype i) { return {NameRef(this, i)}; }
    QString wallpaper(qsizetype i) const;
    const QString &parameter(qsizetype i) const { return m_codes.at(m_items.at(i).code); }
    bool checked(qsizetype i) const { return m_items.at(i).checked; }

    void append(QStringView wallpaper, const QString &parameter, bool checked);
    void setWallpaper(qsizetype i, QStringView wallpaper);
    // Puts row `from` in the place of row `to` (to <= from), for dropping rows in one pass.
    void move(qsizetype from, qsizetype to) { m_items[to] = m_items.at(from); }
    // Keeps the first n rows.
    void resize(qsizetype n) { m_items.resize(n); }
    // A name of plain ASCII bytes, without making a string of it first.
    void appendLatin1(QByteArrayView wallpaper, const QString &parameter, bool checked);

private:
    struct Item
    {
        qsizetype nameFrom = 0;
        quint32 nameLength = 0;
        quint32 code = 0;
        bool checked = false;
    };
    quint32 codeIndex(const QString &parameter);

    QString m_names;
    QList<Item> m_items;
    QStringList m_codes;
    QHash<QString, quint32> m_codeIndex;
    quint32 m_lastCode = 0;
};
