// The "&?" menu's help, tips, version and web-page commands, the read-me, and the entries
// that are kept hidden and do nothing.
#include "raderuzado/ui/HelpMenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "common/ui/DialogColors.h"
#include "common/ui/frmInfo.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "platform/ProcessRunner.h"
#include "platform/TextFile.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/core/HelpCommands.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/Tipbox.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

// In the initialiser, win is the parameter, which hides the member of that name. Both members are
// references, so the parts and their state must outlive this object.
HelpMenuCommands::HelpMenuCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

// Needs win.menus and its entries to exist. Meant for one call: a second would connect each entry
// again, so that one click ran its handler twice, and would add another timer.
void HelpMenuCommands::connectEntries()
{
    // The handlers share one signature, so the loop below can enable and connect them alike. A new
    // command needs a row here to be connected by it.
    const std::pair<QAction *, void (HelpMenuCommands::*)()> commands[] = {
        {win.menus->mnuHilfe, &HelpMenuCommands::mnuHilfe_Click},
        {win.menus->mnuFAQ, &HelpMenuCommands::mnuFAQ_Click},
        {win.menus->mnuInfo, &HelpMenuCommands::mnuInfo_Click},
        {win.menus->mnuSchnellstart, &HelpMenuCommands::mnuSchnellstart_Click},
        {win.menus->mnuTips, &HelpMenuCommands::mnuTips_Click},
        {win.menus->mnuReadMe, &HelpMenuCommands::mnuReadMe_Click},
        {win.menus->mnuUpdateSuchen, &HelpMenuCommands::mnuUpdateSuchen_Click},
        {win.menus->mnuNutzungslizenz, &HelpMenuCommands::mnuNutzungslizenz_Click},
        {win.menus->mnuProblembericht, &HelpMenuCommands::mnuProblembericht_Click},
        {win.menus->mnuSpende, &HelpMenuCommands::mnuSpende_Click},
        {win.menus->mnuWebsite, &HelpMenuCommands::mnuWebsite_Click},
        {win.menus->mnuUpdateIE, &HelpMenuCommands::mnuUpdateIE_Click},
        {win.menus->mnuUpdateCheck, &HelpMenuCommands::mnuUpdateCheck_Click},
        {win.menus->mnuUpdateCheckAllwaysOff, &HelpMenuCommands::mnuUpdateCheckAllwaysOff_Click},
    };
    for (const auto &[entry, handler] : commands) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    }
    // Kept switched off, as it always was; it has nothing to do.
    auto *trmKontrolle = new QTimer(this);
    trmKontrolle->setObjectName(QStringLiteral("trmKontrolle"));
    trmKontrolle->setInterval(59574);
    connect(trmKontrolle, &QTimer::timeout, this, &HelpMenuCommands::trmKontrolle_Timer);
}

void HelpMenuCommands::mnuHilfe_Click()
{
    showHelpPage(QString());
}

void HelpMenuCommands::mnuSchnellstart_Click()
{
    showHelpPage(HelpCommands::QuickStartTopic);
}

// Two steps can fail, and each brings its own reason: no page is found for the topic, or the shell
// does not open the one found.
void HelpMenuCommands::showHelpPage(const QString &topic)
{
    // Our own page in the program folder.
    const QString page = HelpCommands::helpPage(m_state.programFolder, topic);
    if (page.isEmpty()) {
        openProblem(QStringLiteral("Die Hilfe"), HelpCommands::noHelpPagesReason(m_state.programFolder));
        return;
    }
    // The shell is asked for its reason after openDocument has returned false. With no shell the
    // whole step is skipped, without a message.
    if (m_state.shell && !m_state.shell->openDocument(page))
        openProblem(page, m_state.shell->openProblem());
}

void HelpMenuCommands::openProblem(const QString &what, const QString &why)
{
    modMsgKesp::MsgKesp(win.form, HelpCommands::openFailedNotice(what, why), MsgIcon::Exclamation, MsgDefault::Ok,
                        HelpCommands::OpenFailedTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
}

void HelpMenuCommands::mnuTips_Click()
{
    // The command always shows the tips, also after the user switched them off.
    m_state.store->setValue(HelpCommands::TipsAtStartKey, QStringLiteral("1"));
    m_state.store->sync();
    if (auto *open = findChild<Tipbox *>(QStringLiteral("Tipbox"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    QPointer<Tipbox> box = new Tipbox(*m_state.store, m_state.programFolder, win.form);
    if (!box->Form_Load())
        return;
    // The size has to be settled before PositionForm centres the box, and both come before show so
    // that it does not appear elsewhere first.
    box->adjustSize();
    modFormUtils::PositionForm(box, win.form, QStringLiteral("center"), 10);
    box->show();
}

void HelpMenuCommands::mnuReadMe_Click()
{
    // Joined without a separator, so programFolder or ReadMeFile has to bring the slash.
    const QString path = m_state.programFolder + HelpCommands::ReadMeFile;
    if (const QString problem = TextFile::regularFileProblem(path); !problem.isEmpty()) {
        modMsgKesp::ErrorBox(win.form, 53, problem, HelpCommands::ReadMeErrorTitle);
        return;
    }
    // No shell counts like no associated program: both leave the text empty and end in the message
    // below.
    const QString program = m_state.shell ? m_state.shell->associatedProgram(path) : QString();
    if (program.isEmpty()) {
        modMsgKesp::ErrorBox(win.form, 5, QStringLiteral("Kein Programm zum Anzeigen gefunden: ") + path,
                             HelpCommands::ReadMeErrorTitle);
        return;
    }
    // The path is passed as one element of an argument list, so this code adds no quotes for
    // blanks in it. A failed start names the program in its message, not the read-me.
    if (!win.current->processRunner().startDetached(program, {path}))
        modMsgKesp::ErrorBox(win.form, 53, QStringLiteral("Datei nicht gefunden: ") + program, HelpCommands::ReadMeErrorTitle);
}

// Shows the running program's version and offers the way to the download page; the method itself
// looks up no newer version. An answer other than "Ok" opens nothing.
void HelpMenuCommands::mnuUpdateSuchen_Click()
{
    const QString answer = modMsgKesp::MsgKesp(
        win.form, HelpCommands::versionNotice(QCoreApplication::applicationVersion()), MsgButtons::OkExit | MsgIcon::Information,
        MsgDefault::Ok, HelpCommands::VersionTitle, 1, DialogColors::Back, DialogColors::Text);
    if (answer == QLatin1String("Ok"))
        openWebPage(HelpCommands::Page::Download);
}

// This and the next three commands differ just in the Page value, from which openWebPage gets the
// setting's key and the notice's title.
void HelpMenuCommands::mnuNutzungslizenz_Click()
{
    openWebPage(HelpCommands::Page::TermsOfUse);
}

void HelpMenuCommands::mnuProblembericht_Click()
{
    openWebPage(HelpCommands::Page::Contact);
}

void HelpMenuCommands::mnuSpende_Click()
{
    openWebPage(HelpCommands::Page::Donation);
}

void HelpMenuCommands::mnuWebsite_Click()
{
    openWebPage(HelpCommands::Page::Product);
}

void HelpMenuCommands::openWebPage(HelpCommands::Page page)
{
    // Trimmed, so an address of blanks alone counts as not set and gets the notice instead of
    // going to the shell.
    const QString address = m_state.settings->text(HelpCommands::settingKey(page)).trimmed();
    if (address.isEmpty()) {
        modMsgKesp::MsgKesp(win.form, HelpCommands::noAddressNotice(page), MsgIcon::Information, MsgDefault::Ok,
                            HelpCommands::pageTitle(page), 1, DialogColors::Back, DialogColors::Text);
        return;
    }
    if (m_state.shell && !m_state.shell->openAddress(address))  // http, https and mailto only
        openProblem(address, m_state.shell->openProblem());
}

// These four bodies are empty, but connectEntries takes their addresses, so removing one means
// removing its table row or the timer's connect as well.
void HelpMenuCommands::mnuUpdateIE_Click() {}
void HelpMenuCommands::mnuUpdateCheck_Click() {}
void HelpMenuCommands::mnuUpdateCheckAllwaysOff_Click() {}
void HelpMenuCommands::trmKontrolle_Timer() {}

void HelpMenuCommands::mnuFAQ_Click()
{
    // The FAQ has its own key and texts here instead of a HelpCommands::Page value, so a change to
    // openWebPage does not reach it.
    const QString address = m_state.settings->text(QStringLiteral("FAQ")).trimmed();
    if (address.isEmpty()) {
        modMsgKesp::MsgKesp(win.form, QStringLiteral("Für die FAQ-Seite ist keine Internetadresse eingestellt."),
                            MsgIcon::Information, MsgDefault::Ok, QStringLiteral("FAQ"), 1);
        return;
    }
    if (!m_state.shell->openAddress(address))  // http, https and mailto only
        win.help->openProblem(address, m_state.shell->openProblem());
}

void HelpMenuCommands::mnuInfo_Click()
{
    frmInfo::ShowAbout(win.form, *m_state.store);
}
