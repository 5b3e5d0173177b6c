#pragma once
#include <QObject>
#include <QtGlobal>

struct WallpapersParts;
namespace Search {
struct Outcome;
}
struct RaderuzadoState;

// Search, the search list, the history and the month list.
class SearchCommands : public QObject
{
public:
    explicit SearchCommands(WallpapersParts &win);

    // Connects the feature's menu entries and controls to its procedures.
    void connectEntries();

    void lvwVerlauf_MouseUp(Qt::MouseButton Button);
    void Suchen();
    void mnuSuchen_Click();
    void mnuWeiterSuchen_Click();
    void mnuSuchenAlle_Click();
    void mnuSuchliste_Click();
    void SuchlisteEntfernen();
    void mnuVerlaufCopy_Click();
    void mnuVerlaufLeeren_Click();
    void mnuVerlaufSuche_Click();
    void MonatListeLaden();
    void MonatBildAnzeigen();
    void lvwMonat_ItemClick();
    // Carries out what a search decided; `countsBeforeMessage` for F4.
    void applySearch(const Search::Outcome &outcome, bool countsBeforeMessage = false);
    bool SucheAusVerlauf = false;
    void mnuSuchlisteNeu1_Click() { mnuSuchliste_Click(); }

private:
    WallpapersParts &win;
    RaderuzadoState &m_state;
};
