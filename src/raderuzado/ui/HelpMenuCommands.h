#pragma once
#include <QObject>
#include <QString>

#include "raderuzado/core/HelpCommands.h"

struct WallpapersParts;
struct RaderuzadoState;

// The help menu: help pages, tips, the read-me, web pages, the version and the entries
// that do nothing.
class HelpMenuCommands : public QObject
{
public:
    explicit HelpMenuCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void mnuFAQ_Click();
    void mnuInfo_Click();
    void mnuHilfe_Click();
    void mnuSchnellstart_Click();
    void mnuTips_Click();
    void mnuReadMe_Click();
    void mnuUpdateSuchen_Click();
    void mnuNutzungslizenz_Click();
    void mnuProblembericht_Click();
    void mnuSpende_Click();
    void mnuWebsite_Click();
    void mnuUpdateIE_Click();
    void mnuUpdateCheck_Click();
    void mnuUpdateCheckAllwaysOff_Click();
    void trmKontrolle_Timer();
    // What could not be opened and why (a shell that refused or failed later).
    void openProblem(const QString &what, const QString &why);

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
    // The help page of the topic (the start page for none) in the browser.
    void showHelpPage(const QString &topic);
    // The page's address from the settings, or the notice that none is set.
    void openWebPage(HelpCommands::Page page);
};
