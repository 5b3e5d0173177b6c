#pragma once
#include <QPersistentModelIndex>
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
    // Whether the names now in the list have been measured.
    bool measured() const { return m_measured; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void namesChanged();
    void measure();
    void measuredNames(int generation, int widestRow, bool sameHeight);

    QListWidget *m_list;
    QThreadPool *m_pool;
    QTimer *m_again;
    int m_generation = 0;
    std::shared_ptr<std::atomic<int>> m_live;
    QPersistentModelIndex m_widest;
    bool m_measured = true;
};
