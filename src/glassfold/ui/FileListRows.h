#pragma once
#include <QFont>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QStyledItemDelegate>
#include <atomic>
#include <memory>

class QListWidget;
class QThreadPool;
class QTimer;

// The file list's rows share one size, so that a folder of many names is laid out without
// shaping each name on the window's thread. That size is the one the widest name asks
// for, found off the window's thread after each change of the names, so the list scrolls
// as far as when every row is measured. Should the names not all take the same height (a
// line break, a taller fallback font), the list goes back to measuring every row.
class FileListRows : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FileListRows(QListWidget *list);
    ~FileListRows() override;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The row whose size stands for all until every name is measured.
    struct Guess
    {
        int widestRow = -1;
        bool lineBreak = false;
    };
    // The guess for names in the list's font; it may run on any thread.
    static Guess guess(const QStringList &names, const QFont &font);
    // The list is about to be filled with exactly these names, perhaps in parts; the
    // guess was made for them beforehand.
    void expect(const QStringList &names, const Guess &guess);
    // Whether the names now in the list have been measured.
    bool measured() const { return m_measured; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void namesChanged();
    void apply(const Guess &guess);
    void measure();
    void measuredNames(int generation, int widestRow, bool sameHeight);

    QListWidget *m_list;
    QWidget *m_listWidget;  // the same list, asked what it still is while it is destroyed
    QThreadPool *m_pool;
    QTimer *m_again;
    int m_generation = 0;
    std::shared_ptr<std::atomic<int>> m_live;
    QPersistentModelIndex m_widest;
    QStringList m_names;  // the names to measure next
    struct
    {
        QStringList names;
        Guess guess;
    } m_expected;
    bool m_measured = true;
};
