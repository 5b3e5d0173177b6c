#pragma once
#include <QList>
#include <QPointer>
#include <QTabBar>

// A tab strip with tabs numbered from 1. Each tab can own a page widget that is shown
// while the tab is selected. Per tab two marks: bold caption and enabled.
class TabStrip : public QTabBar
{
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);
    ~TabStrip() override;

    int addTab(const QString &caption, QWidget *page = nullptr);  // returns its number
    int selectedTab() const { return currentIndex() + 1; }
    void setSelectedTab(int tab);  // no tabClick: that is the user's
    void setPage(int tab, QWidget *page);

    bool isBold(int tab) const;
    void setBold(int tab, bool bold);
    bool isTabOn(int tab) const;
    void setTabOn(int tab, bool on);  // off: greyed and not selectable

Q_SIGNALS:
    // The user chose a tab; it is already the selected one.
    void tabClick();

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    void showPages();

    QList<bool> m_bold;
    QList<QPointer<QWidget>> m_pages;
    bool m_programmatic = false;
};
