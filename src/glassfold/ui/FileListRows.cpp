#include "glassfold/ui/FileListRows.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QListWidget>
#include <QPointer>
#include <QTextLayout>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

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
    , m_listWidget(list)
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
    // The list clears its model while it is destroyed, its own part already gone.
    if (!qobject_cast<QListWidget *>(m_listWidget))
        return;
    ++m_generation;
    m_live->store(m_generation);
    m_measured = false;
    if (!m_expected.names.isEmpty()) {
        const qsizetype count = m_list->count();
        if (count < m_expected.names.size()) {
            m_widest = QPersistentModelIndex();
            return;  // the announced names are still coming
        }
        if (count == m_expected.names.size()) {
            m_names = std::exchange(m_expected.names, {});
            apply(m_expected.guess);
            m_again->start();
            return;
        }
        m_expected = {};
    }
    QStringList names;
    names.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i)
        names.append(m_list->item(i)->text());
    apply(guess(names, m_list->font()));
    m_names = std::move(names);
    m_again->start();
}

void FileListRows::expect(const QStringList &names, const Guess &guess)
{
    m_expected = {names, guess};
}

FileListRows::Guess FileListRows::guess(const QStringList &names, const QFont &font)
{
    // The names that are widest by their letters' advances alone are measured whole, and
    // the widest of them stands for all until every name is measured. So the list opens
    // as wide as it will be, its scroll bars and where it scrolls to included.
    const QFontMetricsF metrics(font);
    std::array<qreal, 0x250> latin;
    latin.fill(-1);
    QHash<char16_t, qreal> others;
    const auto advance = [&](char16_t c) {
        if (c < latin.size()) {
            qreal &a = latin[c];
            if (a < 0)
                a = metrics.horizontalAdvance(QChar(c));
            return a;
        }
        auto it = others.find(c);
        if (it == others.end())
            it = others.insert(c, metrics.horizontalAdvance(QString(QChar(c))));
        return *it;
    };
    std::vector<std::pair<qreal, int>> guesses;
    guesses.reserve(size_t(names.size()));
    Guess g;
    for (qsizetype i = 0; i < names.size(); ++i) {
        qreal width = 0;
        for (const QChar c : names[i])
            width += advance(c.unicode());
        g.lineBreak = g.lineBreak || names[i].contains(QLatin1Char('\n'));
        guesses.emplace_back(width, int(i));
    }
    constexpr size_t Measured = 32;
    const size_t measured = std::min(Measured, guesses.size());
    std::partial_sort(guesses.begin(), guesses.begin() + qsizetype(measured), guesses.end(),
                      [](const auto &a, const auto &b) { return a.first > b.first; });
    int widest = -1;
    for (size_t k = 0; k < measured; ++k) {
        const int row = guesses[k].second;
        const int width = textSize(names[row], font).width;
        if (width > widest || (width == widest && row < g.widestRow)) {
            widest = width;
            g.widestRow = row;
        }
    }
    return g;
}

void FileListRows::apply(const Guess &g)
{
    // A name over more than one line makes its row taller than the others.
    m_list->setUniformItemSizes(!g.lineBreak);
    m_widest = !g.lineBreak && g.widestRow >= 0 ? QPersistentModelIndex(m_list->model()->index(g.widestRow, 0))
                                                : QPersistentModelIndex();
}

QSize FileListRows::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, m_widest.isValid() ? QModelIndex(m_widest) : index);
}

void FileListRows::measure()
{
    // The names as the guess took them: every change of them guesses again.
    QStringList names = std::exchange(m_names, {});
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
    const QPersistentModelIndex widest = sameHeight && widestRow >= 0
                                             ? QPersistentModelIndex(m_list->model()->index(widestRow, 0))
                                             : QPersistentModelIndex();
    if (widest == m_widest && sameHeight == m_list->uniformItemSizes())
        return;  // the guess was right
    m_widest = widest;
    m_list->setUniformItemSizes(sameHeight);
    Q_EMIT sizeHintChanged(m_widest);  // the list lays its rows out anew
}
