/*
 * Fills the help menu and answers its entries. Apart from the about box they lead to openPage, the
 * Tagscope update only after a confirming box. openPage reads the address from the settings at the
 * moment of the click and hands it to the shell. A refused opening ends in openProblem, which the
 * window also calls for openings of its own.
 */
#include "tagscope/ui/TagscopeHelpMenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "common/ui/frmInfo.h"
#include "common/ui/modMsgKesp.h"
#include "platform/Shell.h"

TagscopeHelpMenu::TagscopeHelpMenu(TagscopeState &state, QWidget *window, QMenuBar *menuBar)
    : m_state(state), m_window(window)
{
    QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
    // The class has no Q_OBJECT: connecting by member pointer works without it, a SLOT() string
    // would not.
    help->addAction(QStringLiteral("Info"), this, &TagscopeHelpMenu::mnuInfo_Click);
    help->addAction(QStringLiteral("Website"), this, &TagscopeHelpMenu::mnuWebsite_Click);
    help->addAction(QStringLiteral("Donation"), this, &TagscopeHelpMenu::mnuSpenden_Click);
    help->addAction(QStringLiteral("License of us"), this, &TagscopeHelpMenu::mnuNutzungslizenz_Click);
    mnuUpdateExiftool = help->addAction(QStringLiteral("Update Exiftool"), this, &TagscopeHelpMenu::mnuUpdateExiftool_Click);
    // Both flags have to be turned on, through the public pointer, before this entry can be
    // clicked.
    mnuUpdateExiftool->setVisible(false);
    mnuUpdateExiftool->setEnabled(false);
    help->addAction(QStringLiteral("Update Tagscope"), this, &TagscopeHelpMenu::mnuUpdate_Click);
    help->addAction(QStringLiteral("Send problem report"), this, &TagscopeHelpMenu::mnuProblemreport_Click);
}

void TagscopeHelpMenu::mnuInfo_Click()
{
    frmInfo::ShowAbout(m_window, *m_state.settings);
}

void TagscopeHelpMenu::mnuUpdate_Click()
{
    const QString answer = modMsgKesp::MsgKesp(
        m_window, QStringLiteral("aktuelle Version: ") + QApplication::applicationVersion(),
        MsgButtons::OkExit | MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Programminformation"), 1);
    // An answer other than "Ok" closes the box and opens nothing.
    if (answer == QLatin1String("Ok"))
        openPage(TagscopeSettings::Update);
}

void TagscopeHelpMenu::mnuWebsite_Click() { openPage(TagscopeSettings::Website); }
void TagscopeHelpMenu::mnuSpenden_Click() { openPage(TagscopeSettings::Spenden); }
void TagscopeHelpMenu::mnuNutzungslizenz_Click() { openPage(TagscopeSettings::Nutzungslizenz); }
void TagscopeHelpMenu::mnuUpdateExiftool_Click() { openPage(TagscopeSettings::UpdateExiftool); }
void TagscopeHelpMenu::mnuProblemreport_Click() { openPage(TagscopeSettings::Problemreport); }

void TagscopeHelpMenu::openPage(const TagscopeSettings::Key &key)
{
    // Trimmed first, so an address made of blanks counts as unset and never reaches the shell.
    const QString address = TagscopeSettings::value(*m_state.settings, key).trimmed();
    if (address.isEmpty()) {
        modMsgKesp::MsgKesp(m_window, QStringLiteral("No web address is set for this page."), MsgIcon::Information,
                            MsgDefault::Ok, QStringLiteral("Tagscope"), 1);
        return;
    }
    if (!m_state.shell->openAddress(address))  // refuses anything but http, https and mailto
        openProblem(address, m_state.shell->openProblem());
}

void TagscopeHelpMenu::openProblem(const QString &what, const QString &why)
{
    QString text = QStringLiteral("Could not open:\r\n") + what;
    // The reason is optional: without one the box ends after the name, with no empty lines below
    // it.
    if (!why.isEmpty())
        text += QStringLiteral("\r\n\r\n") + why;
    modMsgKesp::MsgKesp(m_window, text, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Tagscope"), 1);
}

