#pragma once
#include <QObject>
#include <QString>

#include "tagscope/core/TagscopeSettings.h"
#include "tagscope/core/TagscopeState.h"

class QAction;
class QMenuBar;
class QWidget;

// Tagscope's "&Help" menu: the about box and the web pages its settings name. Its boxes
// are placed on `window`.
class TagscopeHelpMenu : public QObject
{
public:
    TagscopeHelpMenu(TagscopeState &state, QWidget *window, QMenuBar *menuBar);

    void mnuInfo_Click();
    void mnuUpdate_Click();
    void mnuWebsite_Click();
    void mnuSpenden_Click();
    void mnuNutzungslizenz_Click();
    void mnuUpdateExiftool_Click();
    void mnuProblemreport_Click();
    // What could not be opened and why: a refused opening, or one that failed afterwards.
    void openProblem(const QString &what, const QString &why);

    QAction *mnuUpdateExiftool = nullptr;

private:
    void openPage(const TagscopeSettings::Key &key);

    TagscopeState &m_state;
    QWidget *m_window;
};
