#pragma once
#include <QFrame>
#include <QList>

class QLabel;

// A status bar of text panels, numbered from 1 as the window's code counts them. Every
// text is shown as plain text: names and EXIF values come from files. A panel given less
// room than its text shows the text elided with "…"; panelText() is always the whole text.
class StatusPanels : public QFrame
{
    Q_OBJECT
public:
    StatusPanels(const QStringList &texts, const QString &name, QWidget *parent = nullptr);

    int panelCount() const { return int(m_panels.size()); }
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    void setPanelTexts(const QStringList &texts);

private:
    QList<QLabel *> m_panels;
};
