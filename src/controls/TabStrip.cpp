/*
 * Keeps a bold mark and a page for each tab in two lists that run beside QTabBar's own tabs, and
 * paints the tabs itself so that bold captions can show. The insert and remove hooks keep the
 * lists in step. A change of the current tab switches the pages and then counts as a click, unless
 * m_programmatic is set. Tab numbers in the public calls start at 1, list positions at 0.
 */
#include "controls/TabStrip.h"

#include <QStyleOptionTab>
#include <QStylePainter>

TabStrip::TabStrip(QWidget *parent) : QTabBar(parent)
{
    setExpanding(false);
    setDrawBase(false);
    connect(this, &QTabBar::currentChanged, this, [this] {
        showPages();
        if (!m_programmatic)
            Q_EMIT tabClick();
    });
}

TabStrip::~TabStrip() = default;

int TabStrip::addTab(const QString &caption, QWidget *page)
{
    // The first tab becomes the current one without counting as a click.
    m_programmatic = true;
    // QTabBar calls tabInserted() within addTab(), so both lists have their entry before setPage()
    // writes to it.
    const int tab = QTabBar::addTab(caption) + 1;
    m_programmatic = false;
    setPage(tab, page);
    return tab;
}

void TabStrip::setSelectedTab(int tab)
{
    if (tab < 1 || tab > count())
        return;
    m_programmatic = true;
    setCurrentIndex(tab - 1);
    m_programmatic = false;
}

void TabStrip::setPage(int tab, QWidget *page)
{
    if (tab < 1 || tab > count())
        return;
    m_pages[tab - 1] = page;
    showPages();
}

void TabStrip::showPages()
{
    // Hide first, so that two tabs sharing a place never show together.
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] && i != currentIndex())
            m_pages[i]->hide();
    // The first tab can become current before tabInserted() has added its entry, hence the size
    // test. A page deleted elsewhere reads as null.
    if (currentIndex() >= 0 && currentIndex() < m_pages.size() && m_pages[currentIndex()])
        m_pages[currentIndex()]->show();
}

bool TabStrip::isBold(int tab) const
{
    return m_bold.value(tab - 1, false);
}

void TabStrip::setBold(int tab, bool bold)
{
    if (tab < 1 || tab > count() || m_bold[tab - 1] == bold)
        return;
    m_bold[tab - 1] = bold;
    // The caption's width changes with the font.
    setTabText(tab - 1, tabText(tab - 1));
    update();
}

bool TabStrip::isTabOn(int tab) const
{
    return tab >= 1 && tab <= count() && isTabEnabled(tab - 1);
}

void TabStrip::setTabOn(int tab, bool on)
{
    if (tab >= 1 && tab <= count())
        setTabEnabled(tab - 1, on);
}

QSize TabStrip::tabSizeHint(int index) const
{
    QSize s = QTabBar::tabSizeHint(index);
    if (m_bold.value(index, false)) {
        QFont bold = font();
        bold.setBold(true);
        // The base hint measures the regular font, so only the difference is added: 60 regular and
        // 66 bold give 6 more. Without it a bold caption could be cut short.
        s.rwidth() += QFontMetrics(bold).horizontalAdvance(tabText(index)) - fontMetrics().horizontalAdvance(tabText(index));
    }
    return s;
}

void TabStrip::paintEvent(QPaintEvent *)
{
    // QTabBar has no font per tab: draw shape and caption ourselves, the selected tab last
    // so that it overlaps its neighbours as usual.
    QStylePainter p(this);
    auto drawTab = [&](int i) {
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        if (!(opt.state & QStyle::State_Enabled))
            opt.palette.setCurrentColorGroup(QPalette::Disabled);
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        QFont f = font();
        f.setBold(m_bold.value(i, false));
        p.setFont(f);
        p.drawControl(QStyle::CE_TabBarTabLabel, opt);
    };
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            drawTab(i);
    if (currentIndex() >= 0)
        drawTab(currentIndex());
}

void TabStrip::tabInserted(int index)
{
    m_bold.insert(index, false);
    m_pages.insert(index, nullptr);
    QTabBar::tabInserted(index);
}

void TabStrip::tabRemoved(int index)
{
    m_bold.removeAt(index);
    m_pages.removeAt(index);
    QTabBar::tabRemoved(index);
}
