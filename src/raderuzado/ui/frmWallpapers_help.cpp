// The "&?" menu's help, tips, version and web-page commands, the read-me, and the entries
// that are kept hidden and do nothing.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "platform/ProcessRunner.h"
#include "platform/TextFile.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/core/HelpCommands.h"
#include "raderuzado/ui/Tipbox.h"
#include "raderuzado/ui/WallpaperMenus.h"

// Meant to run once, after the menus exist: the actions are read from menus right here, and a
// second call would connect each handler again, so that one click ran it twice.
void frmWallpapers::connectHelpCommands()
{
    // Each row pairs a menu entry with a member function without parameters; a new command of this
    // kind needs just one more row.
    const std::pair<QAction *, void (frmWallpapers::*)()> commands[] = {
        {menus->mnuHilfe, &frmWallpapers::mnuHilfe_Click},
        {menus->mnuSchnellstart, &frmWallpapers::mnuSchnellstart_Click},
        {menus->mnuTips, &frmWallpapers::mnuTips_Click},
        {menus->mnuReadMe, &frmWallpapers::mnuReadMe_Click},
        {menus->mnuUpdateSuchen, &frmWallpapers::mnuUpdateSuchen_Click},
        {menus->mnuNutzungslizenz, &frmWallpapers::mnuNutzungslizenz_Click},
        {menus->mnuProblembericht, &frmWallpapers::mnuProblembericht_Click},
        {menus->mnuSpende, &frmWallpapers::mnuSpende_Click},
        {menus->mnuWebsite, &frmWallpapers::mnuWebsite_Click},
        {menus->mnuUpdateIE, &frmWallpapers::mnuUpdateIE_Click},
        {menus->mnuUpdateCheck, &frmWallpapers::mnuUpdateCheck_Click},
        {menus->mnuUpdateCheckAllwaysOff, &frmWallpapers::mnuUpdateCheckAllwaysOff_Click},
    };
    for (const auto &[entry, handler] : commands) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    }
    // Kept switched off, as it always was; it has nothing to do.
    auto *trmKontrolle = new QTimer(this);
    trmKontrolle->setObjectName(QStringLiteral("trmKontrolle"));
    // Setting the interval does not start the timer; timeout stays silent until something calls
    // start().
    trmKontrolle->setInterval(59574);
    connect(trmKontrolle, &QTimer::timeout, this, &frmWallpapers::trmKontrolle_Timer);
}

void frmWallpapers::mnuHilfe_Click()
{
    // The empty topic asks for help without naming a particular subject.
    showHelpPage(QString());
}

void frmWallpapers::mnuSchnellstart_Click()
{
    showHelpPage(HelpCommands::QuickStartTopic);
}

// An empty page name means there is no page to show, and the reason is reported instead. When the
// shell is not set, the method ends without opening anything and without a message.
void frmWallpapers::showHelpPage(const QString &topic)
{
    // Our own page in the program folder.
    const QString page = HelpCommands::helpPage(m_state.programFolder, topic);
    if (page.isEmpty()) {
        openProblem(QStringLiteral("Die Hilfe"), HelpCommands::noHelpPagesReason(m_state.programFolder));
        return;
    }
    // The reason is fetched from the shell straight after the failed call; the shell's openProblem
    // returns the text, while the window's method of the same name shows it.
    if (m_state.shell && !m_state.shell->openDocument(page))
        openProblem(page, m_state.shell->openProblem());
}

// Shared by the help pages and the web pages: "what" names the thing that did not open, "why"
// gives the reason.
void frmWallpapers::openProblem(const QString &what, const QString &why)
{
    modMsgKesp::MsgKesp(this, HelpCommands::openFailedNotice(what, why), MsgIcon::Exclamation, MsgDefault::Ok,
                        HelpCommands::OpenFailedTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
}

void frmWallpapers::mnuTips_Click()
{
    // The command always shows the tips, also after the user switched them off.
    m_state.store->setValue(HelpCommands::TipsAtStartKey, QStringLiteral("1"));
    m_state.store->sync();
    // The search goes by type and object name among this window's children. The box created below
    // gets this window as its parent, which is what lets a later click find it and keeps a second
    // one from opening.
    if (auto *open = findChild<Tipbox *>(QStringLiteral("Tipbox"))) {
        open->raise();
        open->activateWindow();
        return;
    }
    // QPointer turns null by itself when the box is destroyed, so it never dangles. The box is
    // shown only if Form_Load returns true.
    QPointer<Tipbox> box = new Tipbox(*m_state.store, m_state.programFolder, this);
    if (!box->Form_Load())
        return;
    // The size has to be settled before the centring, which would otherwise work with the wrong
    // width and height.
    box->adjustSize();
    modFormUtils::PositionForm(box, this, QStringLiteral("center"), 10);
    box->show();
}

// Three checks in order, each with its own message: the file itself, a program associated with it,
// and the start of that program. The first failure ends the command.
void frmWallpapers::mnuReadMe_Click()
{
    // No separator is inserted here, so one of the two parts has to bring it.
    const QString path = m_state.programFolder + HelpCommands::ReadMeFile;
    if (const QString problem = TextFile::regularFileProblem(path); !problem.isEmpty()) {
        modMsgKesp::ErrorBox(this, 53, problem, HelpCommands::ReadMeErrorTitle);
        return;
    }
    // Without a shell the program stays empty and the user gets the same message as for a file
    // type that has no program.
    const QString program = m_state.shell ? m_state.shell->associatedProgram(path) : QString();
    if (program.isEmpty()) {
        modMsgKesp::ErrorBox(this, 5, QStringLiteral("Kein Programm zum Anzeigen gefunden: ") + path,
                             HelpCommands::ReadMeErrorTitle);
        return;
    }
    // The path travels as one list element, so blanks in it need no quoting here.
    if (!m_current->processRunner().startDetached(program, {path}))
        modMsgKesp::ErrorBox(this, 53, QStringLiteral("Datei nicht gefunden: ") + program, HelpCommands::ReadMeErrorTitle);
}

void frmWallpapers::mnuUpdateSuchen_Click()
{
    const QString answer = modMsgKesp::MsgKesp(
        this, HelpCommands::versionNotice(QCoreApplication::applicationVersion()), MsgButtons::OkExit | MsgIcon::Information,
        MsgDefault::Ok, HelpCommands::VersionTitle, 1, DialogColors::Back, DialogColors::Text);
    // Only the answer "Ok" goes on to the download page; any other answer just ends the command.
    if (answer == QLatin1String("Ok"))
        openWebPage(HelpCommands::Page::Download);
}

void frmWallpapers::mnuNutzungslizenz_Click()
{
    openWebPage(HelpCommands::Page::TermsOfUse);
}

void frmWallpapers::mnuProblembericht_Click()
{
    openWebPage(HelpCommands::Page::Contact);
}

void frmWallpapers::mnuSpende_Click()
{
    openWebPage(HelpCommands::Page::Donation);
}

void frmWallpapers::mnuWebsite_Click()
{
    openWebPage(HelpCommands::Page::Product);
}

// The address comes from the settings under a key derived from the page, so the four page commands
// and the version notice differ only in the value they pass.
void frmWallpapers::openWebPage(HelpCommands::Page page)
{
    // Trimming makes an entry of nothing but blanks count as no address.
    const QString address = m_state.settings->text(HelpCommands::settingKey(page)).trimmed();
    if (address.isEmpty()) {
        modMsgKesp::MsgKesp(this, HelpCommands::noAddressNotice(page), MsgIcon::Information, MsgDefault::Ok,
                            HelpCommands::pageTitle(page), 1, DialogColors::Back, DialogColors::Text);
        return;
    }
    if (m_state.shell && !m_state.shell->openAddress(address))  // http, https and mailto only
        openProblem(address, m_state.shell->openProblem());
}

// These empty bodies must stay as long as connectHelpCommands takes their addresses.
void frmWallpapers::mnuUpdateIE_Click() {}
void frmWallpapers::mnuUpdateCheck_Click() {}
void frmWallpapers::mnuUpdateCheckAllwaysOff_Click() {}
void frmWallpapers::trmKontrolle_Timer() {}
