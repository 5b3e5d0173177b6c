#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <initializer_list>

// The texts of one list row in a single buffer: a large list holds one allocation a row
// instead of one a text, and reading a text for a search or a comparison copies nothing.
// A text is made as a QString only where one is needed (display, editing).
class RowTexts
{
public:
    RowTexts() = default;
    RowTexts(const QStringList &texts);  // NOLINT(google-explicit-constructor): rows are often given as lists
    RowTexts(std::initializer_list<QString> texts);

    // `count` texts, text i being viewAt(i) (a QStringView).
    template<typename ViewAt>
    static RowTexts fromViews(qsizetype count, const ViewAt &viewAt)
    {
        RowTexts r;
        r.m_buf = build(count, viewAt);
        return r;
    }

    // The fields of a line separated by `separator`: exactly `count` texts, missing ones
    // empty, surplus ones dropped.
    static RowTexts split(QStringView line, QChar separator, qsizetype count);

    qsizetype size() const { return m_buf.isEmpty() ? 0 : m_buf.front().unicode() & kCountMask; }
    bool isEmpty() const { return size() == 0; }
    // The length of all texts together.
    qsizetype textSize() const { return isEmpty() ? 0 : end(size() - 1); }
    // All texts one after the other, with nothing between them.
    QStringView all() const { return QStringView(m_buf).last(textSize()); }

    // Empty beyond the last text.
    QStringView view(qsizetype i) const
    {
        const qsizetype n = size();
        if (i < 0 || i >= n)
            return {};
        const qsizetype head = 1 + n * (wide() ? 2 : 1);
        const qsizetype start = i == 0 ? 0 : end(i - 1);
        return QStringView(m_buf).sliced(head + start, end(i) - start);
    }
    QString value(qsizetype i) const { return view(i).toString(); }
    QString at(qsizetype i) const { return value(i); }
    QString first() const { return value(0); }

    // A text of the row, assignable in place.
    class Ref
    {
    public:
        Ref(RowTexts &row, qsizetype i) : m_row(row), m_i(i) {}
        Ref &operator=(const QString &text)
        {
            m_row.set(m_i, text);
            return *this;
        }
        operator QString() const { return m_row.value(m_i); }  // NOLINT(google-explicit-constructor)

    private:
        RowTexts &m_row;
        qsizetype m_i;
    };
    QString operator[](qsizetype i) const { return value(i); }
    Ref operator[](qsizetype i) { return Ref(*this, i); }

    // Sets text i, first adding empty texts up to it.
    void set(qsizetype i, QStringView text);
    void append(QStringView text) { set(size(), text); }

    QStringList toList() const;
    operator QStringList() const { return toList(); }  // NOLINT(google-explicit-constructor)

    friend bool operator==(const RowTexts &a, const RowTexts &b) { return a.toList() == b.toList(); }
    friend bool operator==(const RowTexts &a, const QStringList &b) { return a.toList() == b; }

private:
    // Layout of m_buf: the count (with the wide flag), the end of each text (one unit, or two
    // when the texts are longer than one unit can count), then the texts themselves.
    static constexpr char16_t kWide = 0x8000;
    static constexpr char16_t kCountMask = 0x7FFF;

    template<typename ViewAt>
    static QString build(qsizetype count, const ViewAt &viewAt);
    bool wide() const { return !m_buf.isEmpty() && (m_buf.front().unicode() & kWide); }
    qsizetype end(qsizetype i) const
    {
        const char16_t *d = reinterpret_cast<const char16_t *>(m_buf.constData());
        if (wide())
            return qsizetype(d[1 + 2 * i]) | (qsizetype(d[2 + 2 * i]) << 16);
        return d[1 + i];
    }

    QString m_buf;
};

template<typename ViewAt>
inline QString RowTexts::build(qsizetype count, const ViewAt &viewAt)
{
    count = std::min<qsizetype>(count, kCountMask);
    if (count == 0)
        return QString();
    qsizetype chars = 0;
    for (qsizetype i = 0; i < count; ++i)
        chars += viewAt(i).size();
    const bool wide = chars > 0xFFFF;
    const qsizetype head = 1 + count * (wide ? 2 : 1);
    QString buf(head + chars, Qt::Uninitialized);
    char16_t *d = reinterpret_cast<char16_t *>(buf.data());
    d[0] = char16_t(count | (wide ? kWide : 0));
    char16_t *text = d + head;
    qsizetype at = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView v = viewAt(i);
        std::copy(v.utf16(), v.utf16() + v.size(), text + at);
        at += v.size();
        if (wide) {
            d[1 + 2 * i] = char16_t(at & 0xFFFF);
            d[2 + 2 * i] = char16_t(at >> 16);
        } else {
            d[1 + i] = char16_t(at);
        }
    }
    return buf;
}

// One entry of a list: its text (column 1) and sub-item texts (columns 2..n), an optional
// key, the check box and the bold mark of its first column.
struct ListRow
{
    RowTexts texts;
    QString key;
    bool checked = false;
    bool bold = false;
};
