#include "glassfold/ui/FileListRows.h"

#include <QEvent>
#include <QListWidget>
#include <QPointer>
#include <QTextLayout>
#include <QThreadPool>
#include <QTimer>
#include <climits>
#include <cmath>

namespace {

struct TextSize
{
    int width;
    int height;
};

// A name's text as an item of the list lays it out when it measures the item: line
// breaks kept, no wrapping.
TextSize textSize(QString text, const QFont &font)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    qreal height = 0;
    qreal width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qreal(INT_MAX / 256));
        line.setPosition(QPointF(0, height));
        height += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return {int(std::ceil(width)), int(std::ceil(height))};
}

}  // namespace

FileListRows::FileListRows(QListWidget *list)
    : QStyledItemDelegate(list)
    , m_list(list)
    , m_pool(new QThreadPool(this))
    , m_again(new QTimer(this))
    , m_live(std::make_shared<std::atomic<int>>(0))
{
    m_pool->setMaxThreadCount(1);
    m_again->setSingleShot(true);
    m_again->setInterval(0);
    connect(m_again, &QTimer::timeout, this, &FileListRows::measure);
    list->setItemDelegate(this);
    list->setUniformItemSizes(true);
    list->installEventFilter(this);
    QAbstractItemModel *model = list->model();
    const auto changed = [this] { namesChanged(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
}

FileListRows::~FileListRows()
{
    m_live->store(-1);
    m_pool->waitForDone();
}

bool FileListRows::eventFilter(QObject *watched, QEvent *event)
{
    // Another font measures the names anew.
    if (watched == m_list && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        namesChanged();
    return false;  // the list is no editor: the delegate's own filter stays out of its keys
}

void FileListRows::namesChanged()
{
    ++m_generation;
    m_live->store(m_generation);
    m_measured = false;
    m_again->start();
}

QSize FileListRows::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, m_widest.isValid() ? QModelIndex(m_widest) : index);
}

void FileListRows::measure()
{
    QStringList names;
    names.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i)
        names.append(m_list->item(i)->text());
    const QFont font = m_list->font();
    const int generation = m_generation;
    const std::shared_ptr<std::atomic<int>> live = m_live;
    QPointer<FileListRows> self(this);
    m_pool->start([self, live, generation, names = std::move(names), font] {
        int widestRow = -1;
        int widest = -1;
        int height = -1;
        bool sameHeight = true;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if ((i & 255) == 0 && live->load() != generation)
                return;  // the names changed, or the list is going
            const TextSize size = textSize(names[i], font);
            if (height < 0)
                height = size.height;
            sameHeight = sameHeight && size.height == height;
            if (size.width > widest) {
                widest = size.width;
                widestRow = int(i);
            }
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, widestRow, sameHeight] {
                if (self)
                    self->measuredNames(generation, widestRow, sameHeight);
            },
            Qt::QueuedConnection);
    });
}

void FileListRows::measuredNames(int generation, int widestRow, bool sameHeight)
{
    if (generation != m_generation)
        return;
    m_measured = true;
    m_widest = sameHeight && widestRow >= 0 ? QPersistentModelIndex(m_list->model()->index(widestRow, 0))
                                            : QPersistentModelIndex();
    m_list->setUniformItemSizes(sameHeight);
    if (m_widest.isValid())
        Q_EMIT sizeHintChanged(m_widest);
}
