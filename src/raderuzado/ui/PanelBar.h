#pragma once
#include <QFrame>
#include <QList>

class QLabel;

// A status bar of sunken text panels, numbered from 1, as the window's four status bars
// use them. A panel with stretch 0 is as wide as its minimum and its text; the others
// share what is left.
class PanelBar : public QFrame
{
    Q_OBJECT
public:
    explicit PanelBar(int panels, QWidget *parent = nullptr);

    int panelCount() const { return int(m_panels.size()); }
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    void setPanelToolTip(int panel, const QString &text);
    void setPanelMinimumWidth(int panel, int pixels);
    void setPanelStretch(int panel, int stretch);
    QLabel *panel(int panel) const;  // nullptr outside 1..panelCount()

private:
    QList<QLabel *> m_panels;
};
